/*
 * Builds small scenes of sprites, progress bars and particles and checks single pixels of the
 * result, once for each renderer. A Case pairs a build function with its Probes; check empties the
 * scene, builds the case, renders it on a new target and compares every probe. Probes are design
 * points with y up, while targets are read with y down, so check flips y. The solid pictures are
 * 64 x 64, so an unscaled, upright sprite reaches 32 points each way from its position.
 */
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "picture_files.h"
#include "pixel_match.h"
#include "render_targets.h"

namespace render_test {
namespace {

using engine::Node;
using engine::Scene;
using engine::Sprite;
using engine::Vec2;

// Every case runs on both renderers: the GL one must draw what the software one draws.
class SceneRendering : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        files.solid("red.png", 64, 64, kRed);
        files.solid("blue.png", 64, 64, kBlue);
        files.solid("white.png", 64, 64, kWhite);
        files.halves("halves.png", 64, 32, kRed, kGreen);
        files.quadrants("quadrants.png", 64, kRed, kGreen, kBlue, kWhite);
        engine::Director::instance().setAssetRoot(files.dir());
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        // The scene goes before the reset, so no node outlives the director state it was built
        // with.
        scene.reset();
        engine::Director::instance().reset();
    }

    // The parent owns the sprite and the returned pointer only borrows it. For a child, at is in
    // the parent's own coordinates, counted from the lower left of its picture, so {32, 32}
    // centres it on a 64-point parent.
    static Sprite* add(Node& parent, const std::string& file, Vec2 at, int z = 0) {
        auto sprite = Sprite::create(file);
        sprite->setPosition(at);
        return parent.addChild(std::move(sprite), z);
    }

    PictureFiles files;
    std::unique_ptr<Scene> scene;
};

// A design-space point and the colour the 768 x 1024 surface shows there.
struct Probe {
    Vec2 at;
    Color4B expected;
};

struct Case {
    const char* name;
    std::function<void(Scene&)> build;
    std::vector<Probe> probes;
};

// Runs every case on a target of the design's size, one pixel a point. reset comes before each
// build, so the scene still holds the last case's nodes on return. A target that is not ok ends
// check at once and skips the remaining cases.
void check(Scene& scene, const std::vector<Case>& cases, const std::function<void(Scene&)>& reset) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset(scene);
        c.build(scene);
        // GetParam is static, which lets this free function ask for the backend, but only while a
        // parameterised test is running.
        const auto surface = makeTarget(SceneRendering::GetParam(), 768, 1024);
        ASSERT_TRUE(surface->ok());
        surface->render(scene);
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(testing::Message() << "at (" << p.at.x << ", " << p.at.y << ")");
            // Flips y: the design point (100, 100) is read at row 924.
            EXPECT_TRUE(sameColor(surface->pixel(int(p.at.x), int(1024 - p.at.y)), p.expected));
        }
    }
}

// Removes nodes only; a case that changes the scene's own scale needs a reset that restores it
// too.
const auto clearScene = [](Scene& s) { s.removeAllChildren(); };

TEST_P(SceneRendering, DrawOrderAndVisibility) {
    const Vec2 p{100, 100};
    check(*scene,
          {
              {"higher z-order on top",
               [&](Scene& s) {
                   // Red goes in first, so insertion order alone would leave blue on top.
                   add(s, "red.png", p, 1);
                   add(s, "blue.png", p, 0);
               },
               {{p, kRed}}},
              {"equal z-order: later insertion on top",
               [&](Scene& s) {
                   add(s, "red.png", p);
                   add(s, "blue.png", p);
               },
               {{p, kBlue}}},
              {"reordering brings a child to the top of its z-order",
               [&](Scene& s) {
                   Sprite* red = add(s, "red.png", p);
                   add(s, "blue.png", p);
                   // The z-order stays 0; the call still has to move red behind blue in insertion
                   // order, which draws it last.
                   s.reorderChild(red, 0);
               },
               {{p, kRed}}},
              {"negative z-order child under its parent",
               [&](Scene& s) {
                   add(*add(s, "red.png", p), "blue.png", {32, 32}, -1);
               },
               {{p, kRed}}},
              {"positive z-order child over its parent",
               [&](Scene& s) {
                   add(*add(s, "red.png", p), "blue.png", {32, 32}, 1);
               },
               {{p, kBlue}}},
              {"a hidden node hides its children",
               [&](Scene& s) {
                   Sprite* parent = add(s, "red.png", p);
                   add(*parent, "blue.png", {32, 32});
                   parent->setVisible(false);
               },
               {{p, kBlack}}},
              {"a transparent parent still shows its children",
               [&](Scene& s) {
                   Sprite* parent = add(s, "red.png", p);
                   add(*parent, "blue.png", {32, 32});
                   // Opacity is not handed down: the child keeps its full blue although the parent
                   // itself vanishes.
                   parent->setOpacity(0);
               },
               {{p, kBlue}}},
          },
          clearScene);
}

TEST_P(SceneRendering, OpacityAndTint) {
    const Vec2 p{300, 300};
    check(*scene,
          {
              {"half opacity over black",
               [&](Scene& s) { add(s, "white.png", p)->setOpacity(128); },
               {{p, {128, 128, 128, 255}}}},
              {"tint multiplies the picture",
               [&](Scene& s) {
                   add(s, "white.png", p)->setColor({0, 255, 0});
               },
               {{p, kGreen}}},
              {"tinted and half transparent over another picture",
               [&](Scene& s) {
                   add(s, "red.png", p);
                   Sprite* top = add(s, "white.png", p);
                   top->setColor({0, 0, 255});
                   // Half opacity weighs blue by 128/255 and the red beneath by 127/255, which
                   // gives (127, 0, 128).
                   top->setOpacity(128);
               },
               {{p, {127, 0, 128, 255}}}},
              {"upright and turned pictures of one texture keep their own tints",
               [&](Scene& s) {
                   // All four share a texture but alternate in tint and turn, so a tint carried
                   // over from one sprite to the next would show. Turning about the centre leaves
                   // each probed centre covered.
                   add(s, "white.png", {100, 100})->setColor({0, 255, 0});
                   add(s, "white.png", {300, 100})->setRotation(45);
                   Sprite* turned = add(s, "white.png", {500, 100});
                   turned->setRotation(45);
                   turned->setColor({0, 0, 255});
                   add(s, "white.png", {700, 100});
               },
               {{{100, 100}, kGreen}, {{300, 100}, kWhite}, {{500, 100}, kBlue}, {{700, 100}, kWhite}}},
          },
          clearScene);
}

TEST_P(SceneRendering, Transforms) {
    // halves.png is 64 x 32 with red on the left. A clockwise quarter turn points red up, so 20
    // points above the centre is red and 20 below is green, while 26 to the right is past the half
    // height of 16. After an eighth of a turn red points up and left, and (14, 14) from the centre
    // lies about 20 points along the short axis, again outside.
    const Vec2 c{384, 512};
    check(*scene,
          {
              {"rotation is clockwise in degrees",
               [&](Scene& s) { add(s, "halves.png", c)->setRotation(90); },
               {{{384, 532}, kRed}, {{384, 492}, kGreen}, {{410, 512}, kBlack}}},
              {"an eighth of a turn",
               [&](Scene& s) { add(s, "halves.png", c)->setRotation(45); },
               {{{370, 526}, kRed}, {{398, 498}, kGreen}, {{398, 526}, kBlack}}},
              {"scale per axis about the anchor",
               [&](Scene& s) {
                   Sprite* w = add(s, "white.png", {100, 100});
                   // With the lower left corner held at (100, 100), the picture covers x 100 to
                   // 228 and y 100 to 132.
                   w->setAnchorPoint({0, 0});
                   w->setScale(2, 0.5f);
               },
               {{{220, 110}, kWhite}, {{220, 140}, kBlack}, {{90, 110}, kBlack}}},
              {"transforms compose through the ancestors",
               [&](Scene& s) {
                   auto parent = std::make_unique<Node>();
                   parent->setPosition(200, 200);
                   parent->setScale(2);
                   // The child's centre lands at 200 + 2 * 10 = 220 and its half width doubles to
                   // 64, so it spans x 156 to 284; the probes at 160 and 280 are just inside, 150
                   // and 290 just outside.
                   add(*s.addChild(std::move(parent)), "white.png", {10, 10});
               },
               {{{280, 220}, kWhite}, {{290, 220}, kBlack}, {{160, 220}, kWhite}, {{150, 220}, kBlack}}},
              {"flip x",
               [&](Scene& s) { add(s, "quadrants.png", c)->setFlippedX(true); },
               {{{368, 528}, kGreen}, {{400, 496}, kBlue}}},
              {"flip y",
               [&](Scene& s) { add(s, "quadrants.png", c)->setFlippedY(true); },
               {{{368, 528}, kBlue}, {{400, 496}, kGreen}}},
              {"the banner squeeze scales the scene about its top",
               [&](Scene& s) {
                   // The top edge stays at 1024 and distances from it halve: y = 100 moves to 1024
                   // - 924 / 2 = 562. The sprite is then 32 points high, from 546 to 578, so 582
                   // is just above it.
                   s.setAnchorPoint({0.5f, 1.0f});
                   s.setScale(1, 0.5f);
                   add(s, "white.png", {384, 100});
               },
               {{{384, 562}, kWhite}, {{384, 582}, kBlack}, {{384, 100}, kBlack}}},
          },
          [](Scene& s) {
              s.removeAllChildren();
              // The scale belongs to the scene, not to its children, so removing them would leave
              // the squeeze in force for any case that followed.
              s.setScale(1);
          });
}

TEST_P(SceneRendering, PartsOfPictures) {
    const Vec2 c{384, 512};
    check(*scene,
          {
              {"texture rect inside the picture",
               [&](Scene& s) {
                   // The rect counts from the picture's top left, so this is the white quadrant at
                   // the bottom right. The sprite shrinks to 32 x 32 about the same centre: 23
                   // points up is now outside, though the full picture would cover it.
                   add(s, "quadrants.png", c)->setTextureRect({32, 32, 32, 32});
               },
               {{c, kWhite}, {{384, 535}, kBlack}}},
              {"texture rect reaching outside the picture is transparent there",
               [&](Scene& s) {
                   // The rect starts 32 pixels left of the picture. The sprite stays 64 wide, its
                   // left half has nothing to show, and its right half holds the picture's left
                   // column, red over blue.
                   add(s, "quadrants.png", c)->setTextureRect({-32, 0, 64, 64});
               },
               {{{368, 528}, kBlack}, {{368, 496}, kBlack}, {{400, 528}, kRed}, {{400, 496}, kBlue}}},
              {"progress bar at 50 % shows the left half of its picture",
               [&](Scene& s) {
                   auto bar = engine::ProgressTimer::create(Sprite::create("quadrants.png"));
                   // The bar grows from its left edge, and the change rate {1, 0} lets the
                   // percentage act on the width alone. At 50 % it shows x 352 to 384 of the full
                   // 352 to 416.
                   bar->setMidpoint({0, 0});
                   bar->setBarChangeRate({1, 0});
                   bar->setPercentage(50);
                   bar->setPosition(c);
                   s.addChild(std::move(bar));
               },
               {{{368, 528}, kRed}, {{368, 496}, kBlue}, {{400, 528}, kBlack}, {{400, 496}, kBlack}}},
          },
          clearScene);
}

// One frame of an effect that emits a red square of side `size` a frame, still, on its node.
void writeRedSquares(const std::string& path, int blendDestination, double size = 64) {
    std::ofstream out(path);
    out << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
    // Green and blue are zero, which tints the white picture red. Start and finish values agree,
    // so a particle keeps its size and colour as it ages. 600 particles over a lifespan of 10
    // seconds make 60 a second, one a frame.
    const std::pair<const char*, double> numbers[] = {
        {"maxParticles", 600},       {"particleLifespan", 10},
        {"startParticleSize", size}, {"finishParticleSize", size},
        {"startColorGreen", 0},      {"startColorBlue", 0},
        {"finishColorGreen", 0},     {"finishColorBlue", 0},
        {"blendFuncSource", 770},    {"blendFuncDestination", double(blendDestination)},
    };
    for (auto [key, value] : numbers) out << "<key>" << key << "</key><real>" << value << "</real>";
    // The picture is the one SetUp writes into the same directory.
    out << "<key>textureFileName</key><string>white.png</string></dict></plist>";
}

TEST_P(SceneRendering, ParticlesBlendAsTheirDefinitionSays) {
    writeRedSquares(files.dir() + "/additive.plist", 1);
    writeRedSquares(files.dir() + "/alpha.plist", 771);
    const Vec2 p{300, 300};
    // Makes a build function for one effect over a blue sprite. plist is captured by value because
    // the parameter is gone by the time check calls the result; p is a local of the test and
    // outlives it.
    auto over = [&](const char* plist) {
        return [&, plist](Scene& s) {
            add(s, "blue.png", p);
            auto effect = engine::ParticleSystem::create(plist);
            effect->setPosition(p);
            // A new effect has no particles yet; one frame's update emits the single square the
            // probes look at.
            effect->update(float(engine::Director::kFrameTime));
            s.addChild(std::move(effect));
        };
    };
    // Additive blending sums red and blue to (255, 0, 255), and 40 points to the side is beyond
    // the half size of 32. With alpha blending the opaque red covers the blue, and the probe 28
    // points out on both axes shows that the square reaches into its corners.
    check(*scene,
          {
              {"additive", over("additive.plist"), {{p, {255, 0, 255, 255}}, {{p.x + 40, p.y}, kBlack}}},
              {"alpha", over("alpha.plist"), {{p, kRed}, {{p.x + 28, p.y + 28}, kRed}}},
          },
          clearScene);
}

TEST_P(SceneRendering, ExactFitStretchesEachAxisOnItsOwn) {
    add(*scene, "white.png", {200, 500});
    struct Surface {
        int w, h;
        // Target pixels inside and just outside the picture.
        std::vector<std::pair<int, int>> inside, outside;
    };
    // These probes are target pixels, already counted from the top. At 1536 x 2048 both axes
    // double: the centre is (400, (1024 - 500) * 2 = 1048) and the picture spans x 336 to 464, y
    // 984 to 1112. At 384 x 1024 only x halves: the centre is (100, 524), with x 84 to 116 and y
    // 492 to 556.
    const std::vector<Surface> surfaces = {
        {1536, 2048, {{400, 1048}, {340, 988}, {460, 1108}}, {{330, 1048}, {400, 1120}}},
        {384, 1024, {{100, 524}, {86, 494}, {114, 554}}, {{80, 524}, {100, 560}}},
    };
    for (const Surface& s : surfaces) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const auto surface = makeTarget(GetParam(), s.w, s.h);
        ASSERT_TRUE(surface->ok());
        surface->render(*scene);
        for (auto [x, y] : s.inside) EXPECT_TRUE(sameColor(surface->pixel(x, y), kWhite)) << x << "," << y;
        for (auto [x, y] : s.outside) EXPECT_TRUE(sameColor(surface->pixel(x, y), kBlack)) << x << "," << y;
    }
}

// What lies off the surface is clipped before the backend sees it: a huge picture costs no
// more than the surface, and at a sane scale what shows is sampled as the whole picture would be.
TEST_P(SceneRendering, HugeAndNonFiniteNodesDrawOnlyWhatShows) {
    writeRedSquares(files.dir() + "/huge.plist", 771, 50000);
    // Ordered comparisons with NaN are false, so a node with such a value can slip through a plain
    // bounds test; the last two cases try it as a position and as a scale.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    check(*scene,
          {
              {"scaled forty times about the centre",
               [&](Scene& s) {
                   // The picture now spans x -896 to 1664, but its red and green halves must still
                   // meet at 384, so the probes sit 14 points either side of that seam.
                   add(s, "halves.png", {384, 512})->setScale(40);
               },
               {{{370, 512}, kRed}, {{398, 512}, kGreen}}},
              {"scaled a million times",
               [&](Scene& s) {
                   add(s, "white.png", {384, 512})->setScale(1e6f);
               },
               {{{10, 10}, kWhite}, {{760, 1000}, kWhite}}},
              {"stretched forty times",
               [&](Scene& s) {
                   // Only the height grows, to 2560 points. The width stays 352 to 416, which
                   // leaves x = 300 black, and the quadrants still meet at y = 512, so 100 shows
                   // the lower pair and 900 the upper.
                   add(s, "quadrants.png", {384, 512})->setScaleY(40);
               },
               {{{370, 100}, kBlue}, {{398, 100}, kWhite}, {{370, 900}, kRed}, {{300, 100}, kBlack}}},
              {"stretched a million times",
               [&](Scene& s) {
                   // Both probes are near the top and bottom edges and inside the unchanged width;
                   // x = 300 checks that the stretch did not widen the picture.
                   add(s, "white.png", {384, 512})->setScaleY(1e6f);
               },
               {{{370, 10}, kWhite}, {{398, 1000}, kWhite}, {{300, 500}, kBlack}}},
              {"turned and huge",
               [&](Scene& s) {
                   Sprite* turned = add(s, "white.png", {384, 512});
                   // The turn makes the edges slanted, yet with a half width of 3.2 million points
                   // they lie far off the surface, so opposite corners must both be filled.
                   turned->setRotation(30);
                   turned->setScale(1e5f);
               },
               {{{10, 10}, kWhite}, {{760, 1000}, kWhite}}},
              {"a particle fifty thousand points wide",
               [&](Scene& s) {
                   auto effect = engine::ParticleSystem::create("huge.plist");
                   effect->setPosition({384, 512});
                   effect->update(float(engine::Director::kFrameTime));
                   s.addChild(std::move(effect));
               },
               {{{10, 10}, kRed}}},
              {"a non-finite position draws nothing",
               [&](Scene& s) {
                   add(s, "white.png", {nan, 512});
               },
               {{{384, 512}, kBlack}}},
              {"a non-finite scale draws nothing",
               [&](Scene& s) {
                   add(s, "white.png", {384, 512})->setScale(nan);
               },
               {{{384, 512}, kBlack}}},
          },
          clearScene);
}

// The generator names each instance after its backend, so a failure tells which renderer drew
// wrongly.
INSTANTIATE_TEST_SUITE_P(Backends, SceneRendering, testing::Values(Backend::Software, Backend::Gles),
                         [](const auto& info) { return backendName(info.param); });

}  // namespace
}  // namespace render_test
