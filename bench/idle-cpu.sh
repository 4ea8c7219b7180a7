#!/usr/bin/env bash
# How much of one core the real program uses on the home page: over 30 s in sight, then over 30 s
# minimised. A window under Xvfb with a window manager, which is what minimises it; software GL.
#
# usage: bench/idle-cpu.sh [BUILD_FOLDER] [SECONDS]      (needs Xvfb, openbox and xdotool)
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-30}
work=$(mktemp -d)
trap 'kill "$game" "$manager" "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ server <&3
read -r display <&3
export DISPLAY=:$display
openbox >/dev/null 2>&1 &
manager=$!
env -i HOME="$work" DISPLAY="$DISPLAY" SDL_AUDIODRIVER=none LIBGL_ALWAYS_SOFTWARE=1 \
  "$build/orvanta" --data "$work/data" --services "$work/services" >"$work/game.log" 2>&1 &
game=$!

for ((i = 0; i < 120; ++i)); do
  grep -qs '"Show_200"' "$work/data/Events/analytics.jsonl" && break
  sleep 1
done
window=$(xdotool search --name Orvanta | head -1)
xdotool mousemove --window "$window" 270 862 click 1 # the guide's "Later"
sleep 5

# The game's time on the processor, in clock ticks: user and system, of all its threads.
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
share() {
  local before after
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%.1f%% of a core", 100 * t / hz / s }'
}

echo "home page in sight: $(share)"
xdotool windowminimize --sync "$window"
sleep 3
echo "minimised: $(share)"
