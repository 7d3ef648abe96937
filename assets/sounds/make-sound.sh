#!/usr/bin/env bash
# Renders one sound of the manifest into an MP3.
#   make-sound.sh ENTRY OUTPUT WORKDIR
# ENTRY holds one manifest line ("name | kind | text or recipe"; a voice in another
# language has the kind "voice CODE" and the text of its indented line, spoken from its
# last field); WORKDIR takes the intermediate WAV files. The same entry always gives the same bytes: sox runs
# with fixed random seeds and without dither, and lame writes no ID3 tag.
set -euo pipefail

entry=$1 output=$2 workdir=$3

readonly RATE=44100
readonly SOX=(sox -R -D -V2)
readonly LAME=(lame --quiet --noreplaygain -m m -q 2)
# espeak-ng speaks at 22 kHz: 48 kbit/s keeps all of a voice at half the bytes of the
# other sounds' 96, which counts with eleven languages in the pack.
declare -A BITRATE=([voice]=48 [tone]=96 [tune]=96)
# A clear, light and unhurried voice for the prompts, by language: espeak-ng's
# voice with a female variant, then pitch (0-99) and words a minute. Languages
# of many short syllables go a little faster, so that no prompt drags. espeak-ng
# is told where its own data is; otherwise it looks under $HOME first, and the
# voice would depend on who renders it.
declare -A VOICES=(
  [en]="en-us+f5 68 140"
  [zh]="cmn-latn-pinyin+f5 62 130"
  [fr]="fr+f5 64 145"
  [de]="de+f5 64 140"
  [es]="es+f5 64 145"
  [ru]="ru+f5 64 140"
  [ko]="ko+f5 64 150"
  [ja]="ja+f5 64 150"
  [nl]="nl+f5 64 140"
  [ar]="ar+f5 62 135"
  [hi]="hi+f5 62 135"
)
voice_data=$(espeak-ng --version | sed -n 's/.*Data at: //p')
readonly ESPEAK=(espeak-ng ${voice_data:+"--path=$(dirname "$voice_data")"} -g 2)

IFS='|' read -r _ kind recipe <"$entry"
trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
kind=$(trim "$kind")
recipe=$(trim "$recipe")

base=$(basename "$output" .mp3)
# By kind as well: a voice renders in every language at once, under one name.
work="$workdir/$kind/$base"
rm -rf "$work"
mkdir -p "$work" "$(dirname "$output")"

# Tones: one sox effect chain on a silent two-channel input, so that a recipe
# can layer two generators (one a channel) before the mix-down.
render_tone() {
  # shellcheck disable=SC2086 # the recipe is a list of sox arguments
  "${SOX[@]}" -r $RATE -c 2 -n -c 1 -b 16 "$1" $recipe remix - norm -3
}

render_voice() {
  local language=${kind#voice}
  language=$(trim "$language")
  [[ -n ${VOICES[${language:-en}]:-} ]] || {
    echo "$entry: no voice for the language '$language'" >&2
    exit 1
  }
  local voice pitch speed
  read -r voice pitch speed <<<"${VOICES[${language:-en}]}"
  "${ESPEAK[@]}" -v "$voice" -p "$pitch" -s "$speed" -w "$work/spoken.wav" "$(trim "${recipe##*|}")"
  "${SOX[@]}" "$work/spoken.wav" -r $RATE -c 1 -b 16 "$1" pad 0.05 0.1 norm -1
}

# Tunes: "bpm=N beats=M" and voices ("voice=WAVE:GAIN" followed by notes such as
# C5/1 or r/0.5, bars separated by "|"). Every bar must hold exactly M beats and
# every voice the same number of bars, so a looping tune ends on a bar line.
# Each note fades in and out, so the tune starts and ends in silence.
render_tune() {
  local out=$1 plan
  plan=$(tune_plan <<<"$recipe")
  local v=0 n=0 parts=() wave gain
  while read -r op a b; do
    case $op in
      voice) v=$((v + 1)) n=0 wave=$a gain=$b ;;
      note)
        n=$((n + 1))
        local note
        note=$(printf '%s/v%02d_n%03d.wav' "$work" "$v" "$n")
        if [[ $b == rest ]]; then
          "${SOX[@]}" -r $RATE -c 1 -n -b 16 "$note" trim 0 "${a}s"
        else
          # S-shaped fades: a soft onset of at least 10 ms, a long decay
          local attack=$((a / 50 > RATE / 100 ? a / 50 : RATE / 100)) release=$((a * 7 / 10))
          "${SOX[@]}" -r $RATE -c 1 -n -b 16 "$note" \
            synth "${a}s" "$wave" "%$b" fade h "${attack}s" "${a}s" "${release}s" gain "$gain"
        fi
        ;;
      endvoice)
        "${SOX[@]}" "$work"/v"$(printf %02d "$v")"_n*.wav "$work/voice$v.wav"
        parts+=("$work/voice$v.wav")
        ;;
    esac
  done <<<"$plan"
  if ((${#parts[@]} == 1)); then
    "${SOX[@]}" "${parts[0]}" "$out" norm -3
  else
    "${SOX[@]}" -m "${parts[@]}" "$out" norm -3
  fi
}

# Turns a tune recipe into lines "voice WAVE GAIN", "note SAMPLES SEMITONES|rest"
# and "endvoice"; note lengths come from cumulative beat positions, so voices
# never drift apart by rounding.
tune_plan() {
  awk -v rate=$RATE '
    function fail(msg) { print "tune: " msg > "/dev/stderr"; failed = 1; exit 1 }
    function semitones(name,   letter, acc, oct, base) {
      if (!match(name, /^[A-G][#b]?[0-9]$/)) fail("bad note " name)
      letter = substr(name, 1, 1)
      base = index("C D EF G A B", letter) - 1
      acc = substr(name, 2, 1)
      oct = substr(name, length(name), 1)
      return base + (acc == "#") - (acc == "b") + 12 * (oct - 4) - 9
    }
    function close_bar() {
      if (bar_beats == 0) return
      if (bar_beats != beats) fail("voice " voices " bar " bars + 1 " has " bar_beats " beats, not " beats)
      bars++; bar_beats = 0
    }
    function close_voice() {
      if (voices == 0) return
      close_bar()
      if (voices > 1 && bars != first_bars) fail("voice " voices " has " bars " bars, not " first_bars)
      if (voices == 1) first_bars = bars
      print "endvoice"
    }
    {
      for (i = 1; i <= NF; i++) {
        t = $i
        if (t ~ /^bpm=/) { bpm = substr(t, 5); continue }
        if (t ~ /^beats=/) { beats = substr(t, 7); continue }
        if (t ~ /^voice=/) {
          if (!bpm || !beats) fail("bpm= and beats= come before the first voice")
          close_voice()
          split(substr(t, 7), w, ":")
          voices++; bars = 0; bar_beats = 0; pos = 0; done = 0
          # 6 dB of headroom: plucked notes overshoot full scale
          print "voice", w[1], w[2] - 6
          continue
        }
        if (t == "|") { close_bar(); continue }
        if (!voices) fail("note " t " before the first voice")
        split(t, nd, "/")
        if (nd[2] !~ /^[0-9.]+$/) fail("bad length in " t)
        pos += nd[2]; bar_beats += nd[2]
        end = int(pos * 60 * rate / bpm + 0.5)
        print "note", end - done, (nd[1] == "r" ? "rest" : semitones(nd[1]))
        done = end
      }
    }
    END { if (failed) exit 1; close_voice() }
  '
}

case $kind in
  voice | voice\ *) render_voice "$work/sound.wav" ;;
  tone) render_tone "$work/sound.wav" ;;
  tune) render_tune "$work/sound.wav" ;;
  *)
    echo "$entry: unknown kind '$kind'" >&2
    exit 1
    ;;
esac

"${LAME[@]}" -b "${BITRATE[${kind%% *}]}" "$work/sound.wav" "$work/sound.mp3"
mv "$work/sound.mp3" "$output"
rm -rf "$work"
