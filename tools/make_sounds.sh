#!/usr/bin/env bash
# Makes the answer sounds of Velmorandi into DATA_DIR/suoni/si (right answers)
# and DATA_DIR/suoni/no (wrong answers): short 16-bit PCM mono WAV files at
# 22050 Hz, numbered from 1, each a little tune made with sox, most of them
# with a voice (espeak-ng, Italian) saying a word of praise or encouragement.
# Without espeak-ng the tunes alone are made, and the build says so.
#
# usage: make_sounds.sh DATA_DIR
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 DATA_DIR" >&2
  exit 2
fi
data_dir=$1
rate=22050
max_seconds=1.45

command -v sox >/dev/null || { echo "make_sounds: sox is needed (apt-get install sox)" >&2; exit 1; }
have_voice=1
if ! command -v espeak-ng >/dev/null; then
  have_voice=0
  echo "make_sounds: warning: espeak-ng not found, the sounds will have no voice" >&2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fmt=(-r "$rate" -c 1 -b 16 -e signed-integer)

# note FILE SECONDS KIND PITCH [DELAY]: one note (sox synth), with a soft
# attack and a fading tail, shifted by DELAY seconds.
note() {
  local file=$1 seconds=$2 kind=$3 pitch=$4 delay=${5:-0}
  sox -n "${fmt[@]}" "$file" synth "$seconds" "$kind" "$pitch" \
    fade q 0.004 "$seconds" "$(awk -v s="$seconds" 'BEGIN { print s * 0.8 }')" \
    pad "$delay" 0
}

# tune OUT KIND SECONDS STEP PITCH...: notes one after another, STEP apart,
# each ringing for SECONDS, mixed into one sound.
tune() {
  local out=$1 kind=$2 seconds=$3 step=$4
  shift 4
  local parts=() i=0
  for pitch in "$@"; do
    local part="$work/part$i.wav"
    note "$part" "$seconds" "$kind" "$pitch" "$(awk -v i="$i" -v s="$step" 'BEGIN { print i * s }')"
    parts+=("$part")
    i=$((i + 1))
  done
  if [ ${#parts[@]} -eq 1 ]; then
    cp "${parts[0]}" "$out"
  else
    sox -m "${parts[@]}" "${fmt[@]}" "$out"
  fi
}

# voice OUT WORD: an Italian voice saying WORD, without the silence around it.
voice() {
  local out=$1 word=$2
  espeak-ng -v it+f3 -s 150 -p 62 -a 180 -w "$work/raw.wav" "$word"
  sox "$work/raw.wav" "${fmt[@]}" "$out" \
    silence 1 0.01 1% reverse silence 1 0.01 1% reverse
}

# finish OUT PEAK_DB TUNE [WORD VOICE_DELAY]: the tune with the voice laid
# over it, normalised to PEAK_DB, cut to the longest length allowed, with
# a short fade at the end.
finish() {
  local out=$1 peak=$2 melody=$3 word=${4:-} delay=${5:-0}
  local mix="$work/mix.wav"
  if [ -n "$word" ] && [ "$have_voice" -eq 1 ]; then
    voice "$work/voice.wav" "$word"
    sox "$work/voice.wav" "${fmt[@]}" "$work/voice-late.wav" pad "$delay" 0
    # The voice carries the message: the tune stays under it. The two
    # weights add up to less than 1, so the mix cannot clip.
    sox -m -v 0.3 "$melody" -v 0.65 "$work/voice-late.wav" "${fmt[@]}" "$mix"
  else
    cp "$melody" "$mix"
  fi
  local cut=()
  if awk -v d="$(soxi -D "$mix")" -v m="$max_seconds" 'BEGIN { exit !(d > m) }'; then
    cut=(trim 0 "$max_seconds")
  fi
  # No dither: the sound is normalised well below full scale.
  sox -D "$mix" "${fmt[@]}" "$out" "${cut[@]}" fade q 0 -0 0.05 gain -n "$peak"
}

si="$data_dir/suoni/si"
no="$data_dir/suoni/no"
mkdir -p "$si" "$no"
rm -f "$si"/*.wav "$no"/*.wav

# Right answers: bright rising chimes and a word of praise.
tune "$work/t.wav" pluck 0.45 0.07 C5 E5 G5 C6
finish "$si/1.wav" -1 "$work/t.wav" "Bravo!" 0.22
tune "$work/t.wav" pluck 0.40 0.06 G4 C5 E5 G5 C6
finish "$si/2.wav" -1 "$work/t.wav" "Esatto!" 0.25
tune "$work/t.wav" sine 0.30 0.05 C5 D5 E5 G5 A5 C6
finish "$si/3.wav" -1 "$work/t.wav" "Benissimo!" 0.20
tune "$work/t.wav" pluck 0.50 0.10 E5 G5 C6
finish "$si/4.wav" -1 "$work/t.wav" "Ottimo!" 0.25
tune "$work/t.wav" pluck 0.45 0.07 D5 F#5 A5 D6
finish "$si/5.wav" -1 "$work/t.wav" "Giusto!" 0.22

# Wrong answers: soft, low and short, never harsh, and some encouragement.
tune "$work/t.wav" sine 0.30 0.18 E4 C4
finish "$no/1.wav" -4 "$work/t.wav" "Riprova!" 0.30
tune "$work/t.wav" sine 0.35 0.00 G3
finish "$no/2.wav" -4 "$work/t.wav" "Ops!" 0.05
tune "$work/t.wav" sine 0.32 0.20 A3 F3
finish "$no/3.wav" -5 "$work/t.wav"
tune "$work/t.wav" pluck 0.40 0.15 D4 A3
finish "$no/4.wav" -4 "$work/t.wav" "Quasi!" 0.25
