// Every label the picture generator draws lies whole inside its picture, and a tool's label
// stays on the screen where the game shows the tool at work.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "canvas.h"
#include "fonts.h"
#include "manifest.h"
#include "painters.h"

namespace {

using pictures::Canvas;

std::vector<pictures::PictureEntry> manifest_pictures() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(MATERNITY_PICTURE_MANIFEST_DIR))
        if (entry.path().extension() == ".manifest") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return pictures::read_manifest_files(paths);
}

// The labels of every picture, painted as the generator paints them.
class Labels : public testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts_ = new pictures::FontSet(MATERNITY_LABEL_FONT);
        std::ifstream list(MATERNITY_LANGUAGE_FONT_LIST);
        for (std::string line; std::getline(list, line);) {
            const auto eq = line.find('=');
            if (eq != std::string::npos) fonts_->add_language(line.substr(0, eq), line.substr(eq + 1));
        }
        for (const auto& entry : manifest_pictures()) {
            Canvas canvas(entry.width, entry.height, *fonts_);
            pictures::find_painter(entry.shape)(canvas, entry);
            if (!canvas.label_boxes().empty()) boxes_[entry.file] = {entry.width, entry.height, canvas.label_boxes()};
        }
    }
    static void TearDownTestSuite() {
        boxes_.clear();
        delete fonts_;
    }

    struct Painted {
        int width, height;
        std::vector<Canvas::Box> labels;
    };
    static inline pictures::FontSet* fonts_ = nullptr;
    static inline std::map<std::string, Painted> boxes_;
};

TEST_F(Labels, EveryLabelLiesInsideItsPicture) {
    ASSERT_FALSE(boxes_.empty());
    for (const auto& [file, painted] : boxes_) {
        for (const Canvas::Box& b : painted.labels) {
            EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= painted.width && b.y1 <= painted.height)
                << file << " (" << painted.width << "x" << painted.height << "): label at " << b.x0 << ".." << b.x1
                << " x " << b.y0 << ".." << b.y1;
        }
    }
}

// In-use pictures wider than the screen leaves them at work: the picture's centre at the tool's
// working position, in design points (one pixel a point, y up).
struct AtWork {
    const char* picture;
    double x, y;
};

TEST_F(Labels, AToolsLabelStaysOnTheScreenAtWork) {
    for (const AtWork& tool : {AtWork{"Stethoscope_On_Use.png", 710, 515}}) {
        const auto it = boxes_.find(tool.picture);
        if (it == boxes_.end()) continue;  // drawn without a label
        const Painted& painted = it->second;
        for (const Canvas::Box& b : painted.labels) {
            const double left = tool.x - painted.width / 2.0 + b.x0, right = tool.x - painted.width / 2.0 + b.x1;
            const double top = tool.y + painted.height / 2.0 - b.y0, bottom = tool.y + painted.height / 2.0 - b.y1;
            EXPECT_TRUE(left >= 0 && right <= 768 && bottom >= 0 && top <= 1024)
                << tool.picture << ": label on the screen at " << left << ".." << right << " x " << bottom << ".."
                << top;
        }
    }
}

}  // namespace
