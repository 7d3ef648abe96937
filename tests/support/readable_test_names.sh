#!/usr/bin/env bash
# Every test that ctest lists reads as words: a parameterised case without a printer shows
# as raw memory ("48-byte object <B6-F4 ...>") in its name.
#   readable_test_names.sh CTEST BUILD_DIR
set -u
unreadable=$("$1" --test-dir "$2" -N | grep -- '-byte object <')
[[ -z $unreadable ]] && exit 0
echo "tests whose names show raw memory (give their case type a PrintTo):" >&2
echo "$unreadable" >&2
exit 1
