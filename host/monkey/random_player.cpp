/*
 * Turns one seeded generator into a stream of game events. play() draws a kind by the profile's
 * weights and hands over to that kind's function, which issues input and frames through
 * MonkeyInput and draws its points, lengths and arguments as it goes. Since one generator feeds
 * all of this, adding or removing a draw shifts the events that follow for the same seed.
 */
#include "random_player.h"

#include <array>
#include <limits>

#include "shared/stroke.h"

namespace host {

namespace {

// The values index both the weights and the names, so a new kind goes into all three at the same
// place, before Count, which gives the size.
enum class Kind { Tap, LongPress, Drag, Burst, Wait, Back, Lifecycle, GlReset, Native, Absurd, Count };

// Weights of each kind, in the order of Kind, per profile.
constexpr std::array<std::array<int, std::size_t(Kind::Count)>, 3> kWeights = {{
    {30, 6, 26, 6, 20, 3, 2, 1, 4, 2},    // mixed
    {20, 6, 12, 16, 10, 10, 8, 4, 8, 6},  // chaos
    {40, 4, 40, 1, 12, 1, 0, 0, 1, 0},    // progress
}};

const char* const kNames[] = {"tap",  "long press", "drag",    "burst",  "wait",
                              "back", "lifecycle",  "glreset", "native", "absurd point"};

// The fingers a burst plays with.
constexpr int kFingers = 4;

const char* const kNatives[] = {"ScaleMyView", "isAdColonyAdAvailable", "AdColonyVideoShown", "saveShareCallback"};

}  // namespace

// Elements in braces are evaluated left to right, so x takes the first draw and y the second.
engine::Vec2 RandomPlayer::anyPoint() { return {random_.unit() * 768.0f, random_.unit() * 1024.0f}; }

// Mostly a picture of the scene, where its buttons, tools and targets are; now and then anywhere.
engine::Vec2 RandomPlayer::target(MonkeyInput& input) {
    // With no picture to aim at, the point falls back to anywhere on the design area.
    if (random_.unit() < 0.8f)
        if (auto at = input.somePicture(random_))
            return {at->x + random_.signedUnit() * 12.0f, at->y + random_.signedUnit() * 12.0f};
    return anyPoint();
}

std::optional<std::string> RandomPlayer::nativeArgument() {
    switch (random_.range(0, 6)) {
    case 0:
        return std::nullopt;
    case 1:
        return std::to_string(random_.range(0, 100));
    case 2:
        return std::to_string(random_.range(-2000000000, 2000000000));
    case 3:
        return std::string("99999999999999999999999");
    case 4:
        return std::string("");
    case 5:
        return std::string("nan");
    default: {
        std::string garbage(std::size_t(random_.range(1, 24)), ' ');
        // Starts at 1, so the text holds no zero byte that would cut it short as a C string.
        for (char& c : garbage) c = char(random_.range(1, 255));
        return garbage;
    }
    }
}

const char* RandomPlayer::play(MonkeyInput& input) {
    const auto& weights = kWeights[std::size_t(profile_)];
    // Summed, not taken as 100: the progress row adds up to 99.
    int total = 0;
    for (int w : weights) total += w;
    int pick = random_.range(0, total - 1);
    // Walks the row, taking off each weight it passes: in mixed, pick 40 leaves 10 after tap and 4
    // after long press, and 4 is below 26, so it is a drag. A weight of 0 is always passed over.
    std::size_t kind = 0;
    while (pick >= weights[kind]) pick -= weights[kind++];

    switch (Kind(kind)) {
    case Kind::Tap:
        tap(input);
        break;
    case Kind::LongPress:
        longPress(input);
        break;
    case Kind::Drag:
        drag(input);
        break;
    case Kind::Burst:
        burst(input);
        break;
    case Kind::Wait:
        wait(input);
        break;
    case Kind::Back:
        back(input);
        break;
    case Kind::Lifecycle:
        lifecycle(input);
        break;
    case Kind::GlReset:
        glReset(input);
        break;
    case Kind::Native:
        native(input);
        break;
    case Kind::Absurd:
        absurdPoint(input);
        break;
    case Kind::Count:
        break;
    }
    return kNames[kind];
}

void RandomPlayer::tap(MonkeyInput& input) {
    const engine::Vec2 at = target(input);
    input.down(0, at);
    input.frames(random_.range(1, 3));
    input.up(0, at);
    input.frames(1);
}

void RandomPlayer::longPress(MonkeyInput& input) {
    const engine::Vec2 at = target(input);
    input.down(0, at);
    // At 60 frames a second, a third to three quarters of a second.
    input.frames(random_.range(20, 45));
    input.up(0, at);
}

void RandomPlayer::drag(MonkeyInput& input) {
    const engine::Vec2 from = target(input), to = target(input);
    input.down(0, from);
    input.frames(1);
    const int steps = random_.range(2, 16);
    // Starts at 1 because down already stands at point 0; the last step lands on the end point,
    // where the finger then lifts.
    for (int i = 1; i <= steps; ++i) {
        input.move(0, strokePoint(from, to, i, steps));
        input.frames(1);
    }
    if (random_.unit() < 0.05f) input.cancel(0);
    else input.up(0, to);
}

// Several fingers and strokes within one frame.
void RandomPlayer::burst(MonkeyInput& input) {
    const int n = random_.range(2, 12);
    for (int i = 0; i < n; ++i) {
        // No record is kept of which fingers are down, so a move or release may come without a
        // press.
        const int finger = random_.range(0, kFingers - 1);
        const engine::Vec2 at = target(input);
        switch (random_.range(0, 3)) {
        case 0:
            input.down(finger, at);
            break;
        case 1:
            input.move(finger, at);
            break;
        case 2:
            input.up(finger, at);
            break;
        default:
            input.cancel(finger);
            break;
        }
    }
    // Cancels every finger a burst can use, so none stays pressed into the next event.
    for (int finger = 0; finger < kFingers; ++finger) input.cancel(finger);
    input.frames(1);
}

// Mostly a moment; now and then long enough for a scene's animations to end.
void RandomPlayer::wait(MonkeyInput& input) {
    input.frames(random_.unit() < 0.95f ? random_.range(1, 6) : random_.range(30, 150));
}

void RandomPlayer::back(MonkeyInput& input) {
    input.back();
    input.frames(random_.range(1, 6));
}

// Back mostly at once; in chaos now and then only at the next such event.
void RandomPlayer::lifecycle(MonkeyInput& input) {
    if (backgrounded_) {
        input.foreground();
        backgrounded_ = false;
    } else {
        input.background();
        input.frames(random_.range(1, 30));
        // Only chaos reaches the draw, so the other profiles always return to the foreground
        // within the same event.
        backgrounded_ = profile_ == MonkeyProfile::Chaos && random_.unit() < 0.3f;
        if (!backgrounded_) input.foreground();
    }
    input.frames(1);
}

void RandomPlayer::glReset(MonkeyInput& input) {
    input.glReset();
    input.frames(1);
}

void RandomPlayer::native(MonkeyInput& input) {
    input.native(kNatives[random_.range(0, int(std::size(kNatives)) - 1)], nativeArgument());
    input.frames(random_.range(1, 10));
}

void RandomPlayer::absurdPoint(MonkeyInput& input) {
    const float inf = std::numeric_limits<float>::infinity();
    // Not-a-number, infinities and values beyond a 32-bit integer. About half the time y is an
    // ordinary 500 instead, so that x alone is absurd.
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), inf, -inf, 1e30f, -1e30f, 3e9f};
    const int last = int(std::size(values)) - 1;
    const engine::Vec2 at{values[random_.range(0, last)],
                          random_.unit() < 0.5f ? values[random_.range(0, last)] : 500.0f};
    input.down(0, at);
    input.move(0, at);
    input.frames(1);
    input.up(0, at);
    input.frames(1);
}

}  // namespace host
