#!/usr/bin/env bash
# The tests' temporary folder: emptied before they run, and checked to be empty after, so
# that a test leaving a file behind fails the run.
#   temp_folder.sh prepare|check DIR
set -u
mode=$1 dir=$2
case $mode in
  prepare) rm -rf "$dir" && mkdir -p "$dir" ;;
  check)
    left=$(cd "$dir" && ls -A)
    [[ -z $left ]] && exit 0
    echo "the tests left these behind in $dir:" >&2
    printf '  %s\n' $left >&2
    exit 1
    ;;
  *) echo "usage: temp_folder.sh prepare|check DIR" >&2; exit 2 ;;
esac
