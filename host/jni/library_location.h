#pragma once

#include <filesystem>

namespace host::jni {

// The directory this shared library was loaded from; empty when the loader cannot say.
std::filesystem::path libraryDir();

} // namespace host::jni
