#pragma once

// The fonts of the labels, each loaded straight from its file so that the pictures do not depend
// on what a font lookup would find on the machine. A label names its language when it is drawn
// in a script of its own (a language's name on its button); every other label uses the default
// font.

#include <cairo.h>

#include <map>
#include <memory>
#include <string>

struct hb_font_t;

namespace pictures {

class Font {
public:
    // `library` is the set's FT_Library; `index` picks a face of a collection (.ttc).
    Font(void* library, const std::string& path, int index);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    cairo_font_face_t* cairo_face() const { return cairo_face_; }
    hb_font_t* shaper() const { return shaper_; }
    // Font units per em: the shaper's positions are in these.
    unsigned units_per_em() const { return units_per_em_; }

private:
    cairo_font_face_t* cairo_face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    unsigned units_per_em_ = 1000;
};

class FontSet {
public:
    explicit FontSet(const std::string& default_path);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // "PATH" or "PATH#INDEX" for a face of a collection.
    void add_language(const std::string& language, const std::string& path_and_index);
    // The language's own font; the default one for "" and any language without one.
    const Font& for_language(const std::string& language) const;

private:
    void* library_ = nullptr;  // FT_Library, kept opaque to spare the painters FreeType's headers
    std::unique_ptr<Font> default_;
    std::map<std::string, std::unique_ptr<Font>> languages_;
};

}  // namespace pictures
