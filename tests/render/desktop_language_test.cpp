/*
 * Runs the language lookup over a table of made-up environments and compares the code it picks for
 * each. Every row's map is wrapped in a getenv-like function and handed to the lookup, so the
 * process's own environment plays no part.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "window/desktop_language.h"

namespace {

TEST(DesktopLanguage, ReadsTheEnvironmentInThePosixOrder) {
    // Take LANGUAGE=":ru_RU:fr" with a German LANG: the empty first entry is passed over and ru_RU
    // loses its territory, giving "ru". LANGUAGE counts only beside a real locale, so with
    // LANG=C.UTF-8 the answer is "en".
    const struct {
        const char* name;
        std::map<std::string, std::string> environment;
        const char* language;
    } cases[] = {
        {"nothing set", {}, "en"},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"LC_ALL before LANG", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "ja"},
        {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "ko_KR"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ko"},
        {"an empty variable is not set", {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "nl_NL"}}, "nl"},
        {"LANGUAGE before them all", {{"LANGUAGE", "es:fr"}, {"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "es"},
        {"LANGUAGE's first entry that names one", {{"LANGUAGE", ":ru_RU:fr"}, {"LANG", "de_DE.UTF-8"}}, "ru"},
        {"an empty LANGUAGE is not set", {{"LANGUAGE", ""}, {"LANG", "zh_CN.UTF-8"}}, "zh"},
        {"LANGUAGE is ignored in the C locale", {{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, "en"},
        {"LANGUAGE is ignored without a locale", {{"LANGUAGE", "fr"}}, "en"},
        {"the POSIX locale", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {"a modifier without a territory", {{"LANG", "ar@latin"}}, "ar"},
        {"a three-letter code stays whole", {{"LANG", "fil_PH.UTF-8"}}, "fil"},
    };
    for (const auto& c : cases) {
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            // Null means unset, while an empty value comes back as "". The pointer leads into the
            // row's map, which outlives the call.
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(host::desktopLanguage(lookup), c.language) << c.name;
    }
}

}  // namespace
