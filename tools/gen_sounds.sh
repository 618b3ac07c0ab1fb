#!/usr/bin/env bash
# Makes every sound of the game into data/sounds/ with sox and lame.
# Run by hand from anywhere:  bash tools/gen_sounds.sh
# The output is committed; the game itself never runs this script.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
dest="$here/../data/sounds"
mkdir -p "$dest"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# -R: the same noise on every run, so regenerating changes nothing
sox() { command sox -R "$@"; }

RATE=22050
S=(-r "$RATE" -c 1 -b 16)

mp3() { # wav name kbps
  lame --quiet -m m -b "$3" --resample 22.05 "$1" "$dest/$2.mp3"
}

# frequency of a note given as semitones from A4
f() { awk -v n="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ (n / 12) }'; }

# ---------------------------------------------------------------- effects

# Kick-off whistle: two close tones beating against each other with a fast
# trill, one long blow after a short one.
sox -n "${S[@]}" "$work/w1.wav" synth 0.25 sine 2950 synth 0.25 sine mix 3180 tremolo 26 80 fade 0.01 0.25 0.05
sox -n "${S[@]}" "$work/w2.wav" synth 1.1 sine 2950 synth 1.1 sine mix 3180 tremolo 26 80 fade 0.02 1.1 0.15
sox -n "${S[@]}" "$work/gap.wav" trim 0 0.12
sox "$work/w1.wav" "$work/gap.wav" "$work/w2.wav" "$work/start.wav" gain -n -3
mp3 "$work/start.wav" start 40

# Crowd murmur: band-limited pink noise breathing slowly, made to be played
# over and over, so it starts and ends at the same level.
sox -n "${S[@]}" "$work/crowd_a.wav" synth 8 pinknoise vol 0.7 band 600 900 tremolo 0.25 25
sox -n "${S[@]}" "$work/crowd_b.wav" synth 8 brownnoise vol 0.5 highpass 120 lowpass 1400 tremolo 0.5 15
sox -m -v 0.45 "$work/crowd_a.wav" -v 0.45 "$work/crowd_b.wav" "$work/crowd.wav" gain -n -9
mp3 "$work/crowd.wav" crowd1 32

# Kick: a falling low thump with a short leathery slap on top.
sox -n "${S[@]}" "$work/k1.wav" synth 0.22 sine 140:45 fade q 0 0.22 0.2
sox -n "${S[@]}" "$work/k2.wav" synth 0.04 brownnoise vol 0.5 highpass 300 fade q 0 0.04 0.035 pad 0 0.18
sox -m -v 0.6 "$work/k1.wav" -v 0.35 "$work/k2.wav" "$work/kick.wav" gain -n -2
mp3 "$work/kick.wav" schuss 40

# Post: a struck metal tube, inharmonic partials that die away.
sox -n -r "$RATE" -b 16 "$work/p4.wav" synth 1.2 sine 612 sine 1689 sine 3301 sine 5460 remix - \
    fade q 0.002 1.2 1.15
sox -n "${S[@]}" "$work/ptick.wav" synth 0.015 whitenoise vol 0.5 highpass 2000 pad 0 1.185
sox -m -v 0.65 "$work/p4.wav" -v 0.3 "$work/ptick.wav" "$work/post_raw.wav"
sox "$work/post_raw.wav" "$work/post.wav" fade t 0 1.2 1.0 gain -n -3
mp3 "$work/post.wav" pfosten 40

# Goal: the crowd erupts, holds the cheer, and settles again.
sox -n "${S[@]}" "$work/t1.wav" synth 4.5 pinknoise vol 0.7 band 1100 1600 tremolo 5 20 fade t 0.35 4.5 1.8
sox -n "${S[@]}" "$work/t2.wav" synth 4.5 brownnoise vol 0.5 highpass 150 lowpass 2500 fade t 0.5 4.5 2.0
sox -n "${S[@]}" "$work/t3.wav" synth 4.5 sine 880 synth 4.5 sine mix 1320 tremolo 7 60 fade t 0.6 4.5 2.5 vol 0.08
sox -m -v 0.3 "$work/t1.wav" -v 0.3 "$work/t2.wav" -v 0.3 "$work/t3.wav" "$work/tor.wav" gain -n -2
mp3 "$work/tor.wav" tor 40

# ---------------------------------------------------------------- music

# A calm loop: 16 bars at 100 beats a minute (38.4 s), C - Am - F - G and a
# turn through Em; soft pad, plucked bass, a plucked arpeggio, light hi-hat.
BEAT=0.6
BAR=2.4
# chord roots as semitones from A4 and chord tones relative to the root
progression=(
  "-9 0 4 7" "-12 0 3 7" "-16 0 4 7" "-14 0 4 7"
  "-9 0 4 7" "-12 0 3 7" "-16 0 4 7" "-14 0 4 7"
  "-16 0 4 7" "-14 0 4 7" "-17 0 3 7" "-12 0 3 7"
  "-16 0 4 7" "-14 0 4 7" "-9 0 4 7" "-14 0 4 7"
)
arp_order=(0 1 2 3 2 1 2 3)

sox -n "${S[@]}" "$work/hat.wav" synth 0.03 whitenoise vol 0.25 highpass 6000 fade q 0 0.03 0.028 pad 0 0.27
sox -n "${S[@]}" "$work/bd.wav" synth 0.15 sine 90:40 fade q 0 0.15 0.14 vol 0.9 pad 0 0.45
# drum bar: kick on 1 and 3, hats on the off-beats
sox -n "${S[@]}" "$work/silence_beat.wav" trim 0 0.3
sox "$work/bd.wav" "$work/silence_beat.wav" "$work/hat.wav" "$work/bd.wav" "$work/silence_beat.wav" \
    "$work/hat.wav" "$work/drums.wav" trim 0 $BAR

bars=()
for i in "${!progression[@]}"; do
  read -r root t1 t2 t3 <<<"${progression[$i]}"
  # pad: the triad one octave below A4, swelling in and out within the bar
  sox -n -r "$RATE" -b 16 "$work/pad.wav" synth $BAR triangle "$(f $((root + t1)))" \
      triangle "$(f $((root + t2)))" triangle "$(f $((root + t3)))" remix - \
      fade t 0.3 $BAR 0.8 vol 0.18
  # bass: root two octaves down on beats 1 and 3
  sox -n "${S[@]}" "$work/b.wav" synth 1.2 pluck "$(f $((root - 12)))" fade q 0 1.2 1.0 vol 0.55
  sox "$work/b.wav" "$work/b.wav" "$work/bass.wav"
  # arpeggio: eighth notes over the chord tones, an octave up
  notes=("$((root + t1 + 12))" "$((root + t2 + 12))" "$((root + t3 + 12))" "$((root + t1 + 24))")
  parts=()
  for k in "${!arp_order[@]}"; do
    n=${notes[${arp_order[$k]}]}
    sox -n "${S[@]}" "$work/a$k.wav" synth 0.3 pluck "$(f "$n")" fade q 0 0.3 0.25 vol 0.3
    parts+=("$work/a$k.wav")
  done
  sox "${parts[@]}" "$work/arp.wav"
  sox -m -v 0.24 "$work/pad.wav" -v 0.24 "$work/bass.wav" -v 0.24 "$work/arp.wav" -v 0.24 "$work/drums.wav" "$work/bar$i.wav" trim 0 $BAR
  bars+=("$work/bar$i.wav")
done
sox "${bars[@]}" "$work/music.wav" gain -n -4
mp3 "$work/music.wav" background 48

ls -l "$dest"
