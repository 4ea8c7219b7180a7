#!/usr/bin/env bash
# How long the real game is silent when its sound server is restarted under the home page's music,
# as a desktop restarts it on an upgrade: the server is stopped, started again 2 s later in the same
# runtime folder, and the game's stream is looked for on it every 20 ms. Then the speakers are
# recorded for 4 s and their loudness printed beside that before the stop (pipewire-pulse takes up
# to 2 s to start a recording, so a shorter one may hold nothing there). (PulseAudio's null sink
# renders its first two seconds at once as it starts, so a recording cannot tell when the music came
# back: the stream's return is what is timed.) That what is heard is in time with the clock again is
# for the ServerRestart journeys to judge.
#
# With RESTART=session-manager, PipeWire's WirePlumber alone is restarted, at once, and the speakers
# go and come back with it: what is timed is how long until the game's stream is linked to the new
# speakers (a recording of them ends with them).
#
# usage: [SERVER=pipewire] [RESTART=session-manager] bench/sound/restart.sh [BUILD_FOLDER [RUNS]]
set -euo pipefail
here=$(realpath "$(dirname "$0")")
build=$(realpath "${1:-build}")
runs=${2:-5}
server=${SERVER:-pulseaudio}
work=$(mktemp -d)
screen=
trap 'kill $(jobs -p) $screen 2>/dev/null || true; stop_server; rm -rf "$work"' EXIT
. "$here/servers.sh"
start_server "$server" "$work/server"

exec 3< <(Xvfb -displayfd 1 -screen 0 1080x1920x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ screen <&3
read -r display <&3
export DISPLAY=:$display
env -i HOME="$work" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" "${client_env[@]}" LIBGL_ALWAYS_SOFTWARE=1 \
  "$build/orvanta" >"$work/game.log" 2>&1 &
game=$!

click() {
  xdotool search --name Orvanta mousemove --window %1 $(($1 * 954 / 1080)) $(($2 * 1696 / 1920)) \
    click 1
}
events=$work/.local/share/orvanta/Events/analytics.jsonl
for _ in {1..60}; do grep -q '"Show_200"' "$events" 2>/dev/null && break || sleep 1; done
console() {
  for _ in {1..10}; do click 540 190 && sleep 0.1; done
  sleep 1 && xdotool type "$1" && xdotool key Return && sleep 1
}
sleep 2 && click 540 1724 && sleep 2 # Later, on the welcome
click 972 1829 && sleep 2            # the settings tab
console wd
click 108 1829 && sleep 4 # the home tab, and its music

# The speakers' loudness over what 4 s of recording hold, as a root mean square of the samples.
loudness() {
  timeout 4 parecord --device=speakers.monitor --raw --format=float32le --rate=44100 --channels=2 \
    "$work/heard.raw" || true
  python3 -c '
import array, math, sys
s = array.array("f", open(sys.argv[1], "rb").read())
print(f"{math.sqrt(sum(x * x for x in s) / len(s)):.3f} in {len(s) / 88200:.1f} s" if s else "nothing recorded")' \
    "$work/heard.raw"
}
playing() { pactl list short sink-inputs 2>/dev/null | grep -q .; }
linked() { pw-link --links 2>/dev/null | grep -q '|-> speakers:'; }

# What is restarted, what then tells that the game plays again, and how that is said.
if [ "${RESTART:-}" = session-manager ]; then
  echo "$server, $runs restarts of its session manager under the home page's music"
  back_again() { pw-link --links 2>/dev/null | grep -q '|-> speakers:'; }
  what="linked again %.2f s after the restart"
else
  echo "$server, $runs restarts of 2 s under the home page's music"
  back_again() { pactl list short sink-inputs 2>/dev/null | grep -q .; }
  what="back %.2f s after the server"
fi
restart() {
  if [ "${RESTART:-}" = session-manager ]; then
    restart_session_manager
    sleep 0.1
  else
    stop_server
    sleep 2
    start_server "$server" "$work/server"
  fi
}

for ((run = 1; run <= runs; ++run)); do
  before=$(loudness)
  [ "${RESTART:-}" = session-manager ] && back=$(date +%s.%N)
  restart
  [ "${RESTART:-}" = session-manager ] || back=$(date +%s.%N)
  until back_again; do
    kill -0 "$game" 2>/dev/null || { echo "the game ended" >&2 && exit 1; }
    (($(date +%s) - ${back%.*} < 10)) || { echo "run $run: not back 10 s after the restart"; continue 2; }
    sleep 0.02
  done
  again=$(date +%s.%N)
  sleep 0.5
  after=$(loudness)
  printf "run %d: the stream $what, loudness %s before and %s after\n" \
    "$run" "$(awk "BEGIN { print $again - $back }")" "$before" "$after"
done
grep -c 'sound server has stopped' "$work/game.log" | sed 's/^/warnings that the server stopped: /'
