#!/usr/bin/env bash
# Runs the sound server's load tests (a quiet home page and a stage with every core busy, through
# PulseAudio and PipeWire) several times in a row and tells how many passed, with the drop-outs of
# those that did not and the load of the machine at each start.
#
# usage: bench/sound/load_tests_in_a_row.sh [BUILD_FOLDER [RUNS [FILTER]]]
set -uo pipefail
build=$(realpath "${1:-build}")
runs=${2:-10}
filter=${3:-'Desktops/SoundServer.*'}
passed=0
for run in $(seq "$runs"); do
  load=$(cut -d' ' -f1 /proc/loadavg)
  output=$("$build/journeys" --gtest_filter="$filter" 2>&1)
  if grep -q '^\[  PASSED  \]' <<<"$output" && ! grep -q '^\[  FAILED  \]' <<<"$output"; then
    passed=$((passed + 1))
    echo "run $run (load $load): passed"
  else
    echo "run $run (load $load): failed"
    grep -E 'FAILED  \]|drop|Which is|Actual|home page|in a stage' <<<"$output" | head -10 | sed 's/^/  /'
  fi
done
echo "$passed of $runs runs passed"
