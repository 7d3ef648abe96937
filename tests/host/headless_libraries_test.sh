#!/usr/bin/env bash
# The headless runs map nothing of the desktop: `--version`, `--help`, `sim` (a screenshot
# included), `demo` and `monkey` load none of SDL2 and the libraries it brings, linked or opened
# at run time, as the dynamic loader reports them (LD_DEBUG=files). `play` does: with a display
# that cannot be opened it loads SDL2, which shows that the loader's report is read right.
# Usage: headless_libraries_test.sh MATERNITY WORK_DIR
set -u
maternity=$1
work=$2
desktop='file=(libSDL2|libX11|libxcb|libwayland|libdecor|libxkbcommon|libpulse|libasound|libdbus)'
rm -rf "$work" && mkdir -p "$work" || exit 1
status=0

# Runs the program with the loader's report of every library it loads in $work/$1.libs; a
# headless run must also succeed.
loads() {
    local name=$1
    shift
    (cd "$work" && LD_DEBUG=files "$maternity" "$@" >/dev/null 2>"$name.libs") && return 0
    [[ $name == play ]] || { echo "FAILED: maternity $* failed"; status=1; }
}

printf 'wait 3\nshot title.png\n' >"$work/shot.sim"
loads version --version
loads help --help
loads sim sim --trace sim.jsonl --settings sim.json shot.sim
loads demo demo --out demo-out
loads monkey monkey --events 2000 --seed 3
for name in version help sim demo monkey; do
    grep -q 'file=libc\.so' "$work/$name.libs" || { echo "FAILED: no loader report for $name"; status=1; }
    if grep -E "$desktop" "$work/$name.libs" >"$work/$name.desktop"; then
        echo "FAILED: maternity $name loads the desktop's libraries:"
        sed 's/^ *[0-9]*: *//' "$work/$name.desktop" | head -n 5
        status=1
    fi
done
[[ -s $work/title.png ]] || { echo "FAILED: the sim's screenshot is missing"; status=1; }

DISPLAY=:maternity-no-such-display SDL_VIDEODRIVER=x11 loads play play --settings play.json
grep -qE 'file=libSDL2-2\.0\.so\.0' "$work/play.libs" || { echo "FAILED: play did not load SDL2"; status=1; }
((status == 0)) && echo "no desktop library in the headless runs; play loads SDL2"
rm -rf "$work"
exit $status
