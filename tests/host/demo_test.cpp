#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "command_line.h"
#include "game_entry.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The demo plays every built phase to its end and leaves a contact sheet that shows something.
TEST(Demo, PlaysEveryBuiltPhaseAndLeavesAContactSheet) {
    const TempDir temp;
    const fs::path out = temp / "demo";
    std::ostringstream summary, err;
    ASSERT_EQ(host::runCommandLine({"demo", "--out", out.string(), "--assets", MATERNITY_PACK_DIR}, host::gameEntry(),
                                   summary, err),
              0)
        << err.str() << summary.str();
    EXPECT_EQ(summary.str().find("NOT completed"), std::string::npos) << summary.str();

    int w = 0, h = 0, comp = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> sheet(
        stbi_load((out / "contact-sheet.png").string().c_str(), &w, &h, &comp, 4), stbi_image_free);
    ASSERT_TRUE(sheet) << "contact sheet missing";
    // Not blank: many distinct colours, not one backdrop.
    std::vector<unsigned> colours;
    for (int i = 0; i < w * h; i += 97) {
        const unsigned char* p = sheet.get() + std::size_t(i) * 4;
        colours.push_back(unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]);
    }
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    EXPECT_GT(colours.size(), 200u);
    EXPECT_TRUE(fs::exists(out / "summary.txt"));
}

}  // namespace
