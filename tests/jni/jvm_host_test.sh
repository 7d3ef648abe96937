#!/usr/bin/env bash
# The game through libmaternity.so in a real JVM, against `maternity sim` on the same script:
# the Java side receives the simulator's calls (names, signatures, arguments) in the same
# order, the GL ES renderer's screenshots agree with the software renderer's, and the JVM's
# JNI checks (-Xcheck:jni) find nothing to warn about.
#
# usage: jvm_host_test.sh CASE MATERNITY JAVA JNI_DIR SCREENSHOT_DIFF SCRIPTS CHECKUP_SCRIPT WORK
#                        PACK_ARCHIVER PACK
#   CASE: playthrough | bridge-natives | missing-send-screen | soak | malformed | apk-pack | fifo-pack
set -euo pipefail
case_name=$1 maternity=$2 java=$3 jni_dir=$4 screenshot_diff=$5 scripts=$6 checkup=$7 work=$8
pack_archiver=$9 pack=${10}
# The pack the library is configured with (nativeConfigure), when not the one beside it.
jvm_assets=()

rm -rf "$work"
mkdir -p "$work/sim" "$work/jvm"
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The Java calls of a simulator trace as the stand-ins record them: class, method, signature
# and arguments, tab-separated; message boxes as the activity's showMessageBox.
sim_calls() {
  sed -n -E \
    -e 's/^\{"t":[0-9.]+,"ev":"java","class":"([^"]*)","method":"([^"]*)","sig":"([^"]*)"(,"arg":"([^"]*)")?,"skipped":false\}$/\1\t\2\t\3\t\5/p' \
    -e 's/^\{"t":[0-9.]+,"ev":"messagebox","title":"([^"]*)","text":"([^"]*)"\}$/com\/crestvale\/engine\/EngineActivity\tshowMessageBox\t(Ljava\/lang\/String;Ljava\/lang\/String;)V\t\1\t\2/p' \
    "$1" | sed -E 's/\t$//'
}

# run_both SCRIPT SEED_SETTINGS CLASSPATH [SIM OPTION...]: the script in both hosts, each in
# its own directory with its own copy of the settings.
run_both() {
  local script=$1 seed=$2 classpath=$3
  shift 3
  if [[ -n $seed ]]; then
    echo "$seed" > sim/settings.json
    echo "$seed" > jvm/settings.json
  fi
  (cd sim && "$maternity" sim --lang fr --settings "$PWD/settings.json" --trace trace.jsonl "$@" "$script") ||
    fail "the simulator stopped"
  # No sound in tests: SDL finds no such audio driver and the library plays silently.
  (cd jvm && SDL_AUDIODRIVER=none "$java" -Xcheck:jni -cp "$classpath" -Djava.library.path="$jni_dir" \
    com.crestvale.host.Driver --lang fr "${jvm_assets[@]}" --settings "$PWD/settings.json" --calls calls.txt "$script" \
    > stdout.txt 2> stderr.txt) || { cat jvm/stderr.txt >&2; fail "the JVM host stopped"; }
  if grep -n -i 'warning' jvm/stderr.txt >&2; then fail "-Xcheck:jni warned"; fi

  head -n 1 jvm/calls.txt | grep -q -P '^com/crestvale/engine/EngineActivity\tgetDeviceLanguage\t\(\)Ljava/lang/String;$' ||
    fail "the launch did not ask Java for the device language first"
  sim_calls sim/trace.jsonl > sim/calls.txt
  tail -n +2 jvm/calls.txt > jvm/game-calls.txt
  diff sim/calls.txt jvm/game-calls.txt >&2 || fail "the Java side received other calls than the simulator's"
  echo "$(wc -l < jvm/game-calls.txt) Java calls as in the simulator"
}

same_picture() {
  echo "$1: GL ES against software"
  "$screenshot_diff" "sim/$1" "jvm/$1" "differences-$1" || fail "$1 differs (see $PWD/differences-$1)"
}

expect_call() {
  grep -q -P "^$1\$" jvm/calls.txt || fail "no Java call $1"
}

expect_line() {
  grep -q -F -x -- "$2" "$1" || fail "no line '$2' in $1"
}

activity='com/crestvale/maternity/MaternityActivity'
analytics='com/crestvale/maternity/Analytics'
string_arg='\(Ljava/lang/String;\)V'

case $case_name in
playthrough)
  # The launch, the title, a language pick, the selections and the check-up to 100 %, with a
  # context loss half-way.
  { cat "$scripts/front.sim"
    awk -v loss="$scripts/context_loss.sim" \
      '/^dump.*# 40 %/ { while ((getline l < loss) > 0) print l; next } /^dump/ { next } { print }' "$checkup"
  } > playthrough.sim
  grep -q '^glreset' playthrough.sim || fail "the check-up script has no 40 % point for the context loss"
  run_both "$PWD/playthrough.sim" "" "$jni_dir/classes"
  sed -n '2,3p' jvm/calls.txt | grep -c -P "^($analytics\tsetTrackerWithTrackingId\t$string_arg\t.+|$activity\tcall_multilang\t$string_arg\t19)$" |
    grep -q 2 || fail "the launch did not set up the tracker and pass the device language 19"
  expect_call "$activity\tcall_multilang\t$string_arg\t10"
  expect_call "$analytics\tsendScreen\t$string_arg\tCrestvale_level_1"
  expect_call "com/crestvale/engine/EngineActivity\tshowInterstitialAd\t\(\)V"
  grep -q '"Completlevel": 1' jvm/settings.json || fail "the check-up was not completed"
  for shot in title.png checkup.png checkup-restored.png; do same_picture "$shot"; done
  ;;
bridge-natives)
  cat "$scripts/bridge_natives.sim" "$scripts/care_entry.sim" > bridge.sim
  run_both "$PWD/bridge.sim" '{"Completlevel": 3}' "$jni_dir/classes"
  expect_call "com/crestvale/engine/EngineActivity\tshowMessageBox\t.*\tAdColony ad Available\tAdColony ad Available"
  expect_call "com/crestvale/engine/EngineActivity\tshowMessageBox\t.*\tAdColony Video Compelte\tAdColony Video Compelte"
  expect_line jvm/stderr.txt "maternity: Sharing Done"
  grep -q -E '"Scale_Ratio": 0\.9(1|09999)' jvm/settings.json || fail "Scale_Ratio is not 0.91"
  grep -q '"isAdColonyAdAvailable": false' jvm/settings.json || fail "isAdColonyAdAvailable is not false"
  # Squeezed to 91 % about its top: the bottom 9 % of the surface is left black.
  "$screenshot_diff" --black-from 933 jvm/squeezed.png || fail "the scene is not squeezed"
  for shot in squeezed.png care.png; do same_picture "$shot"; done
  ;;
missing-send-screen)
  run_both "$scripts/missing_send_screen.sim" "" "$jni_dir/classes-no-send-screen:$jni_dir/classes" \
    --missing-java sendScreen
  expect_line jvm/stderr.txt "JniHelper: Failed to find static method id of sendScreen"
  expect_line jvm/stderr.txt "GoogleAnalyticsJni: Failed to find static method of sendScreen"
  expect_call "com/crestvale/engine/EngineActivity\tshowInterstitialAd\t\(\)V"
  ;;
soak)
  # Ten simulated minutes of check-ups and the other natives on a small surface, drawn by one
  # llvmpipe thread: the native heap, the Java heap and the JNI checks must stay quiet.
  { cat "$scripts/soak_front.sim"
    echo "repeat 13"
    grep -v '^dump' "$checkup"
    cat "$scripts/soak_round.sim"
    echo "memory round"
    echo "end"
  } > soak.sim
  (cd jvm && LP_NUM_THREADS=0 SDL_AUDIODRIVER=none "$java" -Xcheck:jni -Xint -XX:+UseSerialGC -cp "$jni_dir/classes" \
    -Djava.library.path="$jni_dir" com.crestvale.host.Driver --surface 96x128 --settings "$PWD/settings.json" \
    ../soak.sim > memory.txt 2> stderr.txt) || { cat jvm/stderr.txt >&2; fail "the JVM host stopped"; }
  cat jvm/memory.txt
  if grep -n -i 'warning' jvm/stderr.txt >&2; then fail "-Xcheck:jni warned"; fi
  # From the end of the second round, when every picture and sound of a round has been met.
  awk '
    / round / { n++; for (i = 3; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] + 0 }
                if (n == 2) { t0 = v["t"]; java0 = v["javaHeap"]; native0 = v["nativeHeap"] } }
    END {
      if (n < 13 || v["t"] < 600) { print "only " v["t"] " s simulated"; exit 1 }
      printf "over %.0f s: Java heap %+d bytes, native heap %+d bytes\n", v["t"] - t0, v["javaHeap"] - java0, v["nativeHeap"] - native0
      if (v["javaHeap"] - java0 > 262144 || v["nativeHeap"] - native0 > 1048576) exit 1
    }' jvm/memory.txt || fail "memory grew"
  ;;
malformed)
  # Natives called before the launch and with arguments that make no sense: each logged and
  # ignored, no crash, no JNI warning, and the game reaches its title afterwards.
  (cd jvm && SDL_AUDIODRIVER=none "$java" -Xcheck:jni -cp "$jni_dir/classes" -Djava.library.path="$jni_dir" \
    com.crestvale.host.MalformedCalls "$PWD/settings.json" calls.txt > stdout.txt 2> stderr.txt) ||
    { cat jvm/stderr.txt >&2; fail "the JVM host stopped"; }
  if grep -n -i 'warning' jvm/stderr.txt >&2; then fail "-Xcheck:jni warned"; fi
  for line in "EngineNative: nativeRender before nativeInit: ignored" \
    "EngineNative: ScaleMyView before nativeInit: ignored" \
    "EngineNative: nativeInit with a surface of 0x256: ignored" \
    "EngineNative: nativeConfigure after the launch: ignored" \
    "EngineNative: nativeTouchesMove with a null array: ignored" \
    "EngineNative: nativeTouchesMove with arrays of different lengths: ignored" \
    "EngineNative: nativeTouchesCancel with a null array: ignored" \
    "EngineNative: ScaleMyView with a null text: ignored"; do
    expect_line jvm/stderr.txt "$line"
  done
  [[ $(grep -c -E '^EngineNative: nativeStep of .* s: ignored$' jvm/stderr.txt) == 3 ]] ||
    fail "not every senseless step was ignored"
  [[ $(grep -c -E '^EngineNative: nativeTouches(Begin|End) with a point that is not a number: ignored$' jvm/stderr.txt) == 2 ]] ||
    fail "not every senseless touch was ignored"
  # No language code: 13, as for a code outside the list.
  expect_call "$activity\tcall_multilang\t$string_arg\t13"
  ;;
apk-pack)
  # The pack inside an archive made as an APK is, through nativeConfigure's asset root.
  "$pack_archiver" "$pack" "$PWD/app.apk" assets/pack || fail "cannot make the APK"
  jvm_assets=(--assets "$PWD/app.apk!/assets/pack")
  grep -v '^dump' "$checkup" > checkup.sim
  run_both "$PWD/checkup.sim" "" "$jni_dir/classes"
  grep -q '"Completlevel": 1' jvm/settings.json || fail "the check-up was not completed"
  if grep -n 'Pack:\|Texture:\|Audio:' jvm/stderr.txt >&2; then fail "a file of the APK's pack did not load"; fi
  ;;
fifo-pack)
  # A named pipe in place of a picture: the library's check at its launch names it in the
  # simulator's line, and nothing blocks on it (the test's time-out would end a hang).
  cp -r -l "$pack" pack
  rm pack/bg].png
  mkfifo pack/bg].png
  jvm_assets=(--assets "$PWD/pack")
  printf 'wait 6\ntap 493 358\nwait 2\n' > title.sim
  run_both "$PWD/title.sim" "" "$jni_dir/classes" --assets "$PWD/pack"
  line=$(sed -n -E 's/^\{"t":0\.000,"ev":"log","tag":"Pack","text":"(.*)"\}$/Pack: \1/p' sim/trace.jsonl | sed 's/\\"/"/g')
  [[ $line == 'Pack: 1 file(s) of the pack missing or damaged: "bg].png" is not a regular file' ]] ||
    fail "the simulator's check did not name the pipe: $line"
  expect_line jvm/stderr.txt "$line"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
