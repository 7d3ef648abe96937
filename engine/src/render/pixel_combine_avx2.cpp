/*
 * Combines a row of source pixels onto target pixels in blocks of eight, each skipped, copied or
 * computed. Computing widens the bytes to 16 bits, runs the two halves through one shared formula
 * and packs them back. The pixels after the returned count are untouched, so the caller must
 * finish them.
 */
#include "pixel_combine_avx2.h"

#include "pixel_mix.h"

#include <immintrin.h>

namespace engine::render {

namespace {

bool avx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// For 255 * 128 = 32640: 32641 + 127 = 32768, shifted gives 128. The largest product, 65025,
// reaches 65280, which still fits 16 unsigned bits; hence the logical shifts.
[[gnu::always_inline]] inline __m256i divide255(__m256i x) {
    const __m256i one = _mm256_set1_epi16(1);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, one), _mm256_srli_epi16(x, 8)), 8);
}

[[gnu::always_inline]] inline __m256i alphaOf(__m256i x) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// The same arithmetic as PixelCombine::pair, four pixels widened to 16 bits a channel.
[[gnu::always_inline]] inline __m256i quad(int mode, bool byShift, __m256i s, __m256i d, __m256i mod,
                                           __m256i alphaLane) {
    if (byShift) {
        const __m256i a = alphaOf(s), full = _mm256_set1_epi16(255);
        const __m256i blended =
            _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, _mm256_or_si256(a, alphaLane)), 8),
                             _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, a)), 8));
        // Dividing by 256 would darken even untouched values: 255 * 255 >> 8 is 254. The masks
        // therefore take whole texels from s and clear ones from d unchanged.
        const __m256i whole = _mm256_cmpeq_epi16(a, full), clear = _mm256_cmpeq_epi16(a, _mm256_setzero_si256());
        return _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(whole, s), _mm256_and_si256(clear, d)),
                               _mm256_andnot_si256(_mm256_or_si256(whole, clear), blended));
    }
    const __m256i c = divide255(_mm256_mullo_epi16(s, mod));
    if (mode == int(Mix::Replace)) return c;
    const __m256i a = alphaOf(c);
    const __m256i premultiplied = divide255(_mm256_mullo_epi16(c, _mm256_or_si256(a, alphaLane)));
    if (mode == int(Mix::Blend))
        return _mm256_add_epi16(premultiplied,
                                divide255(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a))));
    // The source's alpha lane is zeroed and the target's own alpha put back, so adding light never
    // changes coverage. Colour sums may reach 510 here.
    const __m256i sum = _mm256_add_epi16(_mm256_andnot_si256(alphaLane, premultiplied), d);
    return _mm256_or_si256(_mm256_andnot_si256(alphaLane, sum), _mm256_and_si256(alphaLane, d));
}

}  // namespace

int combineRowAvx2(int mode, const unsigned* modulation, bool plain, bool byShift, std::uint32_t* to,
                   const std::uint32_t* from, int n) {
    if (!avx2()) return 0;
    const __m256i zero = _mm256_setzero_si256();
    const short b = short(modulation[0]), g = short(modulation[1]), r = short(modulation[2]), a = short(modulation[3]);
    // Arguments run from the highest lane down, so modulation[0] multiplies each pixel's lowest
    // byte.
    const __m256i mod = _mm256_set_epi16(a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
    const __m256i alphaLane = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const bool clearKeeps = mode != int(Mix::Replace), wholeReplaces = mode == int(Mix::Blend) && plain;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i coverage = _mm256_srli_epi32(s, 24);
        // -1 means all 32 bytes matched; a single differing pixel sends the whole block through
        // the arithmetic.
        if (clearKeeps && _mm256_movemask_epi8(_mm256_cmpeq_epi32(coverage, zero)) == -1) continue;
        if (wholeReplaces && _mm256_movemask_epi8(_mm256_cmpeq_epi32(coverage, _mm256_set1_epi32(255))) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
        // Unpacking and packing both work within each 128-bit half, so the order holds.
        const __m256i lo =
            quad(mode, byShift, _mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod, alphaLane);
        const __m256i hi =
            quad(mode, byShift, _mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod, alphaLane);
        // Packing clamps to 255, so an additive 200 + 100 is stored as 255 instead of wrapping to
        // 44.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

}  // namespace engine::render
