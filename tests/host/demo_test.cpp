#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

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

    // The run's last second traces nothing: the summary counts the frames the director ran, not
    // those up to the last traced event.
    const std::string text = summary.str();
    const auto at = text.find("frames simulated: ");
    ASSERT_NE(at, std::string::npos) << text;
    const long long frames = std::stoll(text.substr(at + 18));
    std::ifstream trace(out / "trace.jsonl");
    std::string line, last;
    while (std::getline(trace, line)) last = line;
    const double lastEvent = nlohmann::json::parse(last).at("t").get<double>();
    EXPECT_GT(double(frames) / 60.0, lastEvent + 0.5) << text;
}

}  // namespace
