/*
 * Pins node and rectangle geometry: bounding boxes, the rules for edges and empty boxes, scaling
 * about an anchor, the order of children and the size of a sprite without a picture. Nodes hang
 * under the fixture's layer, and the expected boxes are worked out by hand from position, anchor,
 * size, scale and rotation.
 */
#include <gtest/gtest.h>
#include <limits>

#include "engine/sprite.h"
#include "scene_fixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

class NodeGeometryTest : public SceneFixture {};

void expectRect(const Rect& r, float x, float y, float w, float h) {
    // Rotation and scaling leave rounding in the floats, so a thousandth is allowed.
    EXPECT_NEAR(r.origin.x, x, 1e-3);
    EXPECT_NEAR(r.origin.y, y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

TEST_F(NodeGeometryTest, BoundingBoxFollowsPositionAnchorScaleAndRotation) {
    auto* n = layer->addChild(engine::Sprite::create());
    n->setContentSize({100, 50});
    n->setPosition(200, 300);
    // The anchor starts in the middle: 200 - 100 / 2 = 150 and 300 - 50 / 2 = 275.
    expectRect(n->boundingBox(), 150, 275, 100, 50);

    n->setScale(2.0f, 0.5f);
    expectRect(n->boundingBox(), 100, 287.5f, 200, 25);

    n->setScale(1);
    n->setRotation(90);
    // A quarter turn swaps width and height about the same point: 200 - 50 / 2 = 175 and 300 - 100
    // / 2 = 250.
    expectRect(n->boundingBox(), 175, 250, 50, 100);

    n->setRotation(0);
    n->setAnchorPoint({0, 0});
    expectRect(n->boundingBox(), 200, 300, 100, 50);
}

TEST_F(NodeGeometryTest, ContainsAndIntersectsCountTheEdges) {
    const Rect r(10, 10, 20, 20);
    EXPECT_TRUE(r.contains({10, 10}));
    EXPECT_TRUE(r.contains({30, 30}));
    EXPECT_FALSE(r.contains({30.01f, 30}));
    // The two share just the corner (30, 30), which counts.
    EXPECT_TRUE(r.intersects(Rect(30, 30, 1, 1)));
    EXPECT_FALSE(r.intersects(Rect(30.5f, 30, 1, 1)));
    // Comparisons of order with NaN are false, so a test phrased as "not outside" would let these
    // through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(r.contains({nan, 20}));
    EXPECT_FALSE(r.intersects(Rect(nan, 20, 1, 1)));
    EXPECT_FALSE(Rect(nan, nan, 20, 20).intersects(r));
    EXPECT_FALSE(r.intersects(Rect(20, 20, nan, 1)));
}

// A sprite at scale 0 (a tool not out, a target not shown) or an empty picture has a box
// with no area: it must not meet a touch at its own point.
TEST_F(NodeGeometryTest, AnEmptyBoxHoldsNoPointAndMeetsNothing) {
    const Rect square(0, 0, 10, 10);
    // The origin (5, 5) lies inside the square, so only the missing area can refuse these.
    for (const Rect& box : {Rect(5, 5, 0, 0), Rect(5, 5, 0, 4), Rect(5, 5, 4, 0)}) {
        EXPECT_FALSE(box.contains(box.origin));
        EXPECT_FALSE(box.intersects(square));
        EXPECT_FALSE(square.intersects(box));
        EXPECT_FALSE(box.intersects(box));
    }
    auto* n = layer->addChild(engine::Sprite::create());
    n->setContentSize({100, 50});
    n->setPosition(40, 40);
    n->setScale(0);
    EXPECT_FALSE(n->boundingBox().contains({40, 40}));
}

TEST_F(NodeGeometryTest, LayersScaleAboutTheirAnchorWithoutMoving) {
    auto* sub = layer->addChild(std::make_unique<engine::Layer>());
    sub->setAnchorPoint({0.5f, 0});
    auto* part = sub->addChild(engine::Sprite::create());
    part->setPosition(384, 500);
    // At scale 1 the anchor must not shift the layer's content; once scaled, 500 x 1.01 = 505.
    EXPECT_NEAR(part->convertToWorldSpace(part->anchorPointInPoints()).y, 500, 1e-3);
    sub->setScale(1.01f);
    const Vec2 world = part->convertToWorldSpace(part->anchorPointInPoints());
    EXPECT_NEAR(world.x, 384, 1e-3);  // on the pivot's vertical
    EXPECT_NEAR(world.y, 505, 1e-3);  // swells upward from the bottom edge
}

TEST_F(NodeGeometryTest, ChildrenDrawByZThenInsertionAndReorderGoesOnTop) {
    auto* a = layer->addChild(std::make_unique<engine::Node>(), 1);
    auto* b = layer->addChild(std::make_unique<engine::Node>(), 0);
    auto* c = layer->addChild(std::make_unique<engine::Node>(), 1);
    auto order = [&] {
        std::vector<engine::Node*> v;
        for (const auto& ch : layer->children()) v.push_back(ch.get());
        return v;
    };
    EXPECT_EQ(order(), (std::vector<engine::Node*>{b, a, c}));
    // The z is the one it had, so the move past c comes from the reordering alone.
    layer->reorderChild(a, 1);
    EXPECT_EQ(order(), (std::vector<engine::Node*>{b, c, a}));
}

// The caller still gets a sprite and can use it without a null check; only its texture is null.
TEST_F(NodeGeometryTest, AMissingPictureGivesAnEmptySprite) {
    auto sprite = engine::Sprite::create("no such picture.png");
    EXPECT_EQ(sprite->contentSize(), (engine::Size{0, 0}));
    EXPECT_EQ(sprite->texture(), nullptr);
}

}  // namespace
