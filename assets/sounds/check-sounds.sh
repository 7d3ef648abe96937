#!/usr/bin/env bash
# Checks the rendered sounds against the manifest, every language's voices among them
# (an indented line is the version in voices/<code>/ of the voice above): every file
# decodes, is audible and of a length that fits its kind, tunes start and end in silence
# (so a looping one does not click), and rendering again gives the same bytes.
# When it does not, the sound is rendered once more: two new renders that
# differ from each other mean the tools (speech synthesiser, sox, lame) are not
# repeatable on this machine, which is reported but is no fault of the pack;
# two that agree mean the pack is not what the renderer makes.
#   check-sounds.sh MANIFEST PACK RENDERER
set -uo pipefail

manifest=$1 pack=$2 renderer=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Longest and shortest sensible lengths in seconds, per kind.
declare -A shortest=([voice]=0.3 [tone]=0.015 [tune]=0.2)
declare -A longest=([voice]=6 [tone]=5 [tune]=30)

# Each sound is checked in a folder of its own, several at once; it leaves one line in
# $scratch/results per fault ("fault") and per render the tools could not repeat ("unsteady").
fail() {
  echo "$name: $*" >&2
  echo fault >>"$scratch/results"
}
# Renders the manifest line again: render AS
render() {
  bash "$renderer" "$entry" "$1" "$work/render"
}
# True when v is a number for which the awk condition holds.
holds() { awk -v v="$1" "BEGIN { exit v !~ /^-?[0-9.]+(e[-+]?[0-9]+)?\$/ || !($2) }"; }
# Largest absolute sample of FILE after the sox EFFECTS: peak FILE [EFFECTS...]
peak() {
  sox "$1" -n "${@:2}" stat 2>&1 | awk '
    /^(Maximum|Minimum) amplitude/ { a = $3 < 0 ? -$3 : $3; if (a > p) p = a; found = 1 }
    END { if (found) print p + 0 }'
}

# check NAME KIND LINE WORK: one sound of the pack against its manifest line.
check() {
  local name=$1 kind=$2 line=$3 work=$4
  local sound=$pack/$name
  mkdir -p "$work"
  if [[ ! -f $sound ]]; then
    fail "missing from the pack"
    return
  fi

  local decoded=$work/decoded.wav
  if ! lame --decode --quiet "$sound" "$decoded"; then
    fail "does not decode"
    return
  fi
  local length
  length=$(soxi -D "$decoded")
  holds "$length" "v >= ${shortest[$kind]} && v <= ${longest[$kind]}" ||
    fail "$length s is outside ${shortest[$kind]}..${longest[$kind]} s for a $kind"
  holds "$(peak "$decoded")" 'v > 0.25' || fail "nearly silent"

  # The MP3's coding noise leaves a trace before a soft onset; a waveform cut
  # mid-swing would be many times louder.
  if [[ $kind == tune ]]; then
    holds "$(peak "$decoded" trim 0 0.0005)" 'v < 0.05' || fail "does not start in silence"
    holds "$(peak "$decoded" reverse trim 0 0.0005)" 'v < 0.05' || fail "does not end in silence"
  fi

  local entry=$work/entry
  printf '%s\n' "$line" >"$entry"
  if ! render "$work/again.mp3"; then
    fail "does not render"
  elif ! cmp -s "$sound" "$work/again.mp3"; then
    if ! render "$work/third.mp3"; then
      fail "does not render"
    elif cmp -s "$work/again.mp3" "$work/third.mp3"; then
      fail "renders to different bytes"
    else
      echo "$name: the tools render it differently each time on this machine; not a fault of the pack" >&2
      echo unsteady >>"$scratch/results"
    fi
  fi
  rm -rf "$work"
}

# As many at once as there are cores, at most 4: the machine is shared with the rest of the tests.
cores=$(nproc 2>/dev/null || echo 2)
jobs=$((cores < 4 ? cores : 4))
checked=0 voice=
touch "$scratch/results"
while IFS= read -r line; do
  [[ $line =~ ^(#|$) ]] && continue
  if [[ $line =~ ^\ +([a-z][a-z])\ *\|\ *(.*)$ ]]; then
    # The renderer's entry for a version: "name | voice CODE | text".
    code=${BASH_REMATCH[1]}
    name=voices/$code/$voice kind=voice
    line="$voice | voice $code | ${BASH_REMATCH[2]}"
  else
    IFS='|' read -r name kind _ <<<"$line"
    name=$(sed 's/ *$//' <<<"$name")
    kind=$(tr -d ' ' <<<"$kind")
    voice=$([[ $kind == voice ]] && echo "$name")
  fi
  checked=$((checked + 1))
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
  check "$name" "$kind" "$line" "$scratch/$checked" &
done <"$manifest"
wait

failures=$(grep -c fault "$scratch/results")
unsteady=$(grep -c unsteady "$scratch/results")
echo "$checked sounds checked, $failures faults, $unsteady not repeatable by the tools"
((failures == 0))
