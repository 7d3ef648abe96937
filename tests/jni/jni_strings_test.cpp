#include <string>

#include <gtest/gtest.h>

#include "jni/jni_strings.h"

namespace {

using host::jni::utf16ToUtf8;
using host::jni::utf8ToUtf16;

TEST(JniStrings, TextCrossesIntoJavaAndBackUnchanged) {
    // Characters where JNI's modified UTF-8 differs from UTF-8 (NUL, outside the basic plane)
    // among ordinary ones.
    const std::string texts[] = {"",
                                 "Crestvale_level_1",
                                 "Fran\xC3\xA7"
                                 "ais",
                                 "\xE4\xB8\xAD\xE6\x96\x87",
                                 std::string("a\0b", 3),
                                 "\xF0\x9F\x91\xB6 baby"};
    for (const std::string& t : texts) EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(t)), t) << t;
    EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x91\xB6"), (std::u16string{0xD83D, 0xDC76}));
}

TEST(JniStrings, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"\xFF"
         "a",
         u"\uFFFDa"},                             // not a lead byte
        {"\xC3", u"\uFFFD"},                      // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a surrogate written out
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
