#!/usr/bin/env bash
# `maternity play` in a real window on a virtual X server. The window is wider than the design:
# the design is letterboxed, and once the title's play button has arrived a click on it where it
# is drawn leads to the mother selection, which the window's own screenshot shows. Hidden, the
# window runs no frames.
# Usage: window_test.sh MATERNITY WORK_DIR. Exits 77 (skipped) without Xvfb or xdotool.
set -u
maternity=$1
work=$2

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb or xdotool is not installed: skipped"
    exit 77
fi

rm -rf "$work" && mkdir -p "$work" || exit 1
xvfb_pid= play_pid=
cleanup() {
    [[ -n $play_pid ]] && kill "$play_pid" 2>/dev/null && wait "$play_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*"
    for f in trace.jsonl out.txt err.txt; do [[ -f $work/$f ]] && { echo "--- $f"; tail -n 20 "$work/$f"; }; done
    exit 1
}

# Polls for a pattern in a file for up to $3 seconds, while the game runs.
wait_for() {
    for ((i = 0; i < $3 * 10; ++i)); do
        grep -q "$1" "$2" 2>/dev/null && return 0
        [[ -n $play_pid ]] && ! kill -0 "$play_pid" 2>/dev/null && fail "maternity play exited"
        sleep 0.1
    done
    return 1
}

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for . "$work/display" 10 || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")

# A corrupt settings file is moved aside, and the player is told on standard error.
printf '{ not json' >"$work/settings.json"

# A landscape window: the design, 3:4, is drawn 450 x 600 between bars of 275 pixels.
width=1000 height=600 view_x=275 view_w=450 view_h=600
# The desktop's language comes from LC_ALL before LANG: French, language number 19.
SDL_AUDIODRIVER=dummy LANGUAGE= LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8 "$maternity" play --screenshot-key --settings "$work/settings.json" --trace "$work/trace.jsonl" \
    --window ${width}x${height} --shot-dir "$work" >"$work/out.txt" 2>"$work/err.txt" &
play_pid=$!

wait_for '"name":"HelloWorld"' "$work/trace.jsonl" 15 || fail "the title did not appear"
grep -q '"method":"call_multilang".*"arg":"19"' "$work/trace.jsonl" || fail "LC_ALL did not choose French"
grep -q "^Settings: .* is corrupt: .*; moved to $work/settings.json.corrupt" "$work/err.txt" ||
    fail "the corrupt settings file was not reported"
window=$(timeout 10 xdotool search --sync --name '^Maternity$' | head -n 1)
[[ -n $window ]] || fail "no window"

# Hidden for 3 s: the game goes to the background and back, and the frame clock (the trace's
# time) stands still in between.
xdotool windowunmap --sync "$window"
wait_for '"op":"stop_animation"' "$work/trace.jsonl" 5 || fail "hiding the window did not stop the game"
sleep 3
xdotool windowmap --sync "$window"
xdotool windowfocus --sync "$window"
wait_for '"op":"start_animation"' "$work/trace.jsonl" 5 || fail "showing the window did not restart the game"
(($(grep -c '"op":"stop_animation"' "$work/trace.jsonl") == 1)) || fail "the game went to the background more than once"
stopped=$(grep '"op":"stop_animation"' "$work/trace.jsonl" | sed 's/.*"t":\([0-9.]*\).*/\1/')
started=$(grep '"op":"start_animation"' "$work/trace.jsonl" | sed 's/.*"t":\([0-9.]*\).*/\1/')
awk -v a="$stopped" -v b="$started" 'BEGIN { exit !(b - a < 0.5) }' ||
    fail "frames ran while the window was hidden (frame clock $stopped s to $started s)"

# The play button rests at design point (493, 358) from about 4 s after the title appears;
# a click before that finds nothing, so keep clicking until the scene changes.
x=$((view_x + 493 * view_w / 768)) y=$(((1024 - 358) * view_h / 1024))
xdotool mousemove --window "$window" $x $y
sleep 4
for ((try = 0; try < 10; ++try)); do
    xdotool click 1
    wait_for '"name":"phase"' "$work/trace.jsonl" 1 && break
done
grep -q '"name":"phase"' "$work/trace.jsonl" || fail "the play button did not lead to the mother selection"

# The cards fly in within 2.2 s; then the window's screenshot key.
sleep 2.5
xdotool key F12
wait_for '^screenshot: ' "$work/out.txt" 10 || fail "no screenshot"
shot=$(sed -n 's/^screenshot: //p' "$work/out.txt" | head -n 1)
[[ -f $shot ]] || fail "screenshot $shot missing"
# The PNG header holds the size; a picture of the scene is far larger than a blank one.
size=$(od -An -tx1 -j16 -N8 "$shot" | tr -d ' \n')
[[ $size == $(printf '%08x%08x' $view_w $view_h) ]] || fail "screenshot is not the ${view_w}x${view_h} design ($size)"
(($(stat -c %s "$shot") > 20000)) || fail "screenshot looks blank"
echo "mother selection shown: $shot"
