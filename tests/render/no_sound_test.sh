#!/usr/bin/env bash
# `maternity play` on a virtual X server where the sound cannot be had: no sound device (ALSA
# asked for a device that does not exist), SDL_mixer missing, SDL2 missing. Standard error
# holds one line of ours saying why, naming the package to install for a missing library,
# and none of the sound library's own ("ALSA lib ...").
# Usage: no_sound_test.sh MATERNITY HIDE_LIBRARY_PRELOAD WORK_DIR. Exits 77 (skipped) without Xvfb.
set -u
maternity=$1
hide=$2
work=$3

command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
rm -rf "$work" && mkdir -p "$work" || exit 1
xvfb_pid= play_pid=
cleanup() {
    [[ -n $play_pid ]] && kill "$play_pid" 2>/dev/null && wait "$play_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT
status=0
fail() {
    echo "FAILED: $*"
    status=1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 100; ++i)); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "FAILED: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")

# Plays until the title appears (or the program ends), then closes it; its standard error up
# to then lands in $work/$1.err (what a sanitizer reports at exit is not the player's).
play_to_title() {
    local name=$1
    shift
    env "$@" "$maternity" --settings "$work/$name.json" --trace "$work/$name.jsonl" 2>"$work/$name.all.err" >/dev/null &
    play_pid=$!
    for ((i = 0; i < 150; ++i)); do
        grep -q '"name":"HelloWorld"' "$work/$name.jsonl" 2>/dev/null && break
        kill -0 "$play_pid" 2>/dev/null || break
        sleep 0.1
    done
    cp "$work/$name.all.err" "$work/$name.err"
    kill "$play_pid" 2>/dev/null
    wait "$play_pid"
    play_pid=
    echo "--- $name:"
    cat "$work/$name.err"
}

# Checks that standard error is the one line matching $2.
one_line() {
    local name=$1 pattern=$2
    grep -q "ALSA lib" "$work/$name.err" && fail "$name: the sound library's own lines reached the terminal"
    (($(wc -l <"$work/$name.err") == 1)) || fail "$name: standard error is not one line"
    grep -qE "$pattern" "$work/$name.err" || fail "$name: no line saying why ($pattern)"
}

play_to_title no-device SDL_AUDIODRIVER=alsa AUDIODEV=maternity_no_such_device
one_line no-device '^maternity play: playing silently: no sound device \(.+\)$'
grep -q '"name":"HelloWorld"' "$work/no-device.jsonl" || fail "no-device: the game did not play"

# AddressSanitizer's build wants its runtime first, before a preloaded library.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
play_to_title no-mixer LD_PRELOAD="$hide" MATERNITY_TEST_HIDDEN_LIBRARY=libSDL2_mixer-2.0.so.0 SDL_AUDIODRIVER=dummy
one_line no-mixer '^maternity play: playing silently: cannot load SDL_mixer .*install the package libsdl2-mixer-2\.0-0$'
grep -q '"name":"HelloWorld"' "$work/no-mixer.jsonl" || fail "no-mixer: the game did not play"

play_to_title no-sdl LD_PRELOAD="$hide" MATERNITY_TEST_HIDDEN_LIBRARY=libSDL2-2.0.so.0
one_line no-sdl '^maternity play: cannot load SDL2 .*install the package libsdl2-2\.0-0$'
exit $status
