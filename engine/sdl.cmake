# The SDL2 backends (renderer, offscreen surface, audio), apart from `engine` so that the
# headless engine and the game never depend on SDL.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)

add_library(engine_sdl
  src/render/axis_aligned_copy.cpp
  src/render/node_quads.cpp
  src/render/offscreen_surface.cpp
  src/render/png.cpp
  src/render/scene_walker.cpp
  src/render/sdl_scene_renderer.cpp
  src/render/textured_rect.cpp
  src/render/texture_uploads.cpp
  src/sdl/sdl_audio.cpp
)
target_include_directories(engine_sdl PUBLIC include)
target_link_libraries(engine_sdl PUBLIC engine PkgConfig::SDL2 PkgConfig::SDL2_MIXER PRIVATE PkgConfig::STB ZLIB::ZLIB)
