# The SDL2 backends (the window's renderer, audio), apart from `engine` so that the headless
# engine and the game never depend on SDL.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)

add_library(engine_sdl
  src/render/sdl_scene_renderer.cpp
  src/render/texture_uploads.cpp
  src/sdl/mixer_library.cpp
  src/sdl/sdl_audio.cpp
)
target_include_directories(engine_sdl PUBLIC include)
# SDL_mixer's headers only: the library is opened at run time (mixer_library.h).
target_include_directories(engine_sdl PUBLIC ${SDL2_MIXER_INCLUDE_DIRS})
target_link_libraries(engine_sdl PUBLIC engine_render PkgConfig::SDL2 PRIVATE PkgConfig::STB ${CMAKE_DL_LIBS})
