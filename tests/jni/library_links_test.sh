#!/usr/bin/env bash
# libmaternity.so links only what an Android build has: GL ES 2 (with libGLdispatch on the
# desktop), the C and C++ runtimes, zlib, the zip library and the small libraries an NDK build
# makes from their sources (pugixml, stb). Nothing of the desktop (SDL2, X11, Wayland,
# PulseAudio, ALSA, D-Bus) is linked by it or by what it links.
# Usage: library_links_test.sh LIBRARY
set -u
library=$1
allowed='^(libGLESv2|libGLdispatch|libc|libm|libdl|libpthread|libstdc\+\+|libgcc_s|libz|libzip|libpugixml|libstb)\.so(\.|$)'
desktop='^(libSDL2|libX|libxcb|libwayland|libdecor|libxkbcommon|libpulse|libasound|libdbus|libgbm|libdrm)'
status=0

needed=$(readelf -d "$library" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n $needed ]] || { echo "FAILED: no NEEDED entries read from $library"; exit 1; }
for name in $needed; do
    [[ $name =~ $allowed ]] || { echo "FAILED: $library links $name"; status=1; }
done
for name in $(ldd "$library" | awk '{ print $1 }' | xargs -n 1 basename); do
    [[ $name =~ $desktop ]] && { echo "FAILED: $library brings $name"; status=1; }
done
((status == 0)) && echo "$library links: $needed" | tr '\n' ' ' && echo
exit $status
