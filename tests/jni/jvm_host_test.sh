#!/usr/bin/env bash
# The game through libmaternity.so in a real JVM, against `maternity sim` on the same script:
# the Java side receives the simulator's calls (names, signatures, arguments) in the same
# order, the GL ES renderer's screenshots agree with the software renderer's, and the JVM's
# JNI checks (-Xcheck:jni) find nothing to warn about.
#
# usage: jvm_host_test.sh CASE MATERNITY JAVA JNI_DIR SCREENSHOT_DIFF SCRIPTS CHECKUP_SCRIPT WORK FAKE_LIBLOG
#                        PACK_ARCHIVER PACK
#   CASE: playthrough | bridge-natives | missing-send-screen | soak | malformed | sound |
#         sound-faults | surface | system-log | apk-pack | fifo-pack
# MATERNITY_JNI_SOAK_ROUNDS sets the soak's check-up rounds (13, ten simulated minutes, by default).
set -euo pipefail
case_name=$1 maternity=$2 java=$3 jni_dir=$4 screenshot_diff=$5 scripts=$6 checkup=$7 work=$8 fake_liblog=$9
pack_archiver=${10} pack=${11}
source_dir=$(cd "$scripts/../../.." && pwd)

rm -rf "$work"
mkdir -p "$work/sim" "$work/jvm"
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
# -Xcheck:jni writes its warnings to standard output, among the driver's own lines.
jni_warned() { grep -n -E 'WARNING in native method|FATAL ERROR in native method' "$1" >&2; }

# The Java calls of a simulator trace as the stand-ins record them: class, method, signature
# and arguments, tab-separated; message boxes as the activity's showMessageBox.
sim_calls() {
  sed -n -E \
    -e 's/^\{"t":[0-9.]+,"ev":"java","class":"([^"]*)","method":"([^"]*)","sig":"([^"]*)"(,"arg":"([^"]*)")?,"skipped":false\}$/\1\t\2\t\3\t\5/p' \
    -e 's/^\{"t":[0-9.]+,"ev":"messagebox","title":"([^"]*)","text":"([^"]*)"\}$/com\/crestvale\/engine\/EngineActivity\tshowMessageBox\t(Ljava\/lang\/String;Ljava\/lang\/String;)V\t\1\t\2/p' \
    "$1" | sed -E 's/\t$//'
}

# Options the next run_both gives the driver only.
driver_options=()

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
    com.crestvale.host.Driver --lang fr --settings "$PWD/settings.json" --calls calls.txt ${driver_options[@]+"${driver_options[@]}"} "$script" \
    > stdout.txt 2> stderr.txt) || { cat jvm/stderr.txt >&2; fail "the JVM host stopped"; }
  if grep -n -i 'warning' jvm/stderr.txt >&2 || jni_warned jvm/stdout.txt; then fail "-Xcheck:jni warned"; fi

  head -n 1 jvm/calls.txt | grep -q -P '^com/crestvale/engine/EngineActivity\tgetDeviceLanguage\t\(\)Ljava/lang/String;$' ||
    fail "the launch did not ask Java for the device language first"
  sim_calls sim/trace.jsonl > sim/calls.txt
  tail -n +2 jvm/calls.txt > jvm/game-calls.txt
  diff sim/calls.txt jvm/game-calls.txt >&2 || fail "the Java side received other calls than the simulator's"
  echo "$(wc -l < jvm/game-calls.txt) Java calls as in the simulator"
}

# The sound calls the Java side received against the simulator's sound events, one for one.
same_sounds() {
  python3 "$source_dir/tests/jni/sound_calls.py" sim/trace.jsonl > sim/sounds.txt
  diff sim/sounds.txt jvm/sounds.txt >&2 || fail "EngineSound received other calls than the simulator's sound events"
  echo "$(wc -l < jvm/sounds.txt) sound calls as in the simulator"
}

# The front screens and the check-up, without the simulator's dumps and shots.
front_and_checkup() {
  grep -v -E '^(dump|shot)' "$scripts/front.sim" "$checkup" | sed 's/^[^:]*://'
}

expect_count() {
  local n
  n=$(grep -c -F -- "$2" "$1" || true)
  [[ $n == "$3" ]] || fail "'$2' $n times in $1, not $3"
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
    echo "repeat ${MATERNITY_JNI_SOAK_ROUNDS:-13}"
    # Each wait in one native call, so that a local reference left behind per sound or Java
    # call adds up to what -Xcheck:jni reports.
    grep -v '^dump' "$checkup" | sed -E 's/^wait /step /'
    cat "$scripts/soak_round.sim"
    echo "memory round"
    echo "end"
  } > soak.sim
  (cd jvm && LP_NUM_THREADS=0 SDL_AUDIODRIVER=none "$java" -Xcheck:jni -Xint -XX:+UseSerialGC -cp "$jni_dir/classes" \
    -Djava.library.path="$jni_dir" com.crestvale.host.Driver --surface 96x128 --settings "$PWD/settings.json" \
    ../soak.sim > memory.txt 2> stderr.txt) || { cat jvm/stderr.txt >&2; fail "the JVM host stopped"; }
  cat jvm/memory.txt
  if grep -n -i 'warning' jvm/stderr.txt >&2 || jni_warned jvm/stdout.txt; then fail "-Xcheck:jni warned"; fi
  # From the end of the second round, when every picture and sound of a round has been met.
  awk -v rounds="${MATERNITY_JNI_SOAK_ROUNDS:-13}" '
    / round / { n++; for (i = 3; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] + 0 }
                if (n == 2) { t0 = v["t"]; java0 = v["javaHeap"]; native0 = v["nativeHeap"] } }
    END {
      if (n < rounds || v["t"] < 600) { print "only " v["t"] " s simulated"; exit 1 }
      printf "over %.0f s: Java heap %+d bytes, native heap %+d bytes\n", v["t"] - t0, v["javaHeap"] - java0, v["nativeHeap"] - native0
      if (v["javaHeap"] - java0 > 262144 || v["nativeHeap"] - native0 > 1048576) exit 1
    }' jvm/memory.txt || fail "memory grew"
  ;;
sound)
  # All four phases: every music and effect call the Java side receives is the simulator's.
  for part in front checkup examination delivery care; do grep -v '^shot' "$source_dir/host/demo/scripts/$part.sim"; done \
    > phases.sim
  driver_options=(--surface 192x256 --sounds sounds.txt)
  run_both "$PWD/phases.sim" "" "$jni_dir/classes"
  grep -q '"Completlevel": 4' jvm/settings.json || fail "not every phase was completed"
  same_sounds
  ;;
sound-faults)
  # An EngineSound that throws, one whose effects never play, one lacking methods and none at all:
  # each play completes under -Xcheck:jni with the game's other calls as in the simulator.
  front_and_checkup > play.sim
  mkdir -p no-sound-class
  cp -r "$jni_dir/classes/." no-sound-class/
  rm no-sound-class/com/crestvale/engine/EngineSound.class
  for variant in sound-throws sound-not-played sound-lacking no-sound-class; do
    classpath=$jni_dir/classes-$variant:$jni_dir/classes
    [[ $variant == no-sound-class ]] && classpath=$PWD/no-sound-class
    mkdir -p "$variant"
    (cd "$variant" && mkdir -p sim jvm && driver_options=(--surface 96x128 --sounds sounds.txt) &&
      run_both "$PWD/../play.sim" "" "$classpath" > log.txt) || fail "$variant: the play did not complete"
    grep -q '"Completlevel": 1' "$variant/jvm/settings.json" || fail "$variant: the check-up was not completed"
    echo "$variant: the check-up completed"
  done
  expect_line sound-throws/jvm/stderr.txt \
    'EngineSound: EngineSound.playEffect threw "java.lang.IllegalStateException: no sound here"'
  # Every effect counts as not playing: none is stopped, though the game stops some.
  grep -q -P '^stopEffect' sound-not-played/jvm/sounds.txt && fail "an effect that never played was stopped"
  grep -q '"op":"stop","file"' sound-not-played/sim/trace.jsonl || fail "the game stops no effect here"
  for missing in 'playEffect(Ljava/lang/String;Z)I' 'setEffectsVolume(F)V' 'stopEffect(I)V'; do
    expect_count sound-lacking/jvm/stderr.txt "EngineSound: EngineSound has no method $missing: its calls are skipped" 1
  done
  grep -q -P '^playEffect' sound-lacking/jvm/sounds.txt && fail "a missing method was called"
  grep -q -P '^playBackgroundMusic' sound-lacking/jvm/sounds.txt || fail "the methods it has were not called"
  expect_count no-sound-class/jvm/stderr.txt "JniHelper: Failed to find class com/crestvale/engine/EngineSound" 1
  expect_count no-sound-class/jvm/stderr.txt "EngineNative: playing silently: no sound device (" 1
  ;;
surface)
  # A later nativeInit at another size: taps land where the new surface shows the buttons.
  (cd jvm && SDL_AUDIODRIVER=none "$java" -Xcheck:jni -cp "$jni_dir/classes" -Djava.library.path="$jni_dir" \
    com.crestvale.host.Driver --settings "$PWD/settings.json" --calls calls.txt "$scripts/resized_surface.sim" \
    > stdout.txt 2> stderr.txt) || { cat jvm/stderr.txt >&2; fail "the JVM host stopped"; }
  if grep -n -i 'warning' jvm/stderr.txt >&2 || jni_warned jvm/stdout.txt; then fail "-Xcheck:jni warned"; fi
  expect_call "$analytics\tsendScreen\t$string_arg\tCrestvale_phase"
  ;;
system-log)
  # With a liblog to find, every line the library writes arrives there, with its tag, at the
  # warning priority (5) for a picture missing from the pack, a settings file moved aside and a
  # Java call that failed, and at info (4) for the rest; standard error keeps none of them.
  cp -r "$jni_dir/../pack" pack
  rm pack/sound-on.png
  grep -v -E '^(dump|shot)' "$scripts/front.sim" > play.sim
  echo 'java saveShareCallback' >> play.sim
  for run in stderr liblog; do
    mkdir -p "$run"
    echo '{"Completlevel": ' > "$run/settings.json"
    (cd "$run" && FAKE_LIBLOG_FILE=$PWD/liblog.txt MATERNITY_LIBLOG=$([[ $run == liblog ]] && echo "$fake_liblog") \
      SDL_AUDIODRIVER=none "$java" -Xcheck:jni -cp "$jni_dir/classes-no-send-screen:$jni_dir/classes" \
      -Djava.library.path="$jni_dir" com.crestvale.host.Driver --assets "$work/pack" --surface 96x128 \
      --settings "$PWD/settings.json" ../play.sim > stdout.txt 2> stderr.txt) ||
      { cat "$run/stderr.txt" >&2; fail "the JVM host stopped"; }
  done
  [[ ! -e stderr/liblog.txt ]] || fail "a line went to liblog without MATERNITY_LIBLOG"
  # Each run names its own folder.
  grep -E '^[A-Za-z]+: ' stderr/stderr.txt | sed -E 's/^([A-Za-z]+): /\1\t/; s#/stderr/#/RUN/#g' > expected.txt
  cut -f 2- liblog/liblog.txt | sed 's#/liblog/#/RUN/#g' > arrived.txt
  diff expected.txt arrived.txt >&2 || fail "the lines in liblog are not those of standard error"
  if grep -q -E '^[A-Za-z]+: ' liblog/stderr.txt; then fail "a line went to standard error too"; fi
  echo "$(wc -l < arrived.txt) lines in liblog"
  for line in $'5\tSettings\t.*moved.*' $'5\tTexture\tcannot load picture "sound-on.png".*' \
    $'5\tJniHelper\tFailed to find static method id of sendScreen' $'4\tmaternity\tSharing Done' \
    $'5\tGoogleAnalyticsJni\tFailed to find static method of sendScreen'; do
    grep -q -x -- "$line" liblog/liblog.txt || fail "no line '$line' in liblog"
  done
  ;;
malformed)
  # Natives called before the launch and with arguments that make no sense: each logged and
  # ignored, no crash, no JNI warning, and the game reaches its title afterwards.
  (cd jvm && SDL_AUDIODRIVER=none "$java" -Xcheck:jni -cp "$jni_dir/classes" -Djava.library.path="$jni_dir" \
    com.crestvale.host.MalformedCalls "$PWD/settings.json" calls.txt > stdout.txt 2> stderr.txt) ||
    { cat jvm/stderr.txt >&2; fail "the JVM host stopped"; }
  if grep -n -i 'warning' jvm/stderr.txt >&2 || jni_warned jvm/stdout.txt; then fail "-Xcheck:jni warned"; fi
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
  # The demo's four phases from the pack inside an archive made as an APK is, through
  # nativeConfigure's asset root, on a small surface.
  "$pack_archiver" "$pack" "$PWD/app.apk" assets/pack || fail "cannot make the APK"
  driver_options=(--surface 96x128 --assets "$PWD/app.apk!/assets/pack")
  for phase in front checkup examination delivery care; do grep -v '^shot ' "$source_dir/host/demo/scripts/$phase.sim"; done \
    > phases.sim
  run_both "$PWD/phases.sim" "" "$jni_dir/classes" --surface 96x128
  grep -q '"Completlevel": 4' jvm/settings.json || fail "the four phases were not completed"
  if grep -n 'Pack:\|Texture:\|Audio:' jvm/stderr.txt >&2; then fail "a file of the APK's pack did not load"; fi
  ;;
fifo-pack)
  # A named pipe in place of a picture: the library's check at its launch names it in the
  # simulator's line, and nothing blocks on it (the test's time-out would end a hang).
  cp -r -l "$pack" pack
  rm pack/bg].png
  mkfifo pack/bg].png
  driver_options=(--assets "$PWD/pack")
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
