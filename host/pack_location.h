#pragma once

#include <filesystem>
#include <optional>

namespace host {

// The asset pack for a binary (the program, or the JNI library) in `binaryDir`: beside it in the
// build tree (build/host -> build/pack, build/jni -> build/pack), or in the installed tree
// (bin/ or lib/ -> share/maternity). None when neither holds one.
std::optional<std::filesystem::path> packBeside(const std::filesystem::path& binaryDir);

// The folder of the running program.
std::filesystem::path programDirectory();

// The running program's pack; when there is none beside it, the place an installed one would
// be, so that the messages about missing files name it.
std::filesystem::path defaultPack();

}  // namespace host
