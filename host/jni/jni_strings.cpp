/*
 * Converts between UTF-8 and Java's UTF-16 by way of single code points. Text bound for Java is
 * decoded by decodeUtf8 and split into surrogate pairs where needed; text from Java has its pairs
 * joined and goes through encodeUtf8. Bad input is replaced, so neither direction reports an
 * error.
 */
#include "jni/jni_strings.h"

#include <vector>

namespace host::jni {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at text[i], advancing i; kReplacement for a malformed sequence
// (which then consumes one byte).
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative in the comparisons
    // and shifts.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0, minimum = 0;
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80, and is rejected. A valid
    // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) length = 2, cp = lead & 0x1F, minimum = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, cp = lead & 0x0F, minimum = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, cp = lead & 0x07, minimum = 0x10000;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so that C3 41 gives U+FFFD and then a proper "A".
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return cp;
}

void encodeUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = decodeUtf8(text, i);
        if (cp < 0x10000) {
            out += char16_t(cp);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00.
            out += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        char32_t cp = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            // Skips the low half, which would otherwise be read again as a lone surrogate.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            cp = kReplacement;  // a lone surrogate
        }
        encodeUtf8(cp, out);
    }
    return out;
}

jstring newJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = utf8ToUtf16(text);
    // The length is passed explicitly, so a NUL inside the text does not end the string.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
}

std::optional<std::string> fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::u16string units(std::size_t(length), u'\0');
    // Copies the units, so there is no buffer to release; an empty string gives an empty text, not
    // nothing.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units);
}

}  // namespace host::jni
