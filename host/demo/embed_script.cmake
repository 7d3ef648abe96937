# Wraps a script file in a C++ raw string literal: cmake -DIN=file -DOUT=file.inc -P embed_script.cmake
file(READ ${IN} text)
file(WRITE ${OUT} "R\"sim(${text})sim\"\n")
