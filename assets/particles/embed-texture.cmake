# Fills a particle definition template with an embedded texture: the PNG,
# gzip-compressed without name or time stamp (so the bytes never change),
# then base64-encoded into @TEXTURE_IMAGE_DATA@.
#   cmake -DTEMPLATE=... -DTEXTURE=... -DOUTPUT=... -DGZIP=... -DBASE64=... -P embed-texture.cmake
foreach(var TEMPLATE TEXTURE OUTPUT GZIP BASE64)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed-texture: ${var} is not set")
  endif()
endforeach()

execute_process(
  COMMAND ${GZIP} -n -9 -c ${TEXTURE}
  COMMAND ${BASE64} -w 0
  OUTPUT_VARIABLE TEXTURE_IMAGE_DATA
  COMMAND_ERROR_IS_FATAL ANY)

file(READ ${TEMPLATE} definition)
string(CONFIGURE "${definition}" definition @ONLY)
file(WRITE ${OUTPUT} "${definition}")
