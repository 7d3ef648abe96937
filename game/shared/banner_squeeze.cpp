/*
 * Turns a percentage that arrives as text into a vertical scale of the running scene. The text is
 * parsed and range-checked first; an accepted number goes into gameState.ScalePixels, and
 * ScaleMyView_Global takes it from there, so it must be stored before that call. With no scene
 * running, the number stays stored but nothing is scaled or saved.
 */
#include "game/shared/banner_squeeze.h"

#include <cctype>
#include <climits>
#include <cmath>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/shared/log_tag.h"
#include "game/shared/settings_keys.h"

namespace game {

std::optional<int> leadingInteger(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at one past INT_MAX on each digit keeps value * 10 within long long, however
        // long the text. The extra one lets "-2147483648" still come out as INT_MIN.
        if (value > INT_MAX) value = INT_MAX + 1LL;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}

void ScaleMyView(const std::optional<std::string>& text) {
    engine::Director& d = engine::Director::instance();
    const std::optional<int> value = text ? leadingInteger(*text) : std::nullopt;
    if (!value) {
        d.log(kLogTag, "ScaleMyView ignored: " + engine::quotedShort(text.value_or("")) + " is not a number");
        return;
    }
    // A negative percentage would turn the scene upside down, a huge one blow it up.
    if (*value < 0 || *value > 100) {
        d.log(kLogTag, "ScaleMyView ignored: " + std::to_string(*value) + " is not a percentage from 0 to 100");
        return;
    }
    gameState.ScalePixels = float(*value);
    demoClass::ScaleMyView_Global();
    d.log(kLogTag, "ScaleMyView " + std::to_string(*value));
}

void demoClass::ScaleMyView_Global() {
    engine::Director& d = engine::Director::instance();
    engine::Scene* scene = d.runningScene();
    if (!scene) return;
    float s = 0;
    if (d.settings().getBool(keys::Ad_Gravity_Bottom)) {
        // The anchor is the point that holds still while the scene scales, so the setting decides
        // which edge stays in place.
        scene->setAnchorPoint({0.5f, 1.0f});
        // The percentage becomes a factor with 0.01 on top: 50 gives 0.51.
        s = gameState.ScalePixels / 100.0f + 0.01f;
    } else {
        scene->setAnchorPoint({0.5f, 0.0f});
        s = std::fabs(gameState.ScalePixels / 100.0f + 0.01f);
    }
    // An unchanged scale starts no action and skips the settings write and flush.
    if (s == scene->scaleY()) return;
    scene->runAction(engine::scaleTo(0.5, 1.0f, s));
    d.settings().setFloat(keys::Scale_Ratio, s);
    d.settings().flush();
}

}  // namespace game
