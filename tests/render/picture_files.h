#pragma once

#include <filesystem>
#include <string>

#include "engine/render/quad.h"

namespace render_test {

using engine::render::Color4B;

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kBlack{0, 0, 0, 255};

// A fresh directory of test pictures, removed with the object; the engine's asset root.
class PictureFiles {
public:
    PictureFiles();
    ~PictureFiles();
    const std::string& dir() const { return dir_; }

    // One colour.
    void solid(const std::string& name, int w, int h, Color4B c);
    // Left half one colour, right half another.
    void halves(const std::string& name, int w, int h, Color4B left, Color4B right);
    // Quadrants: top left, top right, bottom left, bottom right.
    void quadrants(const std::string& name, int size, Color4B tl, Color4B tr, Color4B bl, Color4B br);

private:
    std::string dir_;
};

}  // namespace render_test
