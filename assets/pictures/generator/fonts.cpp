#include "fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <stdexcept>

namespace pictures {
namespace {

cairo_user_data_key_t ft_face_key;

void release_ft_face(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

}  // namespace

Font::Font(void* library, const std::string& path, int index) {
    FT_Face ft_face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(library), path.c_str(), index, &ft_face) != 0)
        throw std::runtime_error("cannot load font " + path);
    cairo_face_ = cairo_ft_font_face_create_for_ft_face(ft_face, 0);
    // cairo may keep the face in its caches after we drop our reference; it frees the FreeType
    // face itself when the last one goes.
    cairo_font_face_set_user_data(cairo_face_, &ft_face_key, ft_face, release_ft_face);

    // The shaper reads the file on its own rather than through the FreeType face, which cairo
    // uses from the painters' threads under its own lock.
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) throw std::runtime_error("cannot read font " + path);
    hb_face_t* face = hb_face_create(blob, unsigned(index));
    hb_blob_destroy(blob);
    units_per_em_ = hb_face_get_upem(face);
    shaper_ = hb_font_create(face);
    hb_face_destroy(face);
    hb_font_make_immutable(shaper_);
}

Font::~Font() {
    hb_font_destroy(shaper_);
    cairo_font_face_destroy(cairo_face_);
}

FontSet::FontSet(const std::string& default_path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    library_ = library;
    try {
        default_ = std::make_unique<Font>(library_, default_path, 0);
    } catch (...) {
        FT_Done_FreeType(library);
        throw;
    }
}

FontSet::~FontSet() {
    default_.reset();
    languages_.clear();
    // cairo's caches hold the faces until they are reset; only then may FreeType go.
    cairo_debug_reset_static_data();
    FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void FontSet::add_language(const std::string& language, const std::string& path_and_index) {
    const auto hash = path_and_index.rfind('#');
    const std::string path = hash == std::string::npos ? path_and_index : path_and_index.substr(0, hash);
    const int index = hash == std::string::npos ? 0 : std::stoi(path_and_index.substr(hash + 1));
    languages_[language] = std::make_unique<Font>(library_, path, index);
}

const Font& FontSet::for_language(const std::string& language) const {
    const auto found = languages_.find(language);
    return found == languages_.end() ? *default_ : *found->second;
}

}  // namespace pictures
