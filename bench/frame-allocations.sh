#!/usr/bin/env bash
# What each kind of screen allocates on the game's thread a frame, the median and the 95th
# percentile, as a window drawn by software GL plans a frame and hands the plan to the drawing
# thread; for one build, or two side by side.
# usage: bench/frame-allocations.sh BUILD_FOLDER [OTHER_BUILD_FOLDER]
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
builds=()
for build in "${@:-build}"; do builds+=("$(realpath "$build")"); done
for i in "${!builds[@]}"; do
  env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=1 "${builds[$i]}/bench" \
    --benchmark_filter="FrameAllocations/540" --benchmark_format=json >"$work/$i.json" 2>"$work/$i.log" ||
    { cat "$work/$i.log" >&2; exit 1; }
done
python3 - "${builds[@]}" -- "$work"/*.json <<'PY'
import json, sys
at = sys.argv.index("--")
names, paths = sys.argv[1:at], sys.argv[at + 1:]
runs = [json.load(open(path))["benchmarks"][0] for path in paths]
for run in runs:
    if run.get("error_occurred"):
        sys.exit(f"{run['name']}: {run['error_message']}")
screens = [key for key in runs[0] if key.endswith("_p95")]
print("| screen | " + " | ".join(f"{name}: median | 95th percentile" for name in names) + " |")
print("|---" * (1 + 2 * len(runs)) + "|")
for key in screens:
    name = key[: -len("_p95")]
    cells = " | ".join(f"{run[name]:.0f} | {run[key]:.0f}" for run in runs)
    print(f"| {name.replace('_', ' ')} | {cells} |")
PY
