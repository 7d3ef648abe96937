#include "web_script.h"

#include <iostream>
#include <sstream>

#include <emscripten.h>

#include "engine/file_io.h"
#include "engine/web/browser_settings.h"
#include "sim/options.h"
#include "sim/simulator.h"
#include "web_entry.h"

namespace host::web {

namespace {

constexpr const char* kTraceFile = "/trace.jsonl";
// Far beyond any script's trace; what the page shows stays bounded.
constexpr std::size_t kMaxTraceSize = 256u << 20;

// clang-format off
EM_JS(void, maternity_script_ended, (int status, const char* trace, const char* errors), {
    Module["scriptEnded"](status, UTF8ToString(trace), UTF8ToString(errors));
});
// clang-format on

// Writes to the console and keeps a copy for the page.
class TeeBuffer : public std::stringbuf {
public:
    explicit TeeBuffer(std::ostream& console) : console_(console) {}

protected:
    int sync() override {
        console_ << str().substr(shown_) << std::flush;
        shown_ = str().size();
        return 0;
    }

private:
    std::ostream& console_;
    std::size_t shown_ = 0;
};

}  // namespace

int scriptMain(const std::vector<std::string>& args, WebGlCanvas& canvas) {
    std::vector<std::string> simArgs{"--trace", kTraceFile};
    simArgs.insert(simArgs.end(), args.begin(), args.end());
    TeeBuffer errors(std::cerr);
    std::ostream err(&errors);
    SimOptions options;
    options.assets = MATERNITY_PACK_DIR;
    const std::optional<int> stopped = parseSimArguments(simArgs, options, std::cout, err);
    const int status = stopped ? *stopped : simMain(options, webEntry(canvas), std::cout, err);
    err.flush();
    // A settings file the script named in the page's IndexedDB folder is kept, as in play.
    engine::web::writeBackBrowserStorage();
    const std::string trace = engine::readRegularFile(kTraceFile, kMaxTraceSize).contents;
    maternity_script_ended(status, trace.c_str(), errors.str().c_str());
    return status;
}

}  // namespace host::web
