#!/usr/bin/env bash
# The natives called in random order with random arguments by a JVM under -Xcheck:jni
# (com.crestvale.host.NativeMonkey): no crash, no JNI warning, the game still steps and takes
# the back key and a tap, and the native heap's floor does not grow.
# JNI_MONKEY_SEED (1) and JNI_MONKEY_EVENTS (10000) choose the run; JNI_MONKEY_MINUTES, when
# set, runs that long instead (the long version: JNI_MONKEY_MINUTES=10).
#
# usage: jni_monkey_test.sh JAVA JNI_DIR WORK
set -euo pipefail
java=$1 jni_dir=$(realpath "$2") work=$3

rm -rf "$work"
mkdir -p "$work"
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

run=(--events "${JNI_MONKEY_EVENTS:-10000}")
[[ -n ${JNI_MONKEY_MINUTES:-} ]] && run=(--minutes "$JNI_MONKEY_MINUTES")

# A small Java heap collected in one thread, and no compiler arenas (the JVM interprets): what
# the resident set and the heap floor show is then the native side's.
# The game's own log lines (every ignored call) would fill a disk over a long run: only their
# count and whatever the JVM says about JNI are kept. The JVM writes its warnings to standard
# output, the monkey its figures.
status=0
LP_NUM_THREADS=0 SDL_AUDIODRIVER=none "$java" -Xint -Xmx64m -XX:+UseSerialGC -Xcheck:jni -cp "$jni_dir/classes" \
  -Djava.library.path="$jni_dir" com.crestvale.host.NativeMonkey --seed "${JNI_MONKEY_SEED:-1}" "${run[@]}" --settings "$PWD/settings.json" \
  --calls "$PWD/calls.txt" > stdout.txt 2> >(awk '
    /WARNING|FATAL|[Ee]xception|JNI/ { print > "jvm-said.txt" }
    { n++ } END { print n + 0 > "log-lines.txt" }') || status=$?
wait
cat stdout.txt
echo "$(cat log-lines.txt) log lines"
if [[ $status != 0 ]]; then
  [[ -s jvm-said.txt ]] && cat jvm-said.txt >&2
  fail "the monkey stopped with status $status"
fi
if grep -n -i -E 'warning|fatal' stdout.txt >&2 || { [[ -s jvm-said.txt ]] && cat jvm-said.txt >&2; }; then
  fail "the JVM warned"
fi
grep -q '^native monkey: [0-9]* events' stdout.txt || fail "the monkey gave no figures"
echo "PASS"
