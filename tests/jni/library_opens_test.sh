#!/usr/bin/env bash
# What libmaternity.so opens itself at run time, as the JVM's dynamic loader reports it
# (LD_DEBUG=files): with the app's EngineSound nothing of the desktop; without it, on the
# desktop, SDL_mixer and SDL2 for the sound, which also shows that the report is read right.
# Usage: library_opens_test.sh JAVA JNI_DIR WORK_DIR
set -u
java=$1
jni_dir=$2
work=$3
desktop='file=(libSDL2|libX11|libxcb|libwayland|libdecor|libxkbcommon|libpulse|libasound|libdbus)[^ ]* .*(needed|dynamically loaded) by [^ ]*libmaternity\.so'
rm -rf "$work" && mkdir -p "$work/no-sound-class" || exit 1
cp -r "$jni_dir/classes/." "$work/no-sound-class/"
rm "$work/no-sound-class/com/crestvale/engine/EngineSound.class"
# The splash and the title with its music.
script=$work/title.sim
printf 'wait 3\n' >"$script"
status=0

# Plays the script in the JVM host with the classes on $2; the loader's report in $work/$1.libs.
play() {
    (cd "$work" && SDL_AUDIODRIVER=dummy LD_DEBUG=files "$java" -cp "$2" -Djava.library.path="$jni_dir" \
        com.crestvale.host.Driver --settings "$work/$1.json" --calls "$1.calls" "$script" >/dev/null 2>"$1.libs") ||
        { echo "FAILED: the JVM host stopped ($1)"; status=1; }
    grep -q 'file=.*libmaternity\.so' "$work/$1.libs" || { echo "FAILED: no loader report ($1)"; status=1; }
}

play engine-sound "$jni_dir/classes"
if grep -E "$desktop" "$work/engine-sound.libs" | sed 's/^ *[0-9]*: *//' | head -n 5 | grep .; then
    echo "FAILED: with EngineSound the library opened the desktop's libraries"
    status=1
fi
play no-sound-class "$work/no-sound-class"
grep -qE 'file=libSDL2_mixer-2\.0\.so\.0 .*dynamically loaded by [^ ]*libmaternity\.so' "$work/no-sound-class.libs" ||
    { echo "FAILED: without EngineSound the library did not open SDL_mixer"; status=1; }
((status == 0)) && echo "with EngineSound nothing of the desktop; without it SDL_mixer for the sound"
rm -rf "$work"
exit $status
