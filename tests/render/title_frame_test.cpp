#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "engine/director.h"
#include "engine/render/offscreen_surface.h"
#include "game/app/native_entry.h"
#include "picture_files.h"
#include "pixel_match.h"
#include "sim/script.h"
#include "sim/simulator.h"

namespace render_test {
namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;

    explicit Picture(const std::string& path) {
        int comp = 0;
        if (unsigned char* data = stbi_load(path.c_str(), &w, &h, &comp, 4)) {
            rgba.assign(data, data + std::size_t(w) * h * 4);
            stbi_image_free(data);
        }
    }
    Color4B at(int x, int y) const {
        const unsigned char* p = &rgba[(std::size_t(y) * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// The share of the picture's opaque pixels (on a grid) that the frame shows unchanged with
// the picture centred on design point `centre`, upright and at scale 1.
double shownAt(const Picture& frame, const Picture& picture, engine::Vec2 centre) {
    int opaque = 0, same = 0;
    for (int y = 0; y < picture.h; y += 6) {
        for (int x = 0; x < picture.w; x += 6) {
            const Color4B p = picture.at(x, y);
            if (p.a != 255) continue;
            ++opaque;
            const int fx = int(centre.x - picture.w / 2.0f + x);
            const int fy = int(1024 - centre.y - picture.h / 2.0f + y);
            if (fx >= 0 && fy >= 0 && fx < frame.w && fy < frame.h && sameColor(frame.at(fx, fy), p)) ++same;
        }
    }
    return opaque ? double(same) / opaque : 0;
}

// The title 5 s after it appears (the splash lasts 2 s), drawn at the design size: the
// title picture has come down to (380, 760) and the play button has risen to (493, 358),
// upright after its fifth whole turn.
TEST(TitleFrame, ShowsTheTitlePictureAndThePlayButtonWhereTheyRest) {
    PictureFiles dir;
    const std::string shot = dir.dir() + "/title.png";
    std::istringstream script("wait 7\nshot " + shot + "\n");
    const host::ParsedScript parsed = host::parseScript(script);
    ASSERT_FALSE(parsed.error);

    host::SimOptions options;
    options.assets = MATERNITY_PACK_DIR;
    host::GameEntry entry;
    entry.nativeInit = game::nativeInit;
    entry.shot = [](const std::string& file, int w, int h, const engine::render::RowObserver& also) {
        return engine::render::writeScreenshot(engine::Director::instance().runningScene(), w, h, file, also);
    };
    std::ostringstream trace, err;
    ASSERT_EQ(host::runSimulation(options, parsed.commands, entry, trace, err), 0) << err.str();

    const Picture frame(shot);
    ASSERT_EQ(frame.w, 768);
    ASSERT_EQ(frame.h, 1024);
    const Picture title(std::string(MATERNITY_PACK_DIR) + "/Crestvale.png");
    const Picture play(std::string(MATERNITY_PACK_DIR) + "/play-btn.png");
    ASSERT_GT(title.w, 0);
    ASSERT_GT(play.w, 0);
    EXPECT_GT(shownAt(frame, title, {380, 760}), 0.95);
    EXPECT_GT(shownAt(frame, play, {493, 358}), 0.95);
    // Where the play button waited for its cue it is gone.
    EXPECT_LT(shownAt(frame, play, {495, 150}), 0.5);
}

}  // namespace
}  // namespace render_test
