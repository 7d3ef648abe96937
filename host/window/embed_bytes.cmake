# Writes a file's bytes as C array items: cmake -DIN=file -DOUT=file.inc -P embed_bytes.cmake
file(READ ${IN} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," items "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" items "${items}")
file(WRITE ${OUT} "${items}\n")
