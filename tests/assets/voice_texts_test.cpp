/*
 * Loads the voices listed in the sound manifest and checks the text of each version against the
 * Unicode ranges its language may use. Lines are split at bars into fields, and indented lines
 * attach to the voice entry above them. Texts are then decoded from UTF-8, and letters outside the
 * allowed ranges are gathered into a string, so an empty string means a pass. A second test runs
 * the range check on fixed samples, so that a check which accepts everything cannot go unnoticed.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// Every voice of the sound manifest speaks all eleven languages, each in its own script: a
// version pasted into the wrong language, left in English or written in a script the speech
// engine cannot read is caught here, before anyone has to listen.
namespace {

struct Voice {
    std::string file, english;
    std::map<std::string, std::vector<std::string>> versions;  // code -> the fields after it
};

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    const auto b = s.find_last_not_of(' ');
    // A text of spaces only has no first position, and substr would throw on it, hence the empty
    // result.
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto bar = line.find('|', start);
        // At the last field bar is npos and the count runs past the end, which substr cuts off. A
        // line without a bar still gives one field, so f[0] exists for every caller.
        out.push_back(trim(line.substr(start, bar - start)));
        if (bar == std::string::npos) return out;
        start = bar + 1;
    }
}

std::vector<Voice> voices() {
    std::ifstream in(MATERNITY_SOUND_MANIFEST);
    std::vector<Voice> out;
    bool inVoice = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = fields(line);
        if (line[0] == ' ') {
            // A code repeated under one voice replaces the earlier version.
            if (inVoice) out.back().versions[f[0]] = {f.begin() + 1, f.end()};
            continue;
        }
        // Any other unindented entry clears the flag, so its indented lines are not added to the
        // voice before it.
        inVoice = f.size() == 3 && f[1] == "voice";
        if (inVoice) out.push_back({f[0], f[2], {}});
    }
    return out;
}

// The code points of a UTF-8 text.
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Keeps the lead byte's payload bits. For E3 81 B0, n is 3 and the mask 0x0F leaves 3; the
        // two following bytes make it 0xC1, then 0x3070.
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += std::size_t(n);
    }
    return out;
}

struct Range {
    char32_t first, last;
};

// Spaces, punctuation and digits are anyone's: only letters belong to a script.
bool isNeutral(char32_t c) {
    // Setting bit 0x20 folds capitals onto small letters, so one range test covers both.
    if (c < 0x80) return !((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    const Range kPunctuation[] = {{0x00A0, 0x00BF}, {0x2000, 0x206F}, {0x3000, 0x303F}, {0xFF00, 0xFF20}};
    for (const Range& r : kPunctuation)
        if (c >= r.first && c <= r.last) return true;
    return c == 0x0964 || c == 0x060C || c == 0x061F;
}

std::string lettersOutside(const std::string& text, const std::vector<Range>& script) {
    std::string out;
    for (char32_t c : codePoints(text)) {
        if (isNeutral(c)) continue;
        bool in = false;
        for (const Range& r : script) in = in || (c >= r.first && c <= r.last);
        if (!in) out += " U+" + std::to_string(unsigned(c));
    }
    return out;
}

const std::vector<Range> kHan = {{0x4E00, 0x9FFF}, {0x3400, 0x4DBF}};
const std::vector<Range> kKana = {{0x3040, 0x309F}, {0x30A0, 0x30FF}};
const std::vector<Range> kHangul = {{0xAC00, 0xD7AF}, {0x1100, 0x11FF}, {0x3130, 0x318F}};
const std::vector<Range> kCyrillic = {{0x0400, 0x04FF}};
const std::vector<Range> kArabic = {{0x0600, 0x06FF}};
const std::vector<Range> kDevanagari = {{0x0900, 0x097F}};
// Latin letters with the accents French, German, Spanish and Dutch write.
const std::vector<Range> kLatin = {{'A', 'Z'}, {'a', 'z'}, {0x00C0, 0x024F}};

const std::map<std::string, const std::vector<Range>*> kScripts = {
    {"ko", &kHangul}, {"ja", &kKana},  {"ru", &kCyrillic}, {"ar", &kArabic}, {"hi", &kDevanagari},
    {"fr", &kLatin},  {"de", &kLatin}, {"es", &kLatin},    {"nl", &kLatin},
};

TEST(VoiceTexts, EveryVoiceHasAllElevenLanguagesEachInItsScript) {
    const std::vector<Voice> all = voices();
    // Also fails when the manifest cannot be opened, since the loop below would then check
    // nothing.
    ASSERT_EQ(all.size(), 27u);
    for (const Voice& v : all) {
        SCOPED_TRACE(v.file);
        // Nine codes from kScripts plus zh; English stands on the voice's own line.
        ASSERT_EQ(v.versions.size(), 10u);
        for (const auto& [code, script] : kScripts) {
            ASSERT_EQ(v.versions.count(code), 1u) << code;
            const std::vector<std::string>& f = v.versions.at(code);
            ASSERT_EQ(f.size(), 1u) << code;
            EXPECT_EQ(lettersOutside(f[0], *script), "") << code << ": " << f[0];
            // English passes the Latin range check, so only this comparison catches it left in
            // French, German, Spanish or Dutch.
            EXPECT_NE(f[0], v.english) << code;
        }
        // Chinese: the Han text, then the pinyin with a tone number on every syllable.
        ASSERT_EQ(v.versions.count("zh"), 1u);
        const std::vector<std::string>& zh = v.versions.at("zh");
        ASSERT_EQ(zh.size(), 2u);
        EXPECT_EQ(lettersOutside(zh[0], kHan), "") << zh[0];
        // Runs one step past the end to close the last syllable: "ni3 hao3" gives "ni3" at i = 3
        // and "hao3" at i = 8.
        for (std::size_t i = 0, start = 0; i <= zh[1].size(); ++i) {
            if (i < zh[1].size() && std::isalnum(static_cast<unsigned char>(zh[1][i]))) continue;
            if (i > start) {
                const std::string syllable = zh[1].substr(start, i - start);
                EXPECT_TRUE(syllable.back() >= '1' && syllable.back() <= '5') << syllable << " in " << zh[1];
                EXPECT_EQ(lettersOutside(syllable, kLatin), "") << syllable;
            }
            start = i + 1;
        }
    }
}

TEST(VoiceTexts, TheScriptCheckTellsTheScriptsApart) {
    EXPECT_EQ(lettersOutside("ばいきんを やっつけよう！", kKana), "");
    EXPECT_NE(lettersOutside("健診に きました。", kKana), "") << "kanji are not kana";
    EXPECT_NE(lettersOutside("Где ты?", kLatin), "");
    EXPECT_NE(lettersOutside("Wo bist du?", kCyrillic), "");
    EXPECT_EQ(lettersOutside("¡Ay! ¡Me duele!", kLatin), "");
}

}  // namespace
