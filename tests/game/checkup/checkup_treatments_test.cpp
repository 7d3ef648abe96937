/*
 * Plays finger gestures on a running checkup scene and compares the live scene with frame-exact
 * expectations. SetUp starts the scene and keeps a plain pointer to it; one test reads the texture
 * window of the trace, the other follows the scale of the whole scene until another scene takes
 * over. Both count in frames, so their numbers assume 60 a second.
 */
#include "checkup_fixture.h"
#include "game/phases/checkup/blood_zoom.h"
#include "game/phases/checkup/checkup.h"

namespace {

using game::level_1;

class CheckupTreatments : public CheckupFixture {
protected:
    void SetUp() override {
        CheckupFixture::SetUp();
        scene = start<level_1>(level_1::scene());
    }
    level_1* scene = nullptr;
};

TEST_F(CheckupTreatments, HeartTraceScrollsOnePixelAFrameAndWrapsAfter227) {
    down(685, 100);
    frames(1);
    move(685, 350);
    frames(1);
    move(590, 350);
    frames(1);
    up(590, 350);
    frames(1);
    std::vector<int> lefts;
    for (int f = 0; f < 230; ++f) {
        frames(1);
        lefts.push_back(int(scene->trace->textureRect().origin.x));
    }
    for (int f = 0; f < 227; ++f) EXPECT_EQ(lefts[f], f + 1) << "frame " << f;
    // Offsets 0 to 227 each get one frame, so a cycle lasts 228 frames: lefts[226] is 227 and the
    // next entry is 0.
    EXPECT_EQ(lefts[227], 0);
    EXPECT_EQ(lefts[228], 1);
    EXPECT_EQ(scene->trace->textureRect().size, (engine::Size{100, 23}));
}

TEST_F(CheckupTreatments, BloodSampleZoomsTheWholeSceneTwofoldAboutItsLowerLeftThenOpensTheBloodZoom) {
    drag(289, 165, 260, 461, 0.5);
    const double releasedAt = director().time();
    while (scene->anchorPoint() != engine::Vec2(0.2f, 0.2f) && director().time() - releasedAt < 1) frames(1);
    const long zoomStart = director().frameCount();
    EXPECT_FALSE(scene->isTouchEnabled());
    // Frames from the start: in for 0.5 s, held for 2.7 s, out for 0.5 s.
    const std::pair<long, float> scales[] = {{15, 1.5f}, {30, 2}, {192, 2}, {207, 1.5f}, {222, 1}};
    for (const auto& [frame, scale] : scales) {
        // The rows hold absolute frames from the zoom's start, so only the difference is run: 15,
        // then 15 more for 30, then 162 for 192.
        frames(zoomStart + frame - director().frameCount());
        EXPECT_FLOAT_EQ(scene->scaleX(), scale) << "frame " << frame;
    }
    while (running<level_1>() && director().time() - releasedAt < 6) frames(1);
    EXPECT_NE(running<game::zoom_view1>(), nullptr);
    EXPECT_NEAR(director().time() - releasedAt, 5.3, 2.0 / 60);
    EXPECT_EQ(timesPlayed("injection 2.mp3"), 1);
}

}  // namespace
