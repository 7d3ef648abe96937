#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/input.h"
#include "engine/menu.h"
#include "scene_fixture.h"

namespace {

// A layer that logs what reaches it.
class RecordingLayer : public engine::Layer {
public:
    explicit RecordingLayer(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {
        setTouchEnabled(true);
    }
    void touchesBegan(const engine::TouchSet& t) override { note("began", t); }
    void touchesMoved(const engine::TouchSet& t) override { note("moved", t); }
    void touchesEnded(const engine::TouchSet& t) override { note("ended", t); }
    void touchesCancelled(const engine::TouchSet& t) override { note("cancelled", t); }

    engine::Vec2 last;

private:
    void note(const char* what, const engine::TouchSet& t) {
        last = convertTouchToNodeSpace(*t.front());
        log_->push_back(name_ + " " + what);
    }
    std::string name_;
    std::vector<std::string>* log_;
};

class TouchRoutingTest : public SceneFixture {
protected:
    // View pixels of a design point on the default 768 x 1024 surface.
    static engine::Vec2 view(float x, float y) { return {x, 1024 - y}; }
    // As every host delivers them.
    void down(float x, float y) { engine::input::touchBegan(1, view(x, y)); }
    void move(float x, float y) { engine::input::touchMoved(1, view(x, y)); }
    void up(float x, float y) { engine::input::touchEnded(1, view(x, y)); }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }

    // A 100 x 100 button centred on (x, y) in a menu of its own.
    engine::MenuItemImage* button(engine::Node* parent, float x, float y, const std::string& name, int z = 0) {
        auto item =
            engine::MenuItemImage::create("", "", [this, name](engine::Node*) { log.push_back(name + " fired"); });
        item->setContentSize({100, 100});
        auto menu = engine::Menu::create();
        menu->setPosition(x, y);
        engine::MenuItemImage* raw = menu->addChild(std::move(item));
        parent->addChild(std::move(menu), z);
        return raw;
    }

    std::vector<std::string> log;
};

TEST_F(TouchRoutingTest, LayersGetEveryTouchParentFirstInDrawOrder) {
    auto* a = layer->addChild(std::make_unique<RecordingLayer>("a", &log), 5);
    a->addChild(std::make_unique<RecordingLayer>("a.child", &log));
    layer->addChild(std::make_unique<RecordingLayer>("b", &log), 1);
    tap(10, 10);
    EXPECT_EQ(log,
              (std::vector<std::string>{"b began", "a began", "a.child began", "b ended", "a ended", "a.child ended"}));
}

// Whatever a host passes on, a scene sees finite points of sane size, and no touch is left
// hanging because its end came without a point.
TEST_F(TouchRoutingTest, PointsNoFingerCanMakeNeverReachAScene) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto* a = layer->addChild(std::make_unique<RecordingLayer>("a", &log));
    auto& touches = director().touchDispatcher();
    touches.touchBegan(scene, 1, {nan, 10});
    touches.touchBegan(scene, 1, {10, inf});
    EXPECT_TRUE(log.empty());

    down(10, 10);
    touches.touchMoved(scene, 1, {nan, nan});
    EXPECT_EQ(a->last, (engine::Vec2{10, 10}));
    touches.touchMoved(scene, 1, {1e30f, -1e30f});
    EXPECT_TRUE(std::fabs(a->last.x) <= 2 * engine::TouchDispatcher::kMaxViewCoordinate);
    EXPECT_TRUE(std::fabs(a->last.y) <= 2 * engine::TouchDispatcher::kMaxViewCoordinate);
    touches.touchEnded(scene, 1, {inf, nan});
    EXPECT_TRUE(std::isfinite(a->last.x) && std::isfinite(a->last.y));
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "a moved", "a ended"}));

    // The next touch begins afresh.
    log.clear();
    tap(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "a ended"}));
}

TEST_F(TouchRoutingTest, AMenuClaimsATouchOnItsItemBeforeAnyLayer) {
    layer->addChild(std::make_unique<RecordingLayer>("layer", &log));
    button(layer, 400, 400, "button");
    tap(420, 380);
    EXPECT_EQ(log, (std::vector<std::string>{"button fired"}));
    log.clear();
    tap(600, 600);
    EXPECT_EQ(log, (std::vector<std::string>{"layer began", "layer ended"}));
}

TEST_F(TouchRoutingTest, AnItemFiresOnlyWhenTheTouchEndsOnIt) {
    button(layer, 400, 400, "button");
    down(400, 400);
    move(700, 700);
    up(700, 700);
    EXPECT_TRUE(log.empty());
}

// Within one menu the item under the finger shows selected, but only the item the touch
// began on can fire, and only where it ends on that item.
TEST_F(TouchRoutingTest, ATouchThatSlidesToAnotherItemOfTheMenuFiresNeither) {
    engine::MenuItemImage* left = button(layer, 300, 400, "left");
    auto* menu = static_cast<engine::Menu*>(left->parent());
    auto right = engine::MenuItemImage::create("", "", [this](engine::Node*) { log.push_back("right fired"); });
    right->setContentSize({100, 100});
    right->setPosition(200, 0);
    engine::MenuItemImage* rightItem = menu->addChild(std::move(right));

    down(300, 400);
    EXPECT_TRUE(left->isSelected());
    move(500, 400);
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(rightItem->isSelected());
    up(500, 400);
    EXPECT_FALSE(rightItem->isSelected());
    EXPECT_TRUE(log.empty()) << log.front();

    // Back on the first item before the release, it fires.
    down(300, 400);
    move(500, 400);
    move(300, 400);
    up(300, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"left fired"}));
}

TEST_F(TouchRoutingTest, HiddenOrDisabledMenusClaimNothing) {
    layer->addChild(std::make_unique<RecordingLayer>("layer", &log));
    engine::MenuItemImage* item = button(layer, 400, 400, "button");
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    const std::vector<Case> cases = {
        {"hidden menu", [&](bool on) { item->parent()->setVisible(!on); }},
        {"hidden ancestor", [&](bool on) { layer->setVisible(!on); }},
        {"disabled item", [&](bool on) { item->setEnabled(!on); }},
        {"disabled menu", [&](bool on) { static_cast<engine::Menu*>(item->parent())->setEnabled(!on); }},
    };
    for (const Case& c : cases) {
        log.clear();
        c.set(true);
        tap(400, 400);
        EXPECT_EQ(log, (std::vector<std::string>{"layer began", "layer ended"})) << c.what;
        c.set(false);
    }
}

TEST_F(TouchRoutingTest, TheTopmostMenuWinsSoAFullScreenItemShieldsTheScreen) {
    button(layer, 400, 400, "below", 7);
    auto overlay = std::make_unique<engine::Layer>();
    engine::MenuItemImage* shield = button(overlay.get(), 384, 512, "shield");
    shield->setContentSize({768, 1024});
    layer->addChild(std::move(overlay), 10000);
    tap(400, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"shield fired"}));
}

TEST_F(TouchRoutingTest, ADisabledLayerGetsNothingUntilTheNextTouchAfterReEnabling) {
    auto* a = layer->addChild(std::make_unique<RecordingLayer>("a", &log));
    down(10, 10);
    a->setTouchEnabled(false);
    move(20, 20);
    a->setTouchEnabled(true);
    move(30, 30);
    up(30, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"a began"}));
    log.clear();
    tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "a ended"}));
}

TEST_F(TouchRoutingTest, TouchesConvertThroughTheSurfaceAndASqueezedScene) {
    auto* a = layer->addChild(std::make_unique<RecordingLayer>("a", &log));
    director().setOpenGLView({1536, 2048});
    director().touchDispatcher().touchBegan(scene, 1, {768, 1024});
    EXPECT_FLOAT_EQ(a->last.x, 384);
    EXPECT_FLOAT_EQ(a->last.y, 512);

    // Squeezed to 0.91 about its top centre, the scene's top edge stays put and a point
    // on the screen maps back to the design point drawn there.
    scene->setAnchorPoint({0.5f, 1.0f});
    scene->setScale(1.0f, 0.91f);
    const float drawnY = 1024 - (1024 - 300) * 0.91f;  // where design y = 300 now shows
    director().touchDispatcher().touchBegan(scene, 2, {768, (1024 - drawnY) * 2});
    EXPECT_FLOAT_EQ(a->last.x, 384);
    EXPECT_NEAR(a->last.y, 300, 1e-3);
}

TEST_F(TouchRoutingTest, BackKeyReachesLayersThatEnabledIt) {
    struct BackLayer : engine::Layer {
        explicit BackLayer(std::vector<std::string>* l) : log(l) {}
        void keyBackClicked() override { log->push_back("back"); }
        std::vector<std::string>* log;
    };
    auto* b = layer->addChild(std::make_unique<BackLayer>(&log));
    director().touchDispatcher().backKey(scene);
    EXPECT_TRUE(log.empty());
    b->setKeypadEnabled(true);
    director().touchDispatcher().backKey(scene);
    EXPECT_EQ(log, (std::vector<std::string>{"back"}));
}

// The hosts' one input path: touches and the back key reach the scene running when they come,
// the lifecycle reaches the game's application once there is one.
TEST_F(TouchRoutingTest, TheInputPathRoutesToTheRunningSceneAndTheApplication) {
    struct App : engine::Application {
        explicit App(std::vector<std::string>* l) : log(l) {}
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override { log->push_back("background"); }
        void applicationWillEnterForeground() override { log->push_back("foreground"); }
        void applicationDidRestoreGLContext() override { log->push_back("context restored"); }
        std::vector<std::string>* log;
    };
    struct BackLayer : RecordingLayer {
        explicit BackLayer(std::vector<std::string>* l) : RecordingLayer("now", l), log(l) { setKeypadEnabled(true); }
        void keyBackClicked() override { log->push_back("back"); }
        std::vector<std::string>* log;
    };
    engine::input::background();
    engine::input::foreground();
    engine::input::glContextRestored();
    EXPECT_TRUE(log.empty()) << "no application yet";

    // A new scene replaces the fixture's: the events go to it.
    auto next = std::make_unique<engine::Scene>();
    next->addChild(std::make_unique<BackLayer>(&log));
    director().replaceScene(std::move(next));
    frames(1);
    const App app(&log);
    down(10, 10);
    move(20, 20);
    up(20, 20);
    down(30, 30);
    engine::input::touchCancelled(1, view(30, 30));
    engine::input::back();
    engine::input::background();
    engine::input::foreground();
    engine::input::glContextRestored();
    EXPECT_EQ(log, (std::vector<std::string>{"now began", "now moved", "now ended", "now began", "now cancelled",
                                             "back", "background", "foreground", "context restored"}));
}

// A cancelled touch ends for the layers that followed it, and a claimed one fires nothing.
TEST_F(TouchRoutingTest, ACancelledTouchEndsForItsLayersAndFiresNoItem) {
    layer->addChild(std::make_unique<RecordingLayer>("layer", &log));
    button(layer, 400, 400, "button");
    down(600, 600);
    director().touchDispatcher().touchCancelled(scene, 1, view(600, 600));
    up(600, 600);  // the touch is gone: nothing more arrives
    down(400, 400);
    director().touchDispatcher().touchCancelled(scene, 1, view(400, 400));
    up(400, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"layer began", "layer cancelled"}));
}

// A touch that began in one scene ends in the next: the menu that claimed it is gone, so
// neither its item nor the new scene's item under the finger fires, and the new scene's
// layer, which never saw the touch begin, is not told of its end.
TEST_F(TouchRoutingTest, AMenuClaimAndAFollowedTouchDoNotSpanASceneChange) {
    button(layer, 400, 400, "old button");
    layer->addChild(std::make_unique<RecordingLayer>("old layer", &log));
    engine::TouchDispatcher& touches = director().touchDispatcher();
    touches.touchBegan(scene, 1, view(400, 400));  // claimed by the old button
    touches.touchBegan(scene, 2, view(600, 600));  // followed by the old layer

    auto next = std::make_unique<engine::Scene>();
    auto* nextLayer = next->addChild(std::make_unique<engine::Layer>());
    nextLayer->addChild(std::make_unique<RecordingLayer>("new layer", &log));
    button(nextLayer, 400, 400, "new button");
    director().replaceScene(std::move(next));
    frames(1);

    touches.touchEnded(director().runningScene(), 1, view(400, 400));
    touches.touchEnded(director().runningScene(), 2, view(600, 600));
    EXPECT_EQ(log, (std::vector<std::string>{"old layer began"}));

    // The next touch is the new scene's as usual.
    touches.touchBegan(director().runningScene(), 1, view(400, 400));
    touches.touchEnded(director().runningScene(), 1, view(400, 400));
    EXPECT_EQ(log.back(), "new button fired");
}

}  // namespace
