#pragma once

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "pixel_mix.h"
#if MATERNITY_AVX2
#include "pixel_combine_avx2.h"
#endif

namespace engine::render {

// x / 255, exact for x up to 255 * 255.
constexpr unsigned divide255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// One row of `from` onto `to` as SDL's software blitters do it. Its generic blitter, channel by
// channel: modulate, premultiply, blend; multiplying by 255 keeps a channel as it is, so one
// formula serves every modulation and coverage. A plain picture copied unscaled SDL blends
// with its pixel-alpha blitter instead (`byShift`), which divides by 256 and passes whole and
// clear texels through.
struct PixelCombine {
    Mix mode;
    unsigned modulation[4];  // red, green, blue, alpha: the pixel's bytes in memory
    bool plain;              // no modulation
    bool byShift;

    Pixel scalar(Pixel s, Pixel d) const {
        if (byShift) {
            const unsigned a = s >> 24;
            if (a == 0) return d;
            if (a == 255) return s;
            Pixel out = 0;
            for (int k = 0; k < 4; ++k)
                out |= std::min(255u,
                                ((s >> 8 * k & 255) * (k == 3 ? 255 : a) >> 8) + ((d >> 8 * k & 255) * (255 - a) >> 8))
                       << 8 * k;
            return out;
        }
        unsigned c[4], t[4];
        for (int k = 0; k < 4; ++k) c[k] = divide255((s >> 8 * k & 255) * modulation[k]), t[k] = d >> 8 * k & 255;
        const unsigned a = c[3];
        Pixel out = 0;
        for (int k = 0; k < 4; ++k) {
            unsigned v;
            if (mode == Mix::Replace) v = c[k];
            else if (k == 3) v = mode == Mix::Blend ? a + divide255(t[3] * (255 - a)) : t[3];
            else if (mode == Mix::Blend) v = divide255(c[k] * a) + divide255(t[k] * (255 - a));
            else v = std::min(255u, divide255(c[k] * a) + t[k]);
            out |= v << 8 * k;
        }
        return out;
    }

#if defined(__SSE2__)
    static __m128i divide255x8(__m128i x) {
        const __m128i one = _mm_set1_epi16(1);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    }
    static __m128i alphaOf(__m128i x) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }

    // Two pixels widened to 16 bits a channel.
    __m128i pair(__m128i s, __m128i d, __m128i mod, __m128i alphaLane) const {
        if (byShift) {
            const __m128i a = alphaOf(s), full = _mm_set1_epi16(255);
            const __m128i blended = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, _mm_or_si128(a, alphaLane)), 8),
                                                  _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
            const __m128i whole = _mm_cmpeq_epi16(a, full), clear = _mm_cmpeq_epi16(a, _mm_setzero_si128());
            return _mm_or_si128(_mm_or_si128(_mm_and_si128(whole, s), _mm_and_si128(clear, d)),
                                _mm_andnot_si128(_mm_or_si128(whole, clear), blended));
        }
        const __m128i c = divide255x8(_mm_mullo_epi16(s, mod));
        if (mode == Mix::Replace) return c;
        const __m128i a = alphaOf(c);
        // The alpha lane is kept, not premultiplied by itself.
        const __m128i premultiplied = divide255x8(_mm_mullo_epi16(c, _mm_or_si128(a, alphaLane)));
        if (mode == Mix::Blend)
            return _mm_add_epi16(premultiplied, divide255x8(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a))));
        const __m128i sum = _mm_add_epi16(_mm_andnot_si128(alphaLane, premultiplied), d);
        return _mm_or_si128(_mm_andnot_si128(alphaLane, sum), _mm_and_si128(alphaLane, d));
    }

    void row(Pixel* to, const Pixel* from, int n) const {
#if MATERNITY_AVX2
        const int done = combineRowAvx2(int(mode), modulation, plain, byShift, to, from, n);
        to += done, from += done, n -= done;
#endif
        const __m128i zero = _mm_setzero_si128();
        const __m128i mod =
            _mm_set_epi16(short(modulation[3]), short(modulation[2]), short(modulation[1]), short(modulation[0]),
                          short(modulation[3]), short(modulation[2]), short(modulation[1]), short(modulation[0]));
        const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
        int i = 0;
        // Runs of clear texels leave the target as it is, runs of whole ones of a plain
        // picture replace it: both formulas agree on them.
        const bool clearKeeps = mode != Mix::Replace, wholeReplaces = mode == Mix::Blend && plain;
        for (; i + 4 <= n; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            const __m128i coverage = _mm_srli_epi32(s, 24);
            if (clearKeeps && _mm_movemask_epi8(_mm_cmpeq_epi32(coverage, zero)) == 0xffff) continue;
            if (wholeReplaces && _mm_movemask_epi8(_mm_cmpeq_epi32(coverage, _mm_set1_epi32(255))) == 0xffff) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), s);
                continue;
            }
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
            const __m128i lo = pair(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, alphaLane);
            const __m128i hi = pair(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, alphaLane);
            // Sums of additive blending saturate at 255 here.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_packus_epi16(lo, hi));
        }
        for (; i < n; ++i) to[i] = scalar(from[i], to[i]);
    }
#else
    void row(Pixel* to, const Pixel* from, int n) const {
        for (int i = 0; i < n; ++i) to[i] = scalar(from[i], to[i]);
    }
#endif
};

}  // namespace engine::render
