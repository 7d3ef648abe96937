# The software renderer: scenes drawn into pixel buffers of our own (screenshots, the
# monkey's and the bench's renders), with no SDL and no graphics library.
add_library(engine_software
  src/render/offscreen_surface.cpp
  src/render/software_pictures.cpp
  src/render/surface_copy.cpp
  src/render/triangle_fill.cpp
)
target_include_directories(engine_software PUBLIC include)
# Eight pixels at a time where the processor has AVX2, asked at run time; only that file is
# built for it.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  target_sources(engine_software PRIVATE src/render/pixel_combine_avx2.cpp)
  set_source_files_properties(src/render/pixel_combine_avx2.cpp PROPERTIES COMPILE_OPTIONS -mavx2)
  target_compile_definitions(engine_software PRIVATE MATERNITY_AVX2=1)
endif()
target_link_libraries(engine_software PUBLIC engine_render engine_png)
