# The OpenGL ES 2.0 renderer, apart from `engine` like the SDL backends: it needs only the
# GLES 2 headers and library, no window system. Emscripten brings both itself (as WebGL).
add_library(engine_gles
  src/render/gles/gl_program.cpp
  src/render/gles/gl_read_back.cpp
  src/render/gles/gl_texture_uploads.cpp
  src/render/gles/gles_scene_renderer.cpp
)
target_include_directories(engine_gles PUBLIC include)
target_link_libraries(engine_gles PUBLIC engine_render)
if(NOT EMSCRIPTEN)
  pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET GLOBAL glesv2)
  target_link_libraries(engine_gles PUBLIC PkgConfig::GLESV2)
endif()
