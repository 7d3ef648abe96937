#include <string>
#include <vector>

#include "web_play.h"
#include "web_script.h"

// The page starts the module with no arguments to play, or with "sim" and the simulator's
// arguments for its test hook (page.js).
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The canvas outlives main: the browser runs the game's frames after it returns.
    static host::web::WebGlCanvas canvas;
    if (!args.empty() && args.front() == "sim") return host::web::scriptMain({args.begin() + 1, args.end()}, canvas);
    return host::web::playMain(canvas);
}
