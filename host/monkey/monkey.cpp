/*
 * Plays the game without a screen: monkeyMain wires the shared director to recording services,
 * then lets RandomPlayer act out one event after another on a Monkey. Each act turns into engine
 * input, native calls or frames, and Monkey checks the invariants on sampled frames, keeping the
 * first failure, which ends the loop. Services, asset pack, seed and saved phase have to be in
 * place before nativeInit is called. The global position follows the loop so that signal handlers
 * can tell where it died.
 */
#include "monkey.h"

#include <cmath>
#include <csignal>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include <unistd.h>

#include <CLI/CLI.hpp>

#include "cli/values.h"
#include "engine/asset_pack.h"
#include "engine/director.h"
#include "engine/file_settings.h"
#include "engine/input.h"
#include "engine/progress_timer.h"
#include "engine/recording_audio.h"
#include "engine/recording_java_bridge.h"
#include "engine/recording_settings.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/trace.h"
#include "monkey_invariants.h"
#include "random_player.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define MATERNITY_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define MATERNITY_MONKEY_SANITIZED 1
#endif
#endif

namespace host {

namespace {

constexpr int kSurfaceWidth = 768, kSurfaceHeight = 1024;
// Wall-clock seconds one event may take before the run counts as hung.
constexpr unsigned kHangSeconds = 60;
// Frames between two checks of the invariants (and one after every event).
constexpr long long kSampleEvery = 16;

// Where the run is, for the last words of a crash, a sanitizer report or a hang.
struct Position {
    std::uint64_t seed = 0;
    std::uint64_t event = 0;
};
// Written by the loop and read by signal handlers; volatile keeps the compiler from dropping a
// store that nothing else seems to read.
volatile Position position;

// write() may be called from a signal handler, where streams and stdio may not. The ! uses up the
// result, since a bare cast to void does not quiet every compiler's warning.
void writeRaw(const char* text) { (void)!::write(STDERR_FILENO, text, std::strlen(text)); }

// Async-signal-safe decimal.
void writeNumber(std::uint64_t n) {
    char digits[24];
    int i = 0;
    // Digits come out lowest first, 407 as 7, 0, 4, and are turned round below; do-while lets 0
    // print as one digit. A 64-bit number has at most 20, so 24 places are enough.
    do digits[i++] = char('0' + n % 10);
    while ((n /= 10) && i < 24);
    char out[24];
    for (int k = 0; k < i; ++k) out[k] = digits[i - 1 - k];
    (void)!::write(STDERR_FILENO, out, std::size_t(i));
}

void lastWords(const char* what) {
    writeRaw("maternity monkey: ");
    writeRaw(what);
    writeRaw(" at seed ");
    writeNumber(position.seed);
    writeRaw(", event ");
    writeNumber(position.event);
    writeRaw("\n");
}

// _exit leaves without destructors or atexit handlers, which could block on whatever the stuck
// event holds.
void onHang(int) {
    lastWords("hang (an event took over a minute)");
    ::_exit(1);
}

void onFatalSignal(int sig) {
    lastWords(sig == SIGSEGV ? "crash (SIGSEGV)" : sig == SIGABRT ? "abort" : "fatal signal");
    // With the default action back, the raised signal ends the process, so the caller still sees a
    // death by that signal and not a plain exit status.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installLastWords() {
    std::signal(SIGALRM, onHang);
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, onFatalSignal);
#ifdef MATERNITY_MONKEY_SANITIZED
    __sanitizer_set_death_callback([] { lastWords("sanitizer report"); });
#endif
}

// Keeps no record: counts the scenes entered and notes that something happened.
class ObservingTrace final : public engine::TraceSink {
public:
    void record(std::string_view ev, engine::TraceFields fields) override {
        ++events;
        if (ev != "scene") return;
        const engine::TraceValue* name = fields.find("name");
        ++scenes[std::string(name ? name->text() : "?")];
    }
    std::uint64_t events = 0;
    std::map<std::string, std::uint64_t> scenes;
};

// Bridge from the player's acts, in design points, to the engine. Once failure is set, frames()
// runs no more frames, even in the middle of a gesture.
class Monkey final : public MonkeyInput {
public:
    explicit Monkey(ObservingTrace& trace) : trace_(trace) {}

    void down(int finger, engine::Vec2 p) override { engine::input::touchBegan(finger, toView(p)); }
    void move(int finger, engine::Vec2 p) override { engine::input::touchMoved(finger, toView(p)); }
    void up(int finger, engine::Vec2 p) override { engine::input::touchEnded(finger, toView(p)); }
    void cancel(int finger) override { engine::input::touchCancelled(finger, {0, 0}); }
    void frames(int n) override {
        for (int i = 0; i < n && !failure; ++i) {
            director().frame();
            // Counted on the director's frames, not on i, so that events of a few frames each
            // still add up to a sample.
            if (director().frameCount() % kSampleEvery == 0) check();
        }
    }
    void back() override {
        // Noted before the key is delivered: a reaction traced during delivery must raise the
        // count above the one stored here, or it would go unseen.
        invariants.backKeySent(director().runningScene(), trace_.events, director().frameCount());
        engine::input::back();
    }
    void background() override { engine::input::background(); }
    void foreground() override { engine::input::foreground(); }
    void glReset() override { engine::input::glContextRestored(); }
    void native(const std::string& name, const std::optional<std::string>& arg) override {
        director().java().callNative(name, arg);
    }
    std::optional<engine::Vec2> somePicture(engine::Random& random) override {
        // Collected once a frame: a scene moves its pictures only as frames go by.
        if (picturesFrame_ != director().frameCount() || picturesScene_ != director().runningScene()) {
            pictures_.clear();
            if (engine::Scene* s = director().runningScene()) collectPictures(*s);
            picturesFrame_ = director().frameCount();
            picturesScene_ = director().runningScene();
        }
        if (pictures_.empty()) return std::nullopt;
        return pictures_[std::size_t(random.range(0, int(pictures_.size()) - 1))];
    }

    void check() {
        // The first failure stands; a later check must not replace it with one of its
        // consequences.
        if (failure) return;
        failure = invariants.check(director(), trace_.events);
    }

    MonkeyInvariants invariants;
    std::optional<std::string> failure;

private:
    static engine::Director& director() { return engine::Director::instance(); }
    static engine::Vec2 toView(engine::Vec2 design) {
        // Design y grows upwards and view y downwards: design (100, 1000) becomes view (100, 24)
        // on this surface.
        return {float(double(design.x) * kSurfaceWidth / 768.0),
                float((1024.0 - double(design.y)) * kSurfaceHeight / 1024.0)};
    }

    // An invisible node hides its whole subtree, so the walk stops there. A sprite whose centre is
    // off the design area is left out, but its children are still visited.
    void collectPictures(const engine::Node& node) {
        if (!node.isVisible()) return;
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->texture()) {
            const engine::Rect box = sprite->boundingBox();
            // The parent converts the centre to world space: minX 100 and width 60 give x 130
            // before conversion.
            const engine::Vec2 centre =
                node.parent() ? node.parent()->convertToWorldSpace(
                                    {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2})
                              : engine::Vec2{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
            if (std::isfinite(centre.x) && std::isfinite(centre.y) && centre.x >= 0 && centre.x <= 768 &&
                centre.y >= 0 && centre.y <= 1024)
                pictures_.push_back(centre);
        }
        for (const auto& child : node.children()) collectPictures(*child);
    }

    ObservingTrace& trace_;
    std::vector<engine::Vec2> pictures_;
    long long picturesFrame_ = -1;
    // Only compared, never followed, so it may go on naming a scene that is gone.
    const engine::Scene* picturesScene_ = nullptr;
};

const char* nameOf(MonkeyProfile p) {
    return p == MonkeyProfile::Chaos ? "chaos" : p == MonkeyProfile::Progress ? "progress" : "mixed";
}

}  // namespace

void addMonkeyOptions(CLI::App& app, MonkeyOptions& o) {
    app.description("plays the game headless with a seeded random player, checking it as it goes");
    cli::addWholeNumber(app, "--seed", o.seed, "seed of the random player");
    cli::addWholeNumber(app, "--events", o.events, "input events to play");
    // default_str is just the text the help shows; the real default is in MonkeyOptions, so change
    // both together. An unknown name throws, which ends the parse with that message.
    cli::lastWins(app.add_option_function<std::string>(
                         "--profile",
                         [&o](const std::string& name) {
                             if (name == "mixed") o.profile = MonkeyProfile::Mixed;
                             else if (name == "chaos") o.profile = MonkeyProfile::Chaos;
                             else if (name == "progress") o.profile = MonkeyProfile::Progress;
                             else
                                 throw CLI::ValidationError("--profile",
                                                            "needs mixed, chaos or progress, not '" + name + "'");
                         },
                         "what the player leans to: mixed, chaos or progress")
                      ->type_name("NAME")
                      ->default_str("mixed"));
    cli::lastWins(app.add_option("--assets", o.assets, "asset pack folder")->type_name("DIR")->capture_default_str());
}

int monkeyMain(const MonkeyOptions& options, const GameEntry& entry, std::ostream& out, std::ostream& err) {
    std::string packError;
    std::optional<engine::AssetPack> pack = engine::openAssetPack(options.assets, packError);
    if (!pack) {
        err << "maternity monkey: " << packError << "\n";
        return 1;
    }
    engine::Director& director = engine::Director::instance();
    director.reset();
    ObservingTrace trace;
    // The run's settings go with it: in memory only.
    engine::FileSettings file;
    // The three recorders share one trace, so whatever they record counts as a reaction to the
    // back key.
    engine::RecordingSettings settings(file, trace);
    engine::RecordingAudio audio(trace);
    engine::RecordingJavaBridge java(trace);
    engine::Services services;
    services.audio = &audio;
    services.settings = &settings;
    services.java = &java;
    services.trace = &trace;
    director.setServices(services);
    engine::useAssetPack(std::move(*pack));
    // The game draws from the director's generator and the player from its own; both start from
    // the same seed.
    director.random().reseed(options.seed);
    // A returning player, so that every phase card opens: the seed gives the phases already
    // done. The progress profile starts afresh and has to earn them.
    if (options.profile != MonkeyProfile::Progress) {
        // Ranges from 4 down to 0: seed 5 gives 4, seed 7 gives 2, seed 9 gives 0.
        file.setInt("Completlevel", int(4 - options.seed % 5));
        file.flush();
    }

    position.seed = options.seed;
    position.event = 0;
    installLastWords();
    Monkey monkey(trace);
    RandomPlayer player(options.seed, options.profile);
    std::map<std::string, std::uint64_t> kinds;
    entry.nativeInit(kSurfaceWidth, kSurfaceHeight);
    std::uint64_t played = 0;
    for (; played < options.events && !monkey.failure; ++played) {
        // Set before playing, so the handlers name the event under way. The alarm that follows
        // replaces the previous one, giving each event its own full allowance.
        position.event = played;
        ::alarm(kHangSeconds);
        ++kinds[player.play(monkey)];
    }
    // The last event may end between two samples, so the final state is checked too, before the
    // alarm is switched off.
    monkey.check();
    ::alarm(0);
    const long long frames = director.frameCount();

    // The count includes the failing event: a failure in event 41 shows 42 played, since events
    // are numbered from 0.
    out << "maternity monkey: seed " << options.seed << ", profile " << nameOf(options.profile) << ": " << played
        << " events, " << frames << " frames (" << double(frames) / 60.0 / 3600.0 << " hours of game time)\n";
    out << "scenes visited:";
    for (const auto& [name, count] : trace.scenes) out << " " << name << " " << count;
    out << "\nevents:";
    for (const auto& [name, count] : kinds) out << " " << name << " " << count;
    out << "\n";
    // The services are locals, so the director is reset while they still exist.
    director.reset();
    if (monkey.failure) {
        err << "maternity monkey: " << *monkey.failure << " at seed " << options.seed << ", event " << position.event
            << "\n";
        return 1;
    }
    return 0;
}

}  // namespace host
