/*
 * Saves a canvas to disk, picking the format from the path's ending. PNG goes straight through
 * cairo, while JPEG first has its pixels repacked as tight RGB rows; either way a failed write
 * throws a runtime_error.
 */
#include "picture_file.h"

#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace pictures {
namespace {

bool is_jpeg(const std::string& path) { return path.ends_with(".jpeg") || path.ends_with(".jpg"); }

void write_jpeg(const Canvas& canvas, const std::string& path) {
    cairo_surface_t* s = canvas.surface();
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    // Rows may be padded, so they are stepped by stride and not by w * 4.
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Premultiplied ARGB in native order: its colour channels are already "over black".
            std::uint32_t px = 0;
            std::memcpy(&px, data + y * stride + x * 4, 4);
            unsigned char* out = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            // Shifts pick the channels whatever the byte order: 0x80402010 gives 0x40, 0x20 and
            // 0x10, and the alpha 0x80 is dropped.
            out[0] = static_cast<unsigned char>(px >> 16);
            out[1] = static_cast<unsigned char>(px >> 8);
            out[2] = static_cast<unsigned char>(px);
        }
    }
    if (!stbi_write_jpg(path.c_str(), w, h, 3, rgb.data(), 90)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void write_picture(const Canvas& canvas, const std::string& path) {
    if (is_jpeg(path)) {
        write_jpeg(canvas, path);
        return;
    }
    if (cairo_surface_write_to_png(canvas.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace pictures
