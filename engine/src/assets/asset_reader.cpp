/*
 * Accepts only relative names whose parts between slashes are non-empty and neither "." nor "..":
 * "img/a.png" passes, while "a//b", "a/" and "../a" fail.
 */
#include "engine/asset_reader.h"

namespace engine {

bool isPackFileName(std::string_view file) {
    if (file.empty() || file.front() == '/' || file.find('\0') != std::string_view::npos) return false;
    for (;;) {
        const auto slash = file.find('/');
        const std::string_view part = file.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        file.remove_prefix(slash + 1);
    }
}

}  // namespace engine
