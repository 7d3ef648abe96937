#include "pack_location.h"

#include <system_error>

namespace host {

std::optional<std::filesystem::path> packBeside(const std::filesystem::path& binaryDir) {
    const std::filesystem::path dir = binaryDir.has_filename() ? binaryDir : binaryDir.parent_path();
    const std::filesystem::path above = dir.parent_path();
    for (const std::filesystem::path& pack : {above / "pack", above / "share" / "maternity"}) {
        std::error_code ec;
        if (std::filesystem::is_directory(pack, ec)) return pack;
    }
    return std::nullopt;
}

std::filesystem::path programDirectory() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : self.parent_path();
}

std::filesystem::path defaultPack() {
    const std::filesystem::path dir = programDirectory();
    return packBeside(dir).value_or(dir.parent_path() / "share" / "maternity");
}

}  // namespace host
