#!/usr/bin/env bash
# The sound check on a pack of one tone: it passes on the renderer's own output, fails on a
# pack that is not what the renderer makes, and does not fail when the tools themselves
# give different bytes on every render (a cause outside the project).
#   sound_check_test.sh CHECK RENDERER
set -u
check=$1 renderer=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%s\n' 'beep.mp3 | tone | synth 0.2 sine 880 fade 0.01 0.2 0.05' >"$work/manifest"
mkdir -p "$work/pack"
bash "$renderer" "$work/manifest" "$work/pack/beep.mp3" "$work/render" || { echo "FAILED: the tone does not render"; exit 1; }

# A renderer whose bytes change on every call, as an unrepeatable tool's would.
cat >"$work/unsteady.sh" <<UNSTEADY
#!/usr/bin/env bash
bash "$renderer" "\$@" && head -c 16 /dev/urandom >>"\$2"
UNSTEADY

failed=0
expect() {
  local want=$1 what=$2
  shift 2
  "$@" >"$work/out" 2>&1
  local got=$?
  if { [[ $want == pass ]] && ((got != 0)); } || { [[ $want == fail ]] && ((got == 0)); }; then
    echo "FAILED: $what (status $got)"
    cat "$work/out"
    failed=1
  fi
}
expect pass "the renderer's own pack" "$check" "$work/manifest" "$work/pack" "$renderer"
expect pass "tools that are not repeatable" "$check" "$work/manifest" "$work/pack" "$work/unsteady.sh"
grep -q "not a fault of the pack" "$work/out" || { echo "FAILED: the unrepeatable tools are not reported"; failed=1; }
head -c 16 /dev/zero >>"$work/pack/beep.mp3"
expect fail "a pack that is not what the renderer makes" "$check" "$work/manifest" "$work/pack" "$renderer"
grep -q "beep.mp3: renders to different bytes" "$work/out" || { echo "FAILED: the stale pack is not named"; failed=1; }
exit $failed
