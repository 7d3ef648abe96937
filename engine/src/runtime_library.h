#pragma once

#include <initializer_list>
#include <string>

namespace engine {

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

// A library's table of functions, opened and resolved on its first use and kept to the end of
// the process (the libraries' own set-up is not repeatable): the first of `candidates` that
// opens, its functions resolved by `resolveAll`.
template <class Functions>
class LoadedLibrary {
public:
    using Resolver = bool (*)(const RuntimeLibrary& library, void* handle, Functions& functions, std::string& error);

    LoadedLibrary(std::initializer_list<RuntimeLibrary> candidates, Resolver resolveAll) {
        for (const RuntimeLibrary& library : candidates) {
            std::string why;
            void* handle = library.open(why);
            if (!handle) {
                // The first candidate's reason names what to install.
                if (error_.empty()) error_ = why;
                continue;
            }
            error_.clear();
            ok_ = resolveAll(library, handle, functions_, error_);
            return;
        }
    }

    // The functions; nullptr when the library cannot be loaded, with error() saying why.
    const Functions* functions() const { return ok_ ? &functions_ : nullptr; }
    const std::string& error() const { return error_; }

private:
    Functions functions_{};
    std::string error_;
    bool ok_ = false;
};

}  // namespace engine
