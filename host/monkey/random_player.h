#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/random.h"
#include "monkey.h"

namespace host {

// What the random player does to the game; the monkey carries each out.
class MonkeyInput {
public:
    virtual ~MonkeyInput() = default;
    virtual void down(int finger, engine::Vec2 design) = 0;
    virtual void move(int finger, engine::Vec2 design) = 0;
    virtual void up(int finger, engine::Vec2 design) = 0;
    virtual void cancel(int finger) = 0;
    virtual void frames(int n) = 0;
    virtual void back() = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    virtual void glReset() = 0;
    virtual void native(const std::string& name, const std::optional<std::string>& arg) = 0;
    // The centre of a random picture showing in the running scene, in design points; nothing
    // when it shows none.
    virtual std::optional<engine::Vec2> somePicture(engine::Random& random) = 0;
};

// One random event at a time, the same sequence for the same seed and profile.
class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, MonkeyProfile profile) : random_(seed), profile_(profile) {}
    // Plays one event; the name of its kind, for the report.
    const char* play(MonkeyInput& input);

private:
    engine::Vec2 anyPoint();
    engine::Vec2 target(MonkeyInput& input);
    std::optional<std::string> nativeArgument();

    // One function a gesture, in the order of the weights' table.
    void tap(MonkeyInput& input);
    void longPress(MonkeyInput& input);
    void drag(MonkeyInput& input);
    void burst(MonkeyInput& input);
    void wait(MonkeyInput& input);
    void back(MonkeyInput& input);
    void lifecycle(MonkeyInput& input);
    void glReset(MonkeyInput& input);
    void native(MonkeyInput& input);
    void absurdPoint(MonkeyInput& input);

    engine::Random random_;
    MonkeyProfile profile_;
    bool backgrounded_ = false;
};

}  // namespace host
