#pragma once

// Picture manifests: one entry per picture (or per frame series), read into the list of
// pictures the generator draws.
//
//   colour NAME #rrggbb[aa]
//   picture "FILE" WxH SHAPE [key=value ...]
//   repeat VAR v1 v2 ... / end      (lines in between are read once per value, ${VAR} replaced)
//
// A FILE containing %d is a frame series and needs frames=LIST (items n, a-b or a-b/step,
// separated by commas). Values are plain words, "quoted text", @colour references, per-frame
// lists a|b|c (one item per frame) or ramps a..b (numbers spread evenly over the frames).

#include <istream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pictures {

struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Rgba&) const = default;
};

// One picture to draw, with every value already resolved for its frame.
struct PictureEntry {
    std::string file;
    int width = 0;
    int height = 0;
    std::string shape;
    int frame = 0;        // the series number of this frame; 0 for a single picture
    int frame_index = 0;  // position in the series, from 0
    int frame_count = 1;
    std::map<std::string, std::string> params;
    std::string origin;  // "manifest:line", for messages

    // Position in the series from 0 to 1 (0 for a single picture).
    double progress() const { return frame_count > 1 ? double(frame_index) / (frame_count - 1) : 0.0; }

    bool has(const std::string& key) const { return params.contains(key); }
    std::string text(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    Rgba colour(const std::string& key, Rgba fallback) const;
    // "x,y"
    std::pair<double, double> point(const std::string& key, std::pair<double, double> fallback) const;
};

Rgba parse_colour(const std::string& text);
std::vector<int> parse_frames(const std::string& text);

// Reads one manifest. Colours defined in it are added to `palette`, which the caller may share
// between manifests read one after another.
std::vector<PictureEntry> read_manifest(std::istream& in, const std::string& source,
                                        std::map<std::string, std::string>& palette);

// Reads the files with one palette that holds the colours of all of them; a file name drawn twice
// is an error.
std::vector<PictureEntry> read_manifest_files(const std::vector<std::string>& paths);

}  // namespace pictures
