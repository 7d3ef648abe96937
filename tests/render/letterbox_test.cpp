#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "window/letterbox.h"

namespace render_test {
namespace {

TEST(Letterbox, TheWholeDesignCentredOrStretched) {
    struct Case {
        float w, h;
        bool stretch;
        SDL_Rect expected;
    };
    const Case cases[] = {
        {768, 1024, false, {0, 0, 768, 1024}},  // the design's own shape fills the window
        {384, 512, false, {0, 0, 384, 512}},    {1000, 600, false, {275, 0, 450, 600}},  // wide: bars left and right
        {600, 1000, false, {0, 100, 600, 800}},                                          // tall: bars above and below
        {1001, 601, false, {275, 0, 451, 601}},  // odd pixels round, never past the window
        {1000, 600, true, {0, 0, 1000, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)) + (c.stretch ? " stretched" : ""));
        const SDL_Rect r = host::letterbox({c.w, c.h}, {768, 1024}, c.stretch);
        EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}),
                  (std::vector<int>{c.expected.x, c.expected.y, c.expected.w, c.expected.h}));
    }
}

}  // namespace
}  // namespace render_test
