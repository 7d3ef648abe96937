#!/usr/bin/env bash
# Checks generated particle definitions: well-formed XML, every key the engine
# reads present once with its value type, values in range, and a texture that
# can be had (an embedded PNG, or with --textures-in PACK a picture of the pack).
#   check-particles.sh [--textures-in PACK] DEFINITION...
set -uo pipefail

pack=
if [[ ${1-} == --textures-in ]]; then
  pack=$2
  shift 2
fi

integers=(maxParticles emitterType blendFuncSource blendFuncDestination)
reals=(duration particleLifespan particleLifespanVariance angle angleVariance speed speedVariance
  gravityx gravityy radialAcceleration radialAccelVariance tangentialAcceleration
  tangentialAccelVariance sourcePositionVariancex sourcePositionVariancey
  startColorRed startColorGreen startColorBlue startColorAlpha
  startColorVarianceRed startColorVarianceGreen startColorVarianceBlue startColorVarianceAlpha
  finishColorRed finishColorGreen finishColorBlue finishColorAlpha
  finishColorVarianceRed finishColorVarianceGreen finishColorVarianceBlue finishColorVarianceAlpha
  startParticleSize startParticleSizeVariance finishParticleSize finishParticleSizeVariance
  rotationStart rotationStartVariance rotationEnd rotationEndVariance
  maxRadius maxRadiusVariance minRadius rotatePerSecond rotatePerSecondVariance)
# GL blend factors: zero, one and the colour/alpha factors.
blend_factors=" 0 1 768 769 770 771 772 773 774 775 "

failures=0
fail() {
  echo "$definition: $*" >&2
  failures=$((failures + 1))
}

xpath() { xmllint --xpath "$1" "$definition" 2>/dev/null; }
value_element() { xpath "name(/plist/dict/key[.='$1']/following-sibling::*[1])"; }
value() { xpath "string(/plist/dict/key[.='$1']/following-sibling::*[1])"; }
# True when v is a number for which the awk condition holds.
holds() { awk -v v="$1" "BEGIN { exit v !~ /^-?[0-9.]+(e[-+]?[0-9]+)?\$/ || !($2) }"; }

check_key() {
  local key=$1 type=$2 count element
  count=$(xpath "count(/plist/dict/key[.='$key'])")
  if [[ $count != 1 ]]; then
    fail "key $key appears ${count:-0} times"
    return
  fi
  element=$(value_element "$key")
  [[ $element == "$type" ]] || fail "$key is <$element>, not <$type>"
}

check_texture() {
  local data file
  data=$(value textureImageData)
  file=$(value textureFileName)
  if [[ -n $data ]]; then
    base64 -d <<<"$data" 2>/dev/null | gzip -dc 2>/dev/null | head -c 8 | cmp -s - <(printf '\x89PNG\r\n\x1a\n') ||
      fail "textureImageData is not a gzip-compressed PNG"
  elif [[ -z $file ]]; then
    fail "neither textureFileName nor textureImageData"
  elif [[ -n $pack && ! -f $pack/$file ]]; then
    fail "texture $file is not in the pack"
  fi
}

for definition in "$@"; do
  if ! xmllint --noout "$definition"; then
    fail "not well-formed"
    continue
  fi
  for key in "${integers[@]}"; do check_key "$key" integer; done
  for key in "${reals[@]}"; do check_key "$key" real; done
  check_key textureFileName string
  check_texture

  duration=$(value duration)
  holds "$duration" 'v == -1 || v > 0' || fail "duration $duration is neither -1 nor positive"
  holds "$(value particleLifespan)" 'v > 0' || fail "particleLifespan must be positive"
  holds "$(value maxParticles)" 'v > 0' || fail "maxParticles must be positive"
  [[ $(value emitterType) =~ ^[01]$ ]] || fail "emitterType must be 0 or 1"
  for key in blendFuncSource blendFuncDestination; do
    [[ $blend_factors == *" $(value $key) "* ]] || fail "$key $(value $key) is no GL blend factor"
  done
  for key in "${reals[@]}"; do
    [[ $key == *Color* ]] || continue
    holds "$(value "$key")" 'v >= 0 && v <= 1' || fail "$key $(value "$key") is outside 0..1"
  done
done

echo "$# definitions checked, $failures faults"
((failures == 0))
