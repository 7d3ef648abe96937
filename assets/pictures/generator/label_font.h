#pragma once

// The one font of every label, loaded straight from its file so that the pictures do not depend
// on what a font lookup would find on the machine.

#include <cairo.h>

#include <string>

namespace pictures {

class LabelFont {
public:
    explicit LabelFont(const std::string& path);
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    cairo_font_face_t* face() const { return face_; }

private:
    void* library_ = nullptr;  // FT_Library, kept opaque to spare the painters FreeType's headers
    cairo_font_face_t* face_ = nullptr;
};

}  // namespace pictures
