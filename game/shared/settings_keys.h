/*
 * Gives names to settings keys, each constant's text being the same as its own name; values saved
 * under a key are lost to the game if its text changes.
 */
#pragma once

namespace game::keys {

inline constexpr const char* IsLocalAppLanguage = "IsLocalAppLanguage";
inline constexpr const char* MyMultiLanguageID = "MyMultiLanguageID";
// The demo's trace reader matches this text as a literal, so the two must change together.
inline constexpr const char* Completlevel = "Completlevel";
inline constexpr const char* Scale_Ratio = "Scale_Ratio";
inline constexpr const char* Ad_Gravity_Bottom = "Ad_Gravity_Bottom";
inline constexpr const char* isAdColonyAdAvailable = "isAdColonyAdAvailable";

}  // namespace game::keys
