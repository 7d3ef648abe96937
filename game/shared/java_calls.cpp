/*
 * Carries calls both ways between the game and Java. Outgoing calls go through one bridge as
 * static void methods, with class names and signatures from the java namespace; incoming ones are
 * handlers stored by name in registerNativeMethods. Handlers that change the ad flag flush the
 * settings at once, so the change does not wait for a later save.
 */
#include "game/shared/java_calls.h"

#include "engine/director.h"
#include "game/shared/banner_squeeze.h"
#include "game/shared/log_tag.h"
#include "game/shared/settings_keys.h"
#include "game/toolkit/services.h"

namespace game {

namespace {

engine::JavaBridge& bridge() { return director().java(); }

// The activity's promotion methods take nothing and hand back the activity, which is ignored.
const std::string& activityGetterSignature() {
    // JNI signatures include the return type, so these methods need the class path between "()L"
    // and ";" rather than kNoArgs. The string is built on the first call and reused.
    static const std::string sig = std::string("()L") + java::kActivity + ";";
    return sig;
}

void callActivity(const char* method) { bridge().callStaticVoid(java::kActivity, method, activityGetterSignature()); }

void callAnalytics(const char* method, const std::string& arg) {
    // Only the analytics calls look at the bridge's result; a false one leaves a warning with the
    // method name, and the game carries on.
    if (!bridge().callStaticVoid(java::kAnalytics, method, java::kStringArg, arg))
        director().warn("GoogleAnalyticsJni", std::string("Failed to find static method of ") + method);
}

}  // namespace

void demoClass::getInstance() { callActivity("getInstance"); }
void demoClass::KivPromotion_ShowMoreButton() { callActivity("showMore"); }
void demoClass::KivPromotion_HideMoreButton() { callActivity("hideMore"); }
void demoClass::KivPromotion_ShowHomeScreenPopup(bool showing) {
    callActivity(showing ? "mainScreenTrue" : "mainScreenFalse");
}
void demoClass::ShowFullScreenAd() {
    bridge().callStaticVoid(java::kEngineActivity, "showInterstitialAd", java::kNoArgs);
}
// The number travels as decimal text, since the Java method is called with a single string
// argument: 3 is sent as "3".
void demoClass::My_LanguageCodeIs(int language) {
    bridge().callStaticVoid(java::kActivity, "call_multilang", java::kStringArg, std::to_string(language));
}

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) { callAnalytics("setTrackerWithTrackingId", id); }
void GoogleAnalytics::sendScreen(const std::string& name) { callAnalytics("sendScreen", name); }

std::string screenName(const std::string& className) { return "Crestvale_" + className; }

// The class name gets its prefix here, so callers pass it bare; passing the result of screenName
// would prefix it twice.
void sendScreenView(const std::string& className) { GoogleAnalytics::sendScreen(screenName(className)); }

void registerNativeMethods() {
    engine::JavaBridge& b = bridge();
    // The optional is passed on unchanged, so an absent text reaches ScaleMyView, which logs and
    // ignores it.
    b.registerNative("ScaleMyView", [](const std::optional<std::string>& text) { ScaleMyView(text); });
    b.registerNative("isAdColonyAdAvailable", [](const std::optional<std::string>&) {
        engine::Director& d = director();
        d.messageBox("AdColony ad Available", "AdColony ad Available");
        d.settings().setBool(keys::isAdColonyAdAvailable, true);
        d.settings().flush();
    });
    // Clears the same flag that isAdColonyAdAvailable sets, so the saved value follows whichever
    // of the two calls came last.
    b.registerNative("AdColonyVideoShown", [](const std::optional<std::string>&) {
        engine::Director& d = director();
        d.messageBox("AdColony Video Compelte", "AdColony Video Compelte");
        d.settings().setBool(keys::isAdColonyAdAvailable, false);
        d.settings().flush();
    });
    b.registerNative("saveShareCallback",
                     [](const std::optional<std::string>&) { director().log(kLogTag, "Sharing Done"); });
}

}  // namespace game
