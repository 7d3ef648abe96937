#pragma once

#include <string>

namespace engine::sdl {

// A shared library opened at run time instead of linked, and the Debian package that
// installs it, so that a library that cannot be loaded is named with what to install.
struct RuntimeLibrary {
    const char* name;  // as the message names it: "SDL2"
    const char* soname;
    const char* package;

    // The library's handle, opened with every symbol bound at once, or nullptr with `error`
    // saying why.
    void* open(std::string& error) const;
    // The function `symbol` of the opened library, or nullptr with `error` saying that this
    // version of the library lacks it.
    void* function(void* handle, const char* symbol, std::string& error) const;
};

// Resolves `symbol` into the function pointer `fn`; false, with `error` set, without it.
template <class F>
bool resolve(const RuntimeLibrary& library, void* handle, const char* symbol, F& fn, std::string& error) {
    fn = reinterpret_cast<F>(library.function(handle, symbol, error));
    return fn != nullptr;
}

}  // namespace engine::sdl
