/*
 * Asks the given lookup for the locale variables and cuts the winning value down to its bare
 * language code, with "en" as the fallback.
 */
#include "desktop_language.h"

#include <string_view>

namespace host {

namespace {

// With no separator find_first_of gives npos, and substr then keeps the whole text.
std::string_view languageOf(std::string_view locale) { return locale.substr(0, locale.find_first_of("_.@")); }

// Compares after the cut, so "C.UTF-8" counts as C too.
bool isCLocale(std::string_view locale) {
    const std::string_view language = languageOf(locale);
    return language == "C" || language == "POSIX";
}

}  // namespace

std::string desktopLanguage(const std::function<const char*(const char*)>& environment) {
    const auto variable = [&](const char* name) -> std::string_view {
        const char* value = environment(name);
        return value ? value : "";
    };
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = variable(name); !locale.empty()) break;
    if (!locale.empty() && !isCLocale(locale)) {
        // The first entry of the list that names a language.
        std::string_view list = variable("LANGUAGE");
        // Empty entries are passed over: ":de_AT" first yields "", then "de".
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view entry = languageOf(list.substr(0, colon));
            if (!entry.empty()) return std::string(entry);
            list = colon == std::string_view::npos ? "" : list.substr(colon + 1);
        }
    }
    const std::string_view language = languageOf(locale);
    return language.empty() || isCLocale(locale) ? "en" : std::string(language);
}

}  // namespace host
