#!/usr/bin/env bash
# Takes the shots of every EveryScreen journey, in every language, with two builds at the same time,
# and compares them pixel by pixel: the largest difference of any pixel, and a contact sheet of
# each build's shots. Each journey runs in a process of its own, as ctest runs it.
# usage: bench/every_screen_shots.sh BEFORE_BUILD AFTER_BUILD FOLDER [JOBS]
# FOLDER gets before/ and after/, the shots, and sheets/, the contact sheets. JOBS journeys run at
# once, 4 unless given, half of them of each build. FILTER, a GoogleTest filter, picks fewer journeys.
set -euo pipefail
before=$(realpath "${1:?usage: bench/every_screen_shots.sh BEFORE_BUILD AFTER_BUILD FOLDER [JOBS]}")
after=$(realpath "${2:?usage: bench/every_screen_shots.sh BEFORE_BUILD AFTER_BUILD FOLDER [JOBS]}")
folder=${3:?usage: bench/every_screen_shots.sh BEFORE_BUILD AFTER_BUILD FOLDER [JOBS]}
jobs=${4:-4}
mkdir -p "$folder"/before "$folder"/after "$folder"/sheets
folder=$(realpath "$folder")

"$after/journeys" --gtest_list_tests --gtest_filter="${FILTER:-*EveryScreen*}" |
  awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' >"$folder/journeys.txt"
# Before and after of each journey side by side in the queue, so that both meet the same load.
while read -r journey; do
  printf '%s %s\n' before "$journey" after "$journey"
done <"$folder/journeys.txt" |
  xargs -P "$jobs" -L 1 bash -c '
    build=$([ "$0" = before ] && echo "'"$before"'" || echo "'"$after"'")
    ORVANTA_SHOTS="'"$folder"'/$0" "$build/journeys" --gtest_filter="$1" >"'"$folder"'/$0-${1//\//_}.log" 2>&1 ||
      echo "$0: $1 failed" >&2'
echo "$(wc -l <"$folder/journeys.txt") journeys, each with both builds"
"$after/compare-shots" "$folder/before" "$folder/after" "$folder/sheets"
