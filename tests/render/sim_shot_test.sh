#!/usr/bin/env bash
# `shot FILE` in `maternity sim` writes the frame as a PNG of the surface's size.
# Usage: sim_shot_test.sh MATERNITY WORK_DIR
set -u
rm -rf "$2" && mkdir -p "$2" || exit 1
printf 'wait 1\nshot %s\n' "$2/splash.png" | "$1" sim --surface 384x512 --trace "$2/trace.jsonl" || exit 1
size=$(od -An -tx1 -j16 -N8 "$2/splash.png" | tr -d ' \n')
echo "PNG size field: $size"
[[ $size == $(printf '%08x%08x' 384 512) ]]
