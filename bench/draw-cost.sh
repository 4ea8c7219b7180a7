#!/usr/bin/env bash
# Draws each kind of screen off screen with software GL and prints what each frame costs as a
# multiple of a floor frame: the window cleared and one opaque picture drawn over all of it.
# A 540×960 window on one rasteriser thread, then a 954×1696 one on four.
# usage: bench/draw-cost.sh [BUILD_FOLDER]
set -euo pipefail
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in "540 1" "954 4"; do
  read -r width threads <<<"$run"
  env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS="$threads" "$build/bench" \
    --benchmark_filter="ScreenDraw/$width/" --benchmark_format=json >"$work/$width.json" 2>"$work/$width.log" ||
    { cat "$work/$width.log" >&2; exit 1; }
done
python3 - "$work/540.json" "$work/954.json" <<'PY'
import json, sys
runs = [json.load(open(path))["benchmarks"][0] for path in sys.argv[1:]]
for run in runs:
    if run.get("error_occurred"):
        sys.exit(f"{run['name']}: {run['error_message']}")
screens = [key for key in runs[0] if key.endswith("_overdraw")]
print("| screen | 540×960, 1 thread | 95th percentile | 954×1696, 4 threads | 95th percentile | layers painted |")
print("|---|---|---|---|---|---|")
for key in screens:
    name = key[: -len("_overdraw")]
    small, large = runs
    print(f"| {name.replace('_', ' ')} | {small[name]:.2f} | {small[name + '_p95']:.2f} |"
          f" {large[name]:.2f} | {large[name + '_p95']:.2f} | {small[key]:.1f} |")
print(f"| floor frame, ms | {runs[0]['floor_ms']:.2f} | | {runs[1]['floor_ms']:.2f} | | 1.0 |")
PY
