#!/usr/bin/env bash
# How the real program ends when its display goes away under it, as when a desktop logs out: the
# X server is killed while the game runs, RUNS times, and the ends are counted by exit status or
# signal, with the crash reports that they left in the game's data folder.
#
# usage: bench/lost-display.sh [BUILD_FOLDER [RUNS [SCREEN]]]      (needs Xvfb and xdotool)
# SCREEN is `home` (the default), the home page of a first start under its guide, or `stage`, the
# first stage a second or two after the tap that starts it. Each run has a home of its own and a
# 540×960 window drawn by software GL. KEEP=FOLDER keeps each run's output and crash reports there.
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-10}
screen=${3:-home}
[[ $screen == home || $screen == stage ]] || { echo "SCREEN is home or stage" >&2 && exit 2; }
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

declare -A ends last_lines
reports=0
for ((run = 1; run <= runs; ++run)); do
  home=$work/$run
  mkdir -p "$home"
  exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null & echo "pid $!")
  read -r _ server <&3
  read -r display <&3
  exec 3<&-
  export DISPLAY=:$display
  env -i HOME="$home" DISPLAY="$DISPLAY" SDL_AUDIODRIVER=none LIBGL_ALWAYS_SOFTWARE=1 \
    "$build/orvanta" >"$home/game.log" 2>&1 &
  game=$!

  events=$home/.local/share/orvanta/Events/analytics.jsonl
  sent() { grep -qs "\"event\":\"$1\"" "$events"; }
  # Does ACTION (may be empty) every 0.7 s until the game reports EVENT, for at most two minutes.
  until_sent() {
    for _ in {1..170}; do
      sent "$1" && return 0
      eval "${2:-}"
      sleep 0.7
    done
    echo "run $run: no $1" >&2 && exit 1
  }
  # A point of the 1080×1920 screen in the 540×960 window.
  click() {
    xdotool search --name Orvanta mousemove --window %1 $(($1 / 2)) $(($2 / 2)) click 1 \
      >/dev/null 2>&1 || true
  }
  until_sent Show_200
  if [ "$screen" = stage ]; then
    until_sent NewPlay 'click 540 1550'                               # the guide's Play
    until_sent click_taptoplay 'click 540 1740; xdotool key space || true' # the video, then tap
    sleep 1.5
  else
    sleep 2
  fi
  kill -KILL "$server"
  set +e
  wait "$game"
  status=$?
  set -e
  wait "$server" 2>/dev/null || true
  if ((status > 128)); then
    end="signal $(kill -l $((status - 128)))"
  else
    end="status $status"
  fi
  ends[$end]=$((${ends[$end]:-0} + 1))
  last=$(tail -n 1 "$home/game.log")
  last_lines[$last]=$((${last_lines[$last]:-0} + 1))
  found=$(find "$home/.local/share/orvanta/Crashlog" -type f 2>/dev/null | wc -l)
  reports=$((reports + found))
  if [ -n "${KEEP:-}" ]; then
    mkdir -p "$KEEP/$run"
    cp "$home/game.log" "$KEEP/$run/"
    cp -r "$home/.local/share/orvanta/Crashlog" "$KEEP/$run/" 2>/dev/null || true
  fi
  echo "run $run: $end, $found crash reports; the last line: $last"
done

echo "$runs runs on the $screen screen ($(uptime | sed 's/.*load/load/')):"
for end in "${!ends[@]}"; do echo "  ${ends[$end]} ended with $end"; done
for last in "${!last_lines[@]}"; do echo "  ${last_lines[$last]} said last: $last"; done
echo "  $reports crash reports left"
