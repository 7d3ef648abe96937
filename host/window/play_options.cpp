#include "play_options.h"

#include <charconv>

namespace host {

namespace {

bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    const char* end = s.data() + s.size();
    auto [p1, e1] = std::from_chars(s.data(), s.data() + x, w);
    auto [p2, e2] = std::from_chars(s.data() + x + 1, end, h);
    return e1 == std::errc() && e2 == std::errc() && p1 == s.data() + x && p2 == end && w > 0 && h > 0;
}

}  // namespace

PlayOptionsResult parsePlayOptions(const std::vector<std::string>& args, std::string defaultAssets) {
    PlayOptionsResult r;
    r.options.assets = std::move(defaultAssets);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--settings" && a != "--assets" && a != "--lang" && a != "--trace" && a != "--window" &&
            a != "--shot-dir") {
            r.error = "unknown option " + a;
            return r;
        }
        if (i + 1 >= args.size()) {
            r.error = a + " needs a value";
            return r;
        }
        const std::string& v = args[++i];
        if (a == "--settings") r.options.settingsFile = v;
        else if (a == "--assets") r.options.assets = v;
        else if (a == "--lang") r.options.lang = v;
        else if (a == "--trace") r.options.traceFile = v;
        else if (a == "--shot-dir") r.options.shotDir = v;
        else if (!parseSize(v, r.options.windowWidth, r.options.windowHeight)) {
            r.error = "--window needs WIDTHxHEIGHT in pixels";
            return r;
        }
    }
    return r;
}

}  // namespace host
