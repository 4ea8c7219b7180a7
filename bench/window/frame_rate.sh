#!/usr/bin/env bash
# Plays Evening Star in the real game, in a 540×960 window under Xvfb with software GL, and tells
# how evenly its frames reach the screen. The console's "wd" makes the stage play itself.
# usage: bench/window/frame_rate.sh [BUILD_FOLDER [SECONDS]]
# SCREEN=home measures the home page instead. DISPLAY_NUMBER picks the Xvfb display, 87 unless
# set, so that the bench can run beside another. LP_NUM_THREADS, when set, reaches the game.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
build=$(realpath "${1:-build}")
seconds=${2:-90}
display=:${DISPLAY_NUMBER:-87}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

cc -shared -fPIC -O2 -o "$work/swap_stamps.so" "$here/swap_stamps.c" -ldl
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
sleep 2
export DISPLAY=$display
env -i HOME="$work" DISPLAY="$display" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
  ${LP_NUM_THREADS:+LP_NUM_THREADS="$LP_NUM_THREADS"} \
  LD_PRELOAD="$work/swap_stamps.so" SWAP_LOG="$work/swaps.txt" "$build/orvanta" >/dev/null 2>&1 &

# Points of the 1080×1920 screen, which the 540×960 window shows at half size.
click() { xdotool search --name Orvanta mousemove --window %1 $(($1 / 2)) $(($2 / 2)) click 1; }
console() {
  for _ in {1..10}; do click 540 190 && sleep 0.1; done
  sleep 1 && xdotool type "$1" && xdotool key Return && sleep 1
}
events=$work/.local/share/orvanta/Events/analytics.jsonl
for _ in {1..60}; do grep -q '"Show_200"' "$events" 2>/dev/null && break || sleep 1; done
sleep 2 && click 540 1724 && sleep 2    # Later, on the welcome
click 972 1829 && sleep 2               # the settings tab
console wd
click 108 1829 && sleep 2               # the home tab
if [ "${SCREEN:-stage}" != home ]; then
  click 890 1441 && sleep 5             # Evening Star
  click 540 1690 && sleep 3             # Got it, under the guide
  xdotool key space && sleep 4          # tap to play
fi
from=$(tail -n 1 "$work/swaps.txt")
sleep "$seconds"
python3 - "$work/swaps.txt" "$from" <<'PY'
import sys
stamps = [float(line) for line in open(sys.argv[1])]
gaps = sorted(b - a for a, b in zip(stamps, stamps[1:]) if a >= float(sys.argv[2]))
late = sum(gap > 0.025 for gap in gaps)
print(f"{len(gaps)} frames, {len(gaps) / sum(gaps):.1f} a second; median {gaps[len(gaps) // 2] * 1000:.1f} ms,"
      f" 99th percentile {gaps[int(len(gaps) * 0.99)] * 1000:.1f} ms, slowest {gaps[-1] * 1000:.1f} ms;"
      f" {late} over 25 ms ({100 * late / len(gaps):.2f}%)")
PY
