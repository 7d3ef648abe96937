# The SDL2 backends, apart from `engine` so that the headless engine and the game never
# depend on SDL.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)

# SDL2 and SDL_mixer opened at run time (sdl_library.h), and the sound through them: their
# headers only, nothing linked.
add_library(engine_sdl_library
  src/sdl/mixer_library.cpp
  src/sdl/runtime_library.cpp
  src/sdl/sdl_audio.cpp
  src/sdl/sdl_library.cpp
)
target_include_directories(engine_sdl_library PUBLIC include ${SDL2_INCLUDE_DIRS} ${SDL2_MIXER_INCLUDE_DIRS})
target_link_libraries(engine_sdl_library PUBLIC engine PRIVATE ${CMAKE_DL_LIBS})

# The renderer and the offscreen surface, on SDL's surfaces and renderer.
add_library(engine_sdl
  src/render/axis_aligned_copy.cpp
  src/render/offscreen_surface.cpp
  src/render/sdl_scene_renderer.cpp
  src/render/surface_copy.cpp
  src/render/texture_uploads.cpp
  src/render/triangle_fill.cpp
)
target_include_directories(engine_sdl PUBLIC include)
# Eight pixels at a time where the processor has AVX2, asked at run time; only that file is
# built for it.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  target_sources(engine_sdl PRIVATE src/render/pixel_combine_avx2.cpp)
  set_source_files_properties(src/render/pixel_combine_avx2.cpp PROPERTIES COMPILE_OPTIONS -mavx2)
  target_compile_definitions(engine_sdl PRIVATE MATERNITY_AVX2=1)
endif()
target_link_libraries(engine_sdl PUBLIC engine_render engine_sdl_library PkgConfig::SDL2 PRIVATE PkgConfig::STB)
