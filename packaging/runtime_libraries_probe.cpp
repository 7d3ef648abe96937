// Never run: dpkg-shlibdeps reads from it the packages, with their least versions, of the
// libraries the program opens at run time (SDL2 and SDL_mixer), which it cannot see in the
// program itself. It links every function the program looks up in them.
#include "engine/sdl/mixer_library.h"
#include "engine/sdl/sdl_library.h"

#define MATERNITY_SDL_ADDRESS(name) reinterpret_cast<const void*>(&SDL_##name),
#define MATERNITY_MIXER_ADDRESS(name) reinterpret_cast<const void*>(&Mix_##name),
// Kept in the program, and with it the libraries, by its external linkage.
extern const void* const kOpenedAtRunTime[];
const void* const kOpenedAtRunTime[] = {MATERNITY_SDL_FUNCTIONS(MATERNITY_SDL_ADDRESS)
                                            MATERNITY_MIXER_FUNCTIONS(MATERNITY_MIXER_ADDRESS)};

int main() { return kOpenedAtRunTime[0] ? 0 : 1; }
