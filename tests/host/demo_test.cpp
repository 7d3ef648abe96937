/*
 * Runs the demo subcommand in-process against the asset pack, then reads back what it left on
 * disk: the contact sheet, the summary and the trace with one JSON event per line. The checks
 * compare these with each other, such as the summary's frame count with the time of the last
 * traced event. The last test calls the contact sheet writer directly with small single-colour
 * pictures, so that exact pixels can be predicted.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "command_line.h"
#include "demo/contact_sheet.h"
#include "engine/render/png.h"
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
    // The final argument makes stb_image deliver four channels whatever the file holds, so the
    // pixel steps of 4 below do not depend on comp. The pixels must be released with
    // stbi_image_free, hence the custom deleter.
    std::unique_ptr<unsigned char, void (*)(void*)> sheet(
        stbi_load((out / "contact-sheet.png").string().c_str(), &w, &h, &comp, 4), stbi_image_free);
    ASSERT_TRUE(sheet) << "contact sheet missing";
    // Not blank: many distinct colours, not one backdrop.
    std::vector<unsigned> colours;
    // Samples every 97th pixel in row order, which is enough to count colours without collecting
    // the whole sheet.
    for (int i = 0; i < w * h; i += 97) {
        const unsigned char* p = sheet.get() + std::size_t(i) * 4;
        colours.push_back(unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]);
    }
    // unique only drops equal neighbours, so the colours must be sorted first for the size to be
    // the number of distinct ones.
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    EXPECT_GT(colours.size(), 200u);
    EXPECT_TRUE(fs::exists(out / "summary.txt"));

    // The run's last second traces nothing: the summary counts the frames the director ran, not
    // those up to the last traced event.
    const std::string text = summary.str();
    const auto at = text.find("frames simulated: ");
    ASSERT_NE(at, std::string::npos) << text;
    // 18 is the length of the label searched for above, so parsing starts at the first digit;
    // stoll stops at the first character after the number.
    const long long frames = std::stoll(text.substr(at + 18));
    std::ifstream trace(out / "trace.jsonl");
    std::string line, last;
    while (std::getline(trace, line)) last = line;
    const double lastEvent = nlohmann::json::parse(last).at("t").get<double>();
    // Frames become seconds at 60 per second: with 6000 frames, 100 s, the last event must come
    // before 99.5 s.
    EXPECT_GT(double(frames) / 60.0, lastEvent + 0.5) << text;
}

// The demo's device language speaks the prompts, and the summary names the voices it heard:
// Japanese for `--lang ja`, the files as named for the default English.
TEST(Demo, SpeaksTheDeviceLanguageAndSaysWhichVoiceSetItUsed) {
    const TempDir temp;
    for (const auto& [lang, voiceSet] : {std::pair{"ja", "voices/ja"}, {"en", "English (the files as named)"}}) {
        const fs::path out = temp / lang;
        std::ostringstream summary, err;
        ASSERT_EQ(host::runCommandLine({"demo", "--lang", lang, "--out", out.string(), "--assets", MATERNITY_PACK_DIR},
                                       host::gameEntry(), summary, err),
                  0)
            << err.str() << summary.str();
        // The closing newline pins the end of the name, so a longer voice set name that merely
        // starts the same way does not match.
        EXPECT_NE(summary.str().find(std::string("  voice set: ") + voiceSet + "\n"), std::string::npos)
            << summary.str();
        std::ifstream trace(out / "trace.jsonl");
        int voices = 0;
        for (std::string line; std::getline(trace, line);) {
            const auto e = nlohmann::json::parse(line);
            // Only events with a played field count as voices. An English run should have none, so
            // the Japanese path expected here applies to the ja run alone.
            if (e.contains("played")) {
                ++voices;
                EXPECT_EQ(e["played"], "voices/ja/" + e["file"].get<std::string>());
            }
        }
        // lang is a plain character pointer; wrapping it in a string compares the text and not the
        // addresses.
        if (std::string(lang) == "ja") EXPECT_GT(voices, 20);
        else EXPECT_EQ(voices, 0);
    }
}

// Three pictures in two columns: thumbnails row by row, 8-pixel gaps, the empty cell and the
// gaps in the backdrop grey.
TEST(Demo, ContactSheetLaysThumbnailsOutInRows) {
    const TempDir temp;
    std::vector<std::string> pictures;
    for (unsigned char c : {0, 1, 2}) {
        std::vector<unsigned char> rgba(8 * 8 * 4, 0);
        // c picks the channel set to 255 beside alpha, so the pictures are opaque red, green and
        // blue in that order. A single flat colour also survives the scaling from 8x8 to 4x4
        // unchanged.
        for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i + c] = rgba[i + 3] = 255;
        pictures.push_back((temp / ("p" + std::to_string(c) + ".png")).string());
        ASSERT_TRUE(engine::render::writePng(pictures.back(), 8, 8, rgba.data(), 8 * 4));
    }
    const std::string out = (temp / "sheet.png").string();
    ASSERT_TRUE(host::writeContactSheet(pictures, out, 2, 4, 4));

    int w = 0, h = 0, comp = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> sheet(stbi_load(out.c_str(), &w, &h, &comp, 4), stbi_image_free);
    ASSERT_TRUE(sheet);
    // Two 4-pixel cells and three 8-pixel gaps, counting both outer edges, make 32. Cells
    // therefore start at 8 and at 8 + 4 + 8 = 20, in both directions.
    ASSERT_EQ(w, 2 * 4 + 3 * 8);
    ASSERT_EQ(h, 2 * 4 + 3 * 8);
    const auto rgb = [&](int x, int y) {
        const unsigned char* p = sheet.get() + (std::size_t(y) * w + x) * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const std::array<int, 3> red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, grey{40, 40, 40};
    // Opposite corners of each thumbnail are probed, 8 and 11 or 20 and 23, so a shift by one
    // pixel shows. The grey points are the empty fourth cell, the sheet's two outer corners and
    // the crossing of the inner gaps.
    for (auto [x, y, colour] : {std::tuple{8, 8, red},
                                {11, 11, red},
                                {20, 8, green},
                                {23, 11, green},
                                {8, 20, blue},
                                {11, 23, blue},
                                {20, 20, grey},
                                {0, 0, grey},
                                {14, 14, grey},
                                {31, 31, grey}}) {
        EXPECT_EQ(rgb(x, y), colour) << x << "," << y;
    }

    // Writes to the path that already holds the good sheet from above, so the next check also
    // requires that a failed call leaves no earlier sheet behind.
    EXPECT_FALSE(host::writeContactSheet({pictures[0], (temp / "missing.png").string()}, out));
    EXPECT_FALSE(fs::exists(out)) << "no half-written sheet is left";
}

}  // namespace
