#include <memory>

#include "engine/sprite.h"
#include "game/phases/frame/hit_test.h"
#include "game_fixture.h"

namespace test {
namespace {

using engine::Vec2;

class HitTest : public GameFixture {
protected:
    // A 10 x 10 picture centred on its position.
    engine::Sprite* spriteAt(Vec2 p) {
        TestPictures::instance().add("ten.png", 10, 10);
        if (!layer) layer = run(std::make_unique<engine::Layer>());
        engine::Sprite* s = layer->addChild(engine::Sprite::create("ten.png"));
        s->setPosition(p);
        return s;
    }
    engine::Layer* layer = nullptr;
};

// The target point (100, 100): its 1 x 1 square reaches to (101, 101).
TEST_F(HitTest, ArrivalMeansCoveringTheTargetSquareEdgesIncluded) {
    struct Case {
        Vec2 at;
        bool arrives;
    } cases[] = {
        {{100, 100}, true},                           // over the point
        {{95, 95}, true},                             // the lower-left corner touches the point
        {{94.99f, 95}, false},                        // short by a hundredth
        {{95, 94.99f}, false},   {{106, 106}, true},  // touches the square's far corner
        {{106.01f, 100}, false}, {{100, 106.01f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        EXPECT_EQ(game::meets(*spriteAt(c.at), game::targetSquare(100, 100)), c.arrives);
    }
}

TEST_F(HitTest, OtherTargetRectanglesAndPickUpsIncludeTheirEdgesToo) {
    engine::Sprite* s = spriteAt({200, 200});
    EXPECT_TRUE(game::meets(*s, game::targetRect(205, 150, 10, 45)));
    EXPECT_FALSE(game::meets(*s, game::targetRect(205.01f, 150, 10, 45)));
    EXPECT_TRUE(game::touches(*s, {195, 205}));
    EXPECT_TRUE(game::touches(*s, {205, 195}));
    EXPECT_FALSE(game::touches(*s, {205.01f, 200}));
}

}  // namespace
}  // namespace test
