# The browser build's backends. The browser itself stands in for what has no WebAssembly build
# here: its XML parser reads the property lists, Web Audio plays the sounds, IndexedDB keeps
# the settings; stb_image's inflater replaces zlib, and the pack is a folder, never an archive.
target_sources(engine PRIVATE
  src/web/inflate_stb.cpp
  src/web/no_zip_assets.cpp
  src/web/plist_dictionary_dom.cpp
  src/web/stb_implementation.c
)

add_library(engine_web
  src/web/browser_settings.cpp
  src/web/web_audio.cpp
)
target_include_directories(engine_web PUBLIC include)
target_link_libraries(engine_web PUBLIC engine)
target_link_options(engine_web INTERFACE
  "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/src/web/web_audio.js"
  "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/src/web/browser_storage.js"
  -lidbfs.js)
set_property(TARGET engine_web APPEND PROPERTY INTERFACE_LINK_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/src/web/web_audio.js
  ${CMAKE_CURRENT_SOURCE_DIR}/src/web/browser_storage.js)
