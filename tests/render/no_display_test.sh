#!/usr/bin/env bash
# Without a display `maternity play` says so in one line naming the headless demo, and fails;
# so does `maternity` alone, which plays, with play's options too.
# Usage: no_display_test.sh MATERNITY WORK_DIR
set -u
mkdir -p "$2"
status=0
for args in "play --settings $2/settings.json" "" "--stretch --settings $2/settings.json"; do
    # shellcheck disable=SC2086 # the words of each command line
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$1" $args 2>&1 >/dev/null)
    code=$?
    echo "maternity $args: exit $code: $err"
    ((code == 1)) && [[ $(printf '%s\n' "$err" | wc -l) -eq 1 && $err == *"maternity demo"* ]] || status=1
done
exit $status
