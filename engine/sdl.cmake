# The SDL2 backends (the window's renderer, audio), apart from `engine` so that the headless
# engine and the game never depend on SDL.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)

# SDL2 and SDL_mixer opened at run time (sdl_library.h), and the sound through them: their
# headers only, nothing linked.
add_library(engine_sdl_library
  src/sdl/mixer_library.cpp
  src/sdl/sdl_audio.cpp
  src/sdl/sdl_library.cpp
)
target_include_directories(engine_sdl_library PUBLIC include ${SDL2_INCLUDE_DIRS} ${SDL2_MIXER_INCLUDE_DIRS})
target_link_libraries(engine_sdl_library PUBLIC engine PRIVATE ${CMAKE_DL_LIBS})

# The window's renderer, on SDL's, through the same run-time library.
add_library(engine_sdl
  src/render/sdl_scene_renderer.cpp
  src/render/texture_uploads.cpp
)
target_include_directories(engine_sdl PUBLIC include)
target_link_libraries(engine_sdl PUBLIC engine_render engine_sdl_library PRIVATE PkgConfig::STB)
