/*
 * Checks how actions behave on the frame clock: where they take their start values, how composites
 * hand time to their steps, and what stopping, call-backs and cloning do to a run. Nodes are put
 * on the scene, given actions and stepped by whole frames, 60 to the second, and then their
 * properties and the number of running actions are compared. Durations are chosen to fall on whole
 * frames, so 0.5 s is 30 frames. Many tests build their actions through factories, because an
 * action is used up by the node that runs it.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "engine_fixture.h"
#include "test_pictures.h"

using namespace engine;

namespace {

// Gives each test an empty sprite on the scene. The scene owns it and the member only points to
// it, so it must not be used once the scene has been replaced.
class Actions : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Director::instance().setAssetRoot(testPictures());
        node = scene().addChild(Sprite::create());
    }
    Sprite* node = nullptr;
};

// One action with the state it should start from; `middle` and `end` are the values `read` should
// give halfway through and at the end.
struct StartCase {
    std::string name;
    std::function<void(Node&)> setStart;
    std::function<ActionPtr()> make;  // 0.5 s
    std::function<std::vector<double>(const Node&)> read;
    std::vector<double> middle;
    std::vector<double> end;
};

// These readers turn different properties into lists of doubles, so that one loop can compare them
// all.
std::vector<double> xy(const Node& n) { return {n.position().x, n.position().y}; }
std::vector<double> scale(const Node& n) { return {n.scaleX(), n.scaleY()}; }
std::vector<double> rotation(const Node& n) { return {n.rotation()}; }
std::vector<double> opacity(const Node& n) { return {double(n.opacity())}; }
std::vector<double> color(const Node& n) { return {double(n.color().r), double(n.color().g), double(n.color().b)}; }

// Each action waits 0.5 s in a sequence while the node is changed under it: it must start
// from the value the node has when its turn comes.
TEST_F(Actions, ActionsStartFromTheValueTheTargetHasWhenTheyStart) {
    // Expected middles are the mean of the changed start and the end. scaleBy multiplies 1.5 by 2,
    // so it ends at 3 with 2.25 halfway; rotateTo from 350 to 10 passes 180, where the short way
    // would pass 360.
    const std::vector<StartCase> cases = {
        {"moveTo",
         [](Node& n) { n.setPosition(50, 10); },
         [] {
             return moveTo(0.5, {100, 20});
         },
         xy,
         {75, 15},
         {100, 20}},
        {"moveBy",
         [](Node& n) { n.setPosition(50, 10); },
         [] {
             return moveBy(0.5, {100, 20});
         },
         xy,
         {100, 20},
         {150, 30}},
        {"scaleTo", [](Node& n) { n.setScale(2); }, [] { return scaleTo(0.5, 3); }, scale, {2.5, 2.5}, {3, 3}},
        {"scaleTo per axis",
         [](Node& n) { n.setScale(1, 2); },
         [] { return scaleTo(0.5, 0.5f, 4); },
         scale,
         {0.75, 3},
         {0.5, 4}},
        {"scaleBy multiplies",
         [](Node& n) { n.setScale(1.5f, 2); },
         [] { return scaleBy(0.5, 2, 0.5f); },
         scale,
         {2.25, 1.5},
         {3, 1}},
        {"rotateTo goes straight, not the short way",
         [](Node& n) { n.setRotation(350); },
         [] { return rotateTo(0.5, 10); },
         rotation,
         {180},
         {10}},
        {"rotateBy", [](Node& n) { n.setRotation(30); }, [] { return rotateBy(0.5, 90); }, rotation, {75}, {120}},
        {"fadeTo", [](Node& n) { n.setOpacity(200); }, [] { return fadeTo(0.5, 0); }, opacity, {100}, {0}},
        {"fadeIn", [](Node& n) { n.setOpacity(99); }, [] { return fadeIn(0.5); }, opacity, {177}, {255}},
        {"fadeOut", [](Node& n) { n.setOpacity(250); }, [] { return fadeOut(0.5); }, opacity, {125}, {0}},
        {"tintTo",
         [](Node& n) {
             n.setColor({200, 0, 55});
         },
         [] { return tintTo(0.5, 0, 100, 255); },
         color,
         {100, 50, 155},
         {0, 100, 255}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = scene().addChild(std::make_unique<Node>());
        // The delay fills frames 1 to 30. The node is changed at frame 10, the middle is read at
        // frame 45 and the end at frame 60. An action that took its start value on creation or at
        // runAction would miss the change and fail at the middle.
        n->runAction(sequence(delayTime(0.5), c.make()));
        frames(10);
        c.setStart(*n);
        frames(35);
        const std::vector<double> middle = c.read(*n);
        for (std::size_t i = 0; i < middle.size(); ++i) EXPECT_NEAR(middle[i], c.middle[i], 1e-4) << i;
        frames(15);
        // The end is compared exactly, with no tolerance, since a finished action must land on its
        // value.
        EXPECT_EQ(c.read(*n), c.end);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST_F(Actions, InstantsActInTheUpdateThatReachesThem) {
    // Instants take no time: at frame 30 the delay ends and both hide() and place() act in that
    // same update, and show() follows at frame 60 with the second delay.
    node->runAction(sequence(delayTime(0.5), hide(), place({7, 8}), delayTime(0.5), show()));
    frames(29);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->position(), Vec2(0, 0));
    frames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->position(), Vec2(7, 8));
    frames(30);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, SeveralActionsOnOneNodeRunSideBySide) {
    node->runAction(moveTo(1.0, {60, 0}));
    node->runAction(rotateBy(0.5, 90));
    node->runAction(fadeTo(1.0, 0));
    frames(1);
    EXPECT_EQ(node->opacity(), 251);  // 250.75, rounded to the nearest
    frames(29);
    EXPECT_FLOAT_EQ(node->position().x, 30);
    EXPECT_EQ(node->rotation(), 90);
    // The rotation lasts 0.5 s and is gone by frame 30, while the move and the fade go on.
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    frames(30);
    EXPECT_EQ(node->position().x, 60);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// A composite must not apply a finished step again: that would undo whatever moves the
// node afterwards.
TEST_F(Actions, FinishedStepsLeaveTheNodeAlone) {
    // In each case the move is over well before frame 40 and only waiting is left. The repeat's
    // first run lasts 60 frames, so its second move does not begin before the checks at frame 50.
    const std::vector<std::pair<std::string, std::function<ActionPtr()>>> cases = {
        {"sequence",
         [] {
             return sequence(moveTo(0.5, {30, 0}), delayTime(0.5));
         }},
        {"spawn",
         [] {
             return spawn(moveTo(0.5, {30, 0}), delayTime(1.0));
         }},
        {"repeat",
         [] {
             return repeat(sequence(moveTo(0.25, {30, 0}), delayTime(0.75)), 2);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        Node* n = scene().addChild(std::make_unique<Node>());
        n->runAction(make());
        frames(40);
        ASSERT_EQ(n->position(), Vec2(30, 0));
        // Moving the node by hand shows up a composite that sets the finished move's end value
        // again on later updates.
        n->setPosition(-5, -5);
        frames(10);
        EXPECT_EQ(n->position(), Vec2(-5, -5));
        // The composite must still be running here, or the position check would prove nothing.
        EXPECT_EQ(n->numberOfRunningActions(), 1u);
    }
}

TEST_F(Actions, StoppingLeavesTheNodeWhereItIs) {
    node->runAction(moveTo(1.0, {60, 0}));
    Action* spin = node->runAction(rotateBy(1.0, 60));
    spin->setTag(7);
    // Both actions advance one unit per frame, so values read as frame counts: the rotation stays
    // at 30, where it was stopped, while the move goes on to 40.
    frames(30);
    node->stopActionByTag(7);
    frames(10);
    EXPECT_FLOAT_EQ(node->rotation(), 30);
    EXPECT_FLOAT_EQ(node->position().x, 40);
    node->stopAllActions();
    frames(10);
    EXPECT_FLOAT_EQ(node->position().x, 40);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Tags name actions one by one: a stop by tag ends the first running action of that tag on
// the node, and only it.
TEST_F(Actions, AStopByTagEndsTheFirstActionOfThatTagOnly) {
    Action* move = node->runAction(moveBy(1.0, {60, 0}));
    Action* spin = node->runAction(rotateBy(1.0, 60));
    // Two actions share tag 2. The rotation was added first and is the one to stop at 30 degrees,
    // while the scaling goes on to its full 2.0.
    Action* grow = node->runAction(scaleTo(1.0, 2.0f));
    move->setTag(1);
    spin->setTag(2);
    grow->setTag(2);
    frames(30);
    node->stopActionByTag(2);
    frames(30);
    EXPECT_FLOAT_EQ(node->position().x, 60);
    EXPECT_FLOAT_EQ(node->rotation(), 30);
    EXPECT_FLOAT_EQ(node->scaleX(), 2.0f);
    node->stopActionByTag(2);  // none left of that tag
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// One way of nesting a call-back that stops its own node, which means ending the composites that
// are being updated at that moment.
struct StopCase {
    std::string name;
    // Wraps `stopper` (stops all actions of the node at 0.5 s) and `rest`, which must never run.
    using Part = std::function<ActionPtr()>;
    // Takes factories and not finished actions, because some nestings need `rest` twice and every
    // use must be a new action.
    std::function<std::unique_ptr<Action>(Part stopper, Part rest)> make;
};

TEST_F(Actions, CallBackStoppingItsOwnNodeEndsEveryEnclosingComposite) {
    // Each nesting has its own way to go wrong. In "ending a repeated run" the stopper is the last
    // step of a run, so neither the next run nor the step after the repeat may start. In "inside
    // spawn" a second branch is still under way and must end too.
    const std::vector<StopCase> cases = {
        {"sequence", [](auto stopper, auto rest) { return sequence(delayTime(0.5), stopper(), rest()); }},
        {"nested sequence",
         [](auto stopper, auto rest) { return sequence(sequence(delayTime(0.5), stopper(), rest()), rest()); }},
        {"inside repeat",
         [](auto stopper, auto rest) { return repeat(sequence(delayTime(0.5), stopper(), rest()), 3); }},
        {"ending a repeated run",
         [](auto stopper, auto rest) {
             return sequence(repeat(sequence(moveBy(0.5, {0, 0}), stopper()), 3), rest());
         }},
        {"inside repeat forever",
         [](auto stopper, auto rest) { return repeatForever(sequence(delayTime(0.5), stopper(), rest())); }},
        {"inside spawn",
         [](auto stopper, auto rest) {
             return spawn(sequence(delayTime(0.5), stopper(), rest()), moveBy(1.0, {0, 0}));
         }},
        {"inside easing",
         [](auto stopper, auto rest) { return easeIn(sequence(delayTime(0.5), stopper(), rest()), 1); }},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = scene().addChild(std::make_unique<Node>());
        int stops = 0;
        bool restRan = false;
        // The call-backs hold references to this round's locals, which stay alive because all the
        // frames are run before the round ends.
        auto stopper = [&] {
            return callFunc([&] {
                ++stops;
                n->stopAllActions();
            });
        };
        // Leaves two traces if it ever runs, the flag and a shift of 100 in x, so even a start
        // without further updates is noticed.
        auto rest = [&] { return sequence(callFunc([&] { restRan = true; }), moveBy(0.5, {100, 0})); };
        n->runAction(c.make(stopper, rest));
        // 120 frames are enough for a second stop to show: a repeat that carried on would call the
        // stopper again at frame 90, or at frame 60 when it is the last step of the run.
        frames(120);
        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(restRan);
        EXPECT_EQ(n->position(), Vec2(0, 0));
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST_F(Actions, CallBackMayRestartItsNodeAfterStoppingIt) {
    // The call-back ends the sequence that is calling it and then adds a new action to the same
    // node, all within frame 30. The new move must survive and reach 30 by frame 60, and the old
    // sequence's move to -100 must not start.
    node->runAction(sequence(delayTime(0.5), callFunc([&] {
                                 node->stopAllActions();
                                 node->runAction(moveTo(0.5, {30, 0}));
                             }),
                             moveTo(0.5, {-100, 0})));
    frames(60);
    EXPECT_EQ(node->position(), Vec2(30, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, CallBackMayReplaceTheScene) {
    bool restRan = false;
    node->runAction(sequence(delayTime(0.5),
                             callFunc([] { Director::instance().replaceScene(std::make_unique<Scene>()); }),
                             delayTime(0.1), callFunc([&] { restRan = true; })));
    frames(30);
    Node* fresh = scene().addChild(std::make_unique<Node>());
    fresh->runAction(moveBy(0.5, {30, 0}));
    // A count of 1 is the new node's move alone, so the old scene's sequence must have left the
    // manager.
    EXPECT_EQ(Director::instance().actionManager().totalCount(), 1u);
    frames(30);
    EXPECT_FALSE(restRan);
    EXPECT_EQ(fresh->position(), Vec2(30, 0));
}

// Two snapshots of a sprite are equal when every property an action can change is.
struct Snapshot {
    Vec2 position;
    float scaleX, scaleY, rotation;
    int opacity;
    Color3 color;
    bool visible;
    std::string picture;
    // Compares member by member and floats exactly. That works because both sprites go through the
    // same arithmetic on the same frames.
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot(const Sprite& s) {
    return {s.position(), s.scaleX(), s.scaleY(), s.rotation(), s.opacity(), s.color(), s.isVisible(), s.pictureFile()};
}

// A clone, taken before the original runs or while it runs, plays the action from its start.
TEST_F(Actions, ClonesPlayLikeFreshActions) {
    const std::vector<std::pair<std::string, std::function<ActionPtr()>>> cases = {
        {"moveTo",
         [] {
             return moveTo(0.7, {30, 40});
         }},
        {"moveBy",
         [] {
             return moveBy(0.7, {30, 40});
         }},
        {"scaleTo", [] { return scaleTo(0.7, 3); }},
        {"scaleTo per axis", [] { return scaleTo(0.7, 3, 0.5f); }},
        {"scaleBy per axis", [] { return scaleBy(0.7, 3, 0.5f); }},
        {"rotateTo", [] { return rotateTo(0.7, 45); }},
        {"rotateBy", [] { return rotateBy(0.7, 45); }},
        {"fadeTo", [] { return fadeTo(0.7, 10); }},
        {"tintTo", [] { return tintTo(0.7, 1, 2, 3); }},
        {"instants",
         [] {
             return sequence(hide(), delayTime(0.2), place({5, 6}), delayTime(0.2), show());
         }},
        {"spawn",
         [] {
             return spawn(moveBy(0.3, {10, 0}), rotateBy(0.6, 30));
         }},
        {"repeat",
         [] {
             return repeat(moveBy(0.3, {10, 0}), 3);
         }},
        {"eased",
         [] {
             return easeBackOut(moveBy(0.7, {10, 0}));
         }},
        {"animation",
         [] {
             return animate({{"frame_1.png", "frame_2.png", "frame_3.png"}, 0.2, true});
         }},
    };
    // Starts from (1, 2) and a real picture, so that moves have a start other than zero and the
    // restoring animation has something to put back.
    auto sprite = [&] {
        Sprite* s = scene().addChild(Sprite::create("original.png"));
        s->setPosition(1, 2);
        return s;
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        Sprite* original = sprite();
        Sprite* early = sprite();
        ActionPtr action = make();
        // The clone has to be taken first, since the next line gives the action itself away.
        early->runAction(action->clone());
        Action* running = original->runAction(std::move(action));
        // 20 frames is less than the shortest case, the instants with 24, so every original is
        // still in the middle of its run when it is cloned below and `running` still points to a
        // live action.
        frames(20);
        ASSERT_EQ(snapshot(*original), snapshot(*early));

        Sprite* late = sprite();
        Sprite* fresh = sprite();
        // runAction returns a plain Action pointer, and the cast gets back to the type that has
        // clone(). It holds because every factory in the table makes a finite action.
        late->runAction(static_cast<FiniteTimeAction*>(running)->clone());
        fresh->runAction(make());
        // Both new sprites start together, so they must match on each frame if the clone begins at
        // its start and not a third of a second in. 60 frames cover the longest case, the repeat
        // with 54.
        for (int i = 0; i < 60; ++i) {
            frames(1);
            ASSERT_EQ(snapshot(*late), snapshot(*fresh)) << "frame " << i;
            // Checks that cloning a running action did not disturb it: the original must keep pace
            // with the copy made before it ran.
            ASSERT_EQ(snapshot(*original), snapshot(*early)) << "frame " << i;
        }
    }
}

}  // namespace
