/*
 * Turns option text into checked numbers. The callback writes the caller's variables while the
 * command line is parsed, so they must outlive the parse.
 */
#include "cli/values.h"

namespace host::cli {

CLI::Option* addPixelSize(CLI::App& app, const std::string& name, int& width, int& height, const std::string& help) {
    return lastWins(app.add_option_function<std::string>(
                           name,
                           [&width, &height, name](const std::string& text) {
                               const auto x = text.find('x');
                               int w = 0, h = 0;
                               // The split is at the first 'x': "640x480x2" leaves "480x2", which
                               // parseWholeNumber refuses, as it does an empty side. Both sides
                               // are checked before either is stored, so a refused size leaves
                               // width and height as they were.
                               if (x == std::string::npos || !parseWholeNumber(text.substr(0, x), w) ||
                                   !parseWholeNumber(text.substr(x + 1), h) || w == 0 || h == 0 || w > kMaxPixelSide ||
                                   h > kMaxPixelSide)
                                   throw CLI::ValidationError(name, "needs WIDTHxHEIGHT in pixels, each from 1 to " +
                                                                        std::to_string(kMaxPixelSide) + ", not '" +
                                                                        text + "'");
                               width = w;
                               height = h;
                           },
                           help)
                        ->type_name("WxH"));
}

CLI::Option* lastWins(CLI::Option* option) { return option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast); }

}  // namespace host::cli
