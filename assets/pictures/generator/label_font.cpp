#include "label_font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace pictures {
namespace {

cairo_user_data_key_t ft_face_key;

void release_ft_face(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

}  // namespace

LabelFont::LabelFont(const std::string& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    library_ = library;
    FT_Face ft_face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &ft_face) != 0) {
        FT_Done_FreeType(library);
        throw std::runtime_error("cannot load font " + path);
    }
    face_ = cairo_ft_font_face_create_for_ft_face(ft_face, 0);
    // cairo may keep the face in its caches after we drop our reference; it frees the FreeType
    // face itself when the last one goes.
    cairo_font_face_set_user_data(face_, &ft_face_key, ft_face, release_ft_face);
}

LabelFont::~LabelFont() {
    cairo_font_face_destroy(face_);
    cairo_debug_reset_static_data();
    FT_Done_FreeType(static_cast<FT_Library>(library_));
}

}  // namespace pictures
