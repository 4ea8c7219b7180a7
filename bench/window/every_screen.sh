#!/usr/bin/env bash
# Every kind of screen in the real game window, through frame_rate.sh: a 540×960 window on one
# rasteriser thread, then a 954×1696 one on four, as one markdown table. The wheel is measured
# while it turns, over the day's three spins of 5 s each; every other screen for SECONDS.
# usage: bench/window/every_screen.sh BUILD_FOLDER [SECONDS]
# DISPLAY_NUMBER picks the Xvfb display, as for frame_rate.sh; SHOTS=FOLDER keeps a picture of each.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
build=$(realpath "${1:?usage: bench/window/every_screen.sh BUILD_FOLDER [SECONDS]}")
seconds=${2:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
screens=(home pop_up list_scrolling store wheel result line_stage snake_stage)

for run in "540 1" "954 4"; do
  read -r window threads <<<"$run"
  WINDOW=$window LP_NUM_THREADS=$threads SCREEN="${screens[*]}" \
    "$here/frame_rate.sh" "$build" "$seconds" >"$work/$window.txt" 2>"$work/$window.log" ||
    { echo "the $window-wide window stopped short:" >&2 && cat "$work/$window.log" >&2; }
done
python3 - "$work/540.txt" "$work/954.txt" "${screens[@]}" <<'PY'
import re, sys
small, large, *screens = sys.argv[1:]
line = re.compile(r"(\w+): (\d+) frames, ([\d.]+) a second; median ([\d.]+) ms, 99th percentile"
                  r" ([\d.]+) ms, slowest ([\d.]+) ms; \d+ over 25 ms \(([\d.]+)%\); (\d+)% of a core")
def figures(path):
    found = {}
    for text in open(path):
        if match := line.match(text):
            name, frames, rate, median, p99, slowest, late, core = match.groups()
            found[name] = f"{rate} | {median} | {p99} | {late}% | {int(core) / 100:.2f}"
    return found
runs = [figures(small), figures(large)]
print("| screen | 540×960, 1 thread: frames a second | median ms | 99th percentile ms | frames over 25 ms"
      " | cores | 954×1696, 4 threads: frames a second | median ms | 99th percentile ms"
      " | frames over 25 ms | cores |")
print("|---|---|---|---|---|---|---|---|---|---|---|")
for screen in screens:
    cells = [run.get(screen, "not reached | | | |") for run in runs]
    print(f"| {screen.replace('_', ' ')} | {cells[0]} | {cells[1]} |")
PY
