#include "surface_copy.h"

#include <cstring>

#include "pixel_combine.h"

namespace engine::render {

namespace {

// SDL's nearest texel for target pixel i of n drawn from a span of `span` texels: 16.16 fixed
// point, stepping from the middle of the first pixel.
int nearest(int i, int span, int n) {
    const std::int64_t step = (std::int64_t(span) << 16) / n;
    return int((i * step + step / 2) >> 16);
}

}  // namespace

void SurfaceCopy::draw(const PixelRows& target, const PixelRows& source, const AxisAlignedCopy& copy, Mix mode,
                       Color4B modulation) {
    // SDL keeps the part of the source rectangle inside the picture, destination unchanged.
    const auto inPicture = intersect(copy.source, {0, 0, source.width, source.height});
    if (!inPicture) return;
    const PixelRect src = *inPicture;
    const PixelRect dst{int(copy.destination.origin.x), int(copy.destination.origin.y),
                        int(copy.destination.size.width), int(copy.destination.size.height)};
    const auto onTarget = intersect(dst, {0, 0, target.width, target.height});
    if (!onTarget) return;
    const PixelRect drawn = *onTarget;

    const bool flipX = copy.flipX, flipY = copy.flipY;
    // A row read straight from the picture unless stretched or mirrored.
    const bool gathered = flipX || src.w != dst.w;
    if (gathered) {
        columns_.resize(std::size_t(drawn.w));
        line_.resize(std::size_t(drawn.w));
        for (int x = drawn.x; x < drawn.x + drawn.w; ++x) {
            int i = x - dst.x;
            if (flipX) i = dst.w - 1 - i;
            columns_[std::size_t(x - drawn.x)] = src.x + nearest(i, src.w, dst.w);
        }
    }
    const bool plain = modulation.r == 255 && modulation.g == 255 && modulation.b == 255 && modulation.a == 255;
    // SDL stretches inside the target in one pass; crossing its edge, or mirrored, it
    // stretches into a scratch picture first, which it then copies unscaled.
    const bool inside = drawn.w == dst.w && drawn.h == dst.h;
    const bool stretchedInPlace = (src.w != dst.w || src.h != dst.h) && inside && !flipX && !flipY;
    const bool byShift = mode == Mix::Blend && plain && !stretchedInPlace;
    const PixelCombine combine{mode, {modulation.r, modulation.g, modulation.b, modulation.a}, plain, byShift};
    const bool plainCopy = mode == Mix::Replace && plain;
    const Pixel* gatheredRow = nullptr;
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        int j = y - dst.y;
        if (flipY) j = dst.h - 1 - j;
        const Pixel* picture = source.pixels + std::size_t(src.y + nearest(j, src.h, dst.h)) * source.pitch;
        const Pixel* from = picture + src.x + (drawn.x - dst.x);
        if (gathered) {
            // An enlarged picture repeats its rows: the texels read for one serve the next.
            if (picture != gatheredRow) {
                for (std::size_t i = 0; i < columns_.size(); ++i) line_[i] = picture[columns_[i]];
                gatheredRow = picture;
            }
            from = line_.data();
        }
        Pixel* to = target.pixels + std::size_t(y) * target.pitch + drawn.x;
        if (plainCopy) std::memcpy(to, from, std::size_t(drawn.w) * sizeof(Pixel));
        else combine.row(to, from, drawn.w);
    }
}

}  // namespace engine::render
