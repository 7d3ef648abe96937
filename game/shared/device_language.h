#pragma once

#include <string>
#include <string_view>

namespace game {

// Position of the device's two-letter language code in the game's fixed list of 55 codes;
// a code not in the list (or an empty one) gives 13, the place of "en".
int deviceLanguageNumber(std::string_view code);

// The game's language index (0 Chinese .. 9 Hindi, 10 English and every other language)
// for a device language number.
int languageIndexForDeviceNumber(int number);

// The pack's folder of the voices that speak a language index, such as "voices/fr"; empty
// for English and every index that names no language of its own.
std::string voiceFolder(int languageIndex);

}  // namespace game
