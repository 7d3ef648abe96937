#pragma once

#include <filesystem>

namespace host {

// The asset pack for a binary in `binaryDir`: "../pack" in the build tree (build/host,
// build/jni), "../share/maternity" in an installed tree (bin/, lib/); the installed one
// when neither exists, so that the error names where the pack belongs.
std::filesystem::path packDirFor(const std::filesystem::path& binaryDir);

} // namespace host
