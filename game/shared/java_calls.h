#pragma once

#include <string>

// Calls into the Java side of the app. Fire-and-forget: a missing method is skipped.
namespace game {

struct demoClass {
    static void getInstance();
    static void KivPromotion_ShowMoreButton();
    static void KivPromotion_HideMoreButton();
    static void KivPromotion_ShowHomeScreenPopup(bool showing);
    static void ShowFullScreenAd();
    static void My_LanguageCodeIs(int language);
    // Applies the banner squeeze to the running scene.
    static void ScaleMyView_Global();
};

struct GoogleAnalytics {
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};

// The analytics screen name of a screen class.
std::string screenName(const std::string& className);
// Reports a screen's analytics view.
void sendScreenView(const std::string& className);

// Our Java classes.
namespace java {
inline constexpr const char* kActivity = "com/crestvale/maternity/MaternityActivity";
inline constexpr const char* kEngineActivity = "com/crestvale/engine/EngineActivity";
inline constexpr const char* kAnalytics = "com/crestvale/maternity/Analytics";
inline constexpr const char* kNoArgs = "()V";
inline constexpr const char* kStringArg = "(Ljava/lang/String;)V";
}  // namespace java

// The native methods of the Java side's bridge class.
void registerNativeMethods();

}  // namespace game
