/*
 * Builds the fade and tint actions. Each property struct tells the shared tween how to read, write
 * and blend one node value, an int opacity or a Color3. The amounts given are goals rather than
 * offsets, so neither struct has a relative().
 */
#include "engine/actions_color.h"

#include <algorithm>

#include "actions_tween.h"

namespace engine {

namespace {

struct Opacity {
    using Value = int;
    static Value get(const Node& n) { return n.opacity(); }
    static void set(Node& n, Value v) { n.setOpacity(v); }
    static Value lerp(Value a, Value b, double t) { return detail::lerpRounded(a, b, t); }
};

struct Tint {
    using Value = Color3;
    static Value get(const Node& n) { return n.color(); }
    static void set(Node& n, Value v) { n.setColor(v); }
    static Value lerp(Value a, Value b, double t) {
        return {channel(a.r, b.r, t), channel(a.g, b.g, t), channel(a.b, b.b, t)};
    }
    // Overshooting easings may carry a channel past its range.
    static unsigned char channel(unsigned char a, unsigned char b, double t) {
        // The clamp works on the int, before the cast, because the cast alone would wrap: 200 to
        // 250 at t = 1.2 gives 260, which would turn into 4.
        return static_cast<unsigned char>(std::clamp(detail::lerpRounded(a, b, t), 0, 255));
    }
};

}  // namespace

ActionPtr fadeTo(double duration, int opacity) {
    return std::make_unique<detail::Tween<Opacity, false>>(duration, opacity);
}
ActionPtr fadeIn(double duration) { return fadeTo(duration, 255); }
ActionPtr fadeOut(double duration) { return fadeTo(duration, 0); }

ActionPtr tintTo(double duration, unsigned char r, unsigned char g, unsigned char b) {
    return std::make_unique<detail::Tween<Tint, false>>(duration, Color3{r, g, b});
}

}  // namespace engine
