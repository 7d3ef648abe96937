#pragma once

#include <functional>
#include <string>

namespace host {

// The language the desktop asks for, as the C library picks the language of messages: the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty names the locale, and
// LANGUAGE, a list such as "fr:de", comes before it unless that locale is C (or POSIX). The
// code is the part before the territory, the codeset and the modifier ("pt" of
// "pt_BR.UTF-8@euro"); "en" when there is none.
std::string desktopLanguage(const std::function<const char*(const char*)>& environment);

}  // namespace host
