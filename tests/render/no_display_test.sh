#!/usr/bin/env bash
# Without a display `maternity play` says so in one line naming the headless demo, and fails.
# Usage: no_display_test.sh MATERNITY WORK_DIR
set -u
mkdir -p "$2"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$1" play --settings "$2/settings.json" 2>&1 >/dev/null)
status=$?
echo "exit $status: $err"
((status != 0 && status != 124)) || exit 1
[[ $(printf '%s\n' "$err" | wc -l) -eq 1 && $err == *"make demo"* ]]
