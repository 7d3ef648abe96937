/*
 * Turns a name pattern, or a function that names frames, and a set of frame numbers into lists of
 * picture file names. framePicture formats one name, and runsOf and numbersOf expand runs and
 * single numbers. The functions that return a FrameList go through shared, which builds a list on
 * the first request and hands out the stored one afterwards. frameRange bypasses that store and
 * builds its list on each call.
 */
#include "game/characters/frame_names.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <tuple>

namespace game {

namespace {

// Which list: its source and up to kMost numbers (runs count two each).
struct ListKey {
    static constexpr std::size_t kMost = 16;
    const void* source;
    std::size_t count;
    std::array<int, kMost> numbers;
    bool operator<(const ListKey& o) const {
        return std::tie(source, count, numbers) < std::tie(o.source, o.count, o.numbers);
    }
};

template <class Numbers, class Build>
engine::FrameList shared(const void* source, const Numbers& numbers, std::size_t perItem, Build build) {
    const std::size_t count = numbers.size() * perItem;
    // A longer request, such as nine runs at two numbers each, does not fit the key and is built
    // anew on each call.
    if (count > ListKey::kMost) return build();
    // Unused numbers stay zero so that equal requests compare equal; count keeps {5} apart from
    // {5, 0}.
    ListKey key{source, count, {}};
    std::size_t i = 0;
    for (const auto& item : numbers) {
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, FrameRun>) {
            key.numbers[i++] = item.from;
            key.numbers[i++] = item.to;
        } else {
            key.numbers[i++] = item;
        }
    }
    // Each caller passes a lambda of its own type and so gets its own map: the run {5, 10} and the
    // numbers {5, 10} of one pattern do not mix.
    static std::map<ListKey, engine::FrameList> lists;
    auto found = lists.find(key);
    if (found == lists.end()) found = lists.emplace(key, build()).first;
    return found->second;
}

template <class Name>
std::vector<std::string> runsOf(Name name, std::initializer_list<FrameRun> runs) {
    std::vector<std::string> frames;
    for (const FrameRun& run : runs) {
        const int step = run.from <= run.to ? 1 : -1;
        // The end test follows the push, so both ends are included: {5, 5} gives one name, {10, 5}
        // gives six.
        for (int n = run.from;; n += step) {
            frames.push_back(name(n));
            if (n == run.to) break;
        }
    }
    return frames;
}

template <class Name>
std::vector<std::string> numbersOf(Name name, std::initializer_list<int> numbers) {
    std::vector<std::string> frames;
    for (int n : numbers) frames.push_back(name(n));
    return frames;
}

}  // namespace

std::string framePicture(const char* pattern, int n) {
    char name[128];
    // A name longer than 127 characters is cut to fit.
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::vector<std::string> frameRange(const char* pattern, int from, int to) {
    return runsOf([pattern](int n) { return framePicture(pattern, n); }, {{from, to}});
}

engine::FrameList frameRuns(const char* pattern, std::initializer_list<FrameRun> runs) {
    return shared(pattern, runs, 2,
                  [&] { return runsOf([pattern](int n) { return framePicture(pattern, n); }, runs); });
}

engine::FrameList numberedFrames(const char* pattern, std::initializer_list<int> numbers) {
    return shared(pattern, numbers, 1,
                  [&] { return numbersOf([pattern](int n) { return framePicture(pattern, n); }, numbers); });
}

engine::FrameList numberedFrames(FrameNamer name, std::initializer_list<int> numbers) {
    return shared(reinterpret_cast<const void*>(name), numbers, 1, [&] { return numbersOf(name, numbers); });
}

engine::FrameList frameRuns(FrameNamer name, std::initializer_list<FrameRun> runs) {
    return shared(reinterpret_cast<const void*>(name), runs, 2, [&] { return runsOf(name, runs); });
}

engine::FrameList singleFrame(const char* name) {
    return shared(name, std::initializer_list<int>{}, 1, [&] { return std::vector<std::string>{name}; });
}

}  // namespace game
