// Draws every picture of the manifests into the pack folder and lists the files written.
//
//   picture_generator --out DIR --list FILE --font TTF [--language-font CODE=FONT[#INDEX]]... MANIFEST...

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "canvas.h"
#include "fonts.h"
#include "manifest.h"
#include "painters.h"
#include "picture_file.h"

namespace {

struct Options {
    std::string out_dir;
    std::string list_file;
    std::string font;
    std::vector<std::pair<std::string, std::string>> language_fonts;
    std::vector<std::string> manifests;
};

// Flags may come in any order and mix with manifests, since whatever is not a known flag is taken
// as a manifest path. A repeated single-value flag keeps its last value.
Options parse_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
            // Moves the loop's own index, so the value is not looked at again as an argument.
            return argv[++i];
        };
        if (arg == "--out") o.out_dir = next();
        else if (arg == "--list") o.list_file = next();
        else if (arg == "--font") o.font = next();
        else if (arg == "--language-font") {
            const std::string value = next();
            // Only the first '=' splits, so a font path may contain others. A #INDEX suffix stays
            // in the path for FontSet::add_language to take off.
            const auto eq = value.find('=');
            if (eq == std::string::npos) throw std::runtime_error("--language-font needs CODE=FONT");
            o.language_fonts.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        } else o.manifests.push_back(arg);
    }
    if (o.out_dir.empty() || o.list_file.empty() || o.font.empty() || o.manifests.empty())
        throw std::runtime_error(
            "usage: picture_generator --out DIR --list FILE --font TTF "
            "[--language-font CODE=FONT[#INDEX]]... MANIFEST...");
    return o;
}

void draw_all(const std::vector<pictures::PictureEntry>& entries, const Options& o, const pictures::FontSet& fonts) {
    // Every shape is looked up before any thread starts, so an unknown one stops the run with no
    // picture written.
    for (const auto& entry : entries)
        if (!pictures::find_painter(entry.shape))
            throw std::runtime_error(entry.origin + ": unknown shape '" + entry.shape + "'");

    std::atomic<std::size_t> next{0};
    std::mutex error_mutex;
    std::string first_error;
    auto work = [&] {
        // The atomic increment hands each index to exactly one worker, so no two draw the same
        // entry, and a worker with a quick picture simply takes the next.
        for (std::size_t i = next++; i < entries.size(); i = next++) {
            try {
                const auto& entry = entries[i];
                pictures::Canvas canvas(entry.width, entry.height, fonts);
                pictures::find_painter(entry.shape)(canvas, entry);
                pictures::write_picture(canvas, o.out_dir + "/" + entry.file);
            } catch (const std::exception& e) {
                // An exception leaving a thread would end the process, so it is kept as text. The
                // other pictures are still drawn, and only the first message is reported.
                std::lock_guard lock(error_mutex);
                if (first_error.empty()) first_error = e.what();
            }
        }
    };
    // hardware_concurrency may return 0, hence the lower bound of one. The calling thread is a
    // worker too: with 4 workers, three threads are started.
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < workers; ++t) threads.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so they must finish before it returns
    // or throws; after the joins first_error needs no lock.
    for (auto& t : threads) t.join();
    if (!first_error.empty()) throw std::runtime_error(first_error);
}

void write_list(const std::vector<pictures::PictureEntry>& entries, const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.file);
    // Sorted, so that reordering manifest lines does not change the list.
    std::sort(names.begin(), names.end());
    std::ofstream out(path);
    for (const auto& n : names) out << n << '\n';
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options o = parse_options(argc, argv);
        const auto entries = pictures::read_manifest_files(o.manifests);
        std::filesystem::create_directories(o.out_dir);
        {
            // The block ends the fonts' life after draw_all has joined its threads and their
            // canvases are gone, because FontSet's destructor resets cairo's static data.
            // Languages are added first, since the workers read the set without a lock.
            pictures::FontSet fonts(o.font);
            for (const auto& [language, font] : o.language_fonts) fonts.add_language(language, font);
            draw_all(entries, o, fonts);
        }
        // Reached only if draw_all did not throw, so a failed run writes no new list.
        write_list(entries, o.list_file);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "picture_generator: " << e.what() << '\n';
        return 1;
    }
}
