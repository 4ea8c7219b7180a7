#!/usr/bin/env bash
# Plays the real game through a real sound server and tells whether its sound drops out: a minute
# of the home page and a minute of a stage that plays itself, each recorded from the server's
# speakers. Software GL draws a 954×1696 window with every rasteriser thread that it likes.
#
# usage: [SERVER=pipewire] bench/sound/drop_outs.sh [BUILD_FOLDER [SECONDS [busy]]]
#   With "busy", a busy loop on every core runs beside the game for the middle half of each part.
#   SERVER is the sound server, pulseaudio by default: pipewire, or pipewire-pulse for PipeWire
#   through its PulseAudio protocol. RATE is its sinks' rate, and its graph's, 44100 by default.
#   GAME_WRAPPER runs the game under a program, as "prlimit --rtprio=0 setpriv --bounding-set
#   -sys_nice" for a machine that grants it no real-time priority. RECORD_MS asks the recorder for
#   that latency, as a test's recorder asks 10 ms: through PipeWire, the graph then runs no slower.
#   Through PipeWire, each part also tells how many cycles each node of the graph was late for, and
#   the game says where its own stream missed one.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
build=$(realpath "${1:-build}")
seconds=${2:-60}
busy=${3:-}
server=${SERVER:-pulseaudio}
work=$(mktemp -d)
screen=
trap 'kill $(jobs -p) $screen 2>/dev/null || true; tmux kill-session -t "$top" 2>/dev/null || true
  stop_server; rm -rf "$work"' EXIT
top=drop-outs-$$

cc -shared -fPIC -O2 -o "$work/swap_stamps.so" "$here/../window/swap_stamps.c" -ldl

# A sound server of its own, with nothing but null sinks.
. "$here/servers.sh"
start_server "$server" "$work/server" "${RATE:-44100}"
# PipeWire's own account of each node, read off its monitor in a terminal of its own.
if [ "$server" != pulseaudio ]; then
  tmux new-session -d -s "$top" -x 200 -y 50 "env XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR pw-top"
fi
# What the monitor shows, every half second while a part is recorded, so that the recorder's own
# node is still there to be read.
watch_top() {
  [ "$server" != pulseaudio ] || return 0
  while sleep 0.5; do
    tmux capture-pane -p -t "$top" >"$work/top.new" && mv "$work/top.new" "$work/top.txt"
  done
}
late_cycles() {
  [ "$server" != pulseaudio ] || return 0
  awk '$1 == "R" && NF >= 10 { name = $NF; if ($(NF - 1) == "+") name = "+ " name
      late = late sep name " " $9; sep = ", " } END { print "  cycles late, by node: " late }' \
    "$work/top.txt"
}

exec 3< <(Xvfb -displayfd 1 -screen 0 1080x1920x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ screen <&3
read -r display <&3
export DISPLAY=:$display
# The system bus of the desktop's real-time service, where as_player.sh gives one.
system_bus=${DBUS_SYSTEM_BUS_ADDRESS:+DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SYSTEM_BUS_ADDRESS}
${GAME_WRAPPER:-} env -i HOME="$work" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" "${client_env[@]}" $system_bus LIBGL_ALWAYS_SOFTWARE=1 \
  LP_NUM_THREADS="${LP_NUM_THREADS:-$(nproc)}" LD_PRELOAD="$work/swap_stamps.so" \
  SWAP_LOG="$work/swaps.txt" "$build/orvanta" >"$work/game.log" 2>&1 &
game=$!

# Points of the 1080×1920 screen, which the 954×1696 window shows at 883/1000 of its size.
click() {
  xdotool search --name Orvanta mousemove --window %1 $(($1 * 954 / 1080)) $(($2 * 1696 / 1920)) \
    click 1
}
console() {
  for _ in {1..10}; do click 540 190 && sleep 0.1; done
  sleep 1 && xdotool type "$1" && xdotool key Return && sleep 1
}
events=$work/.local/share/orvanta/Events/analytics.jsonl
for _ in {1..60}; do grep -q '"Show_200"' "$events" 2>/dev/null && break || sleep 1; done
sleep 2 && click 540 1724 && sleep 2 # Later, on the welcome
click 972 1829 && sleep 2            # the settings tab
console wd
console "log@1" # the game's own account of its sound, in game.log
click 108 1829 && sleep 4 # the home tab, and its music

# The game's time on the processor, in clock ticks: user and system, of all its threads.
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# What the server holds for the game's stream, by its own account: its buffer and the sink's, in µs.
# Read once a second.
latencies() {
  while sleep 1; do
    pactl list sink-inputs | awk '/Buffer Latency/ { b = $3 } /Sink Latency/ { print b + $3 }'
  done
}
busy_loops() {
  sleep "$((seconds / 4))"
  for _ in $(seq "$(nproc)"); do timeout "$((seconds / 2))" sh -c 'while :; do :; done' & done
  wait
}
record() {
  local name=$1 from before
  from=$(tail -n 1 "$work/swaps.txt")
  before=$(ticks)
  latencies >"$work/latency.txt" &
  reader=$!
  loops=
  if [ -n "$busy" ]; then
    busy_loops &
    loops=$!
  fi
  watch_top &
  watcher=$!
  timeout "$seconds" parecord --device=speakers.monitor ${RECORD_MS:+--latency-msec=$RECORD_MS} \
    --raw --format=float32le --rate=44100 --channels=2 "$work/$name.raw" || true
  [ -z "$loops" ] || wait "$loops"
  kill "$reader" "$watcher" 2>/dev/null || true
  python3 - "$work/$name.raw" "$work/swaps.txt" "$from" "$(($(ticks) - before))" \
    "$(getconf CLK_TCK)" "$seconds" "$name" "$work/latency.txt" <<'PY'
import array, sys
raw, swaps, start, ticks, hz, seconds, name, latency = sys.argv[1:]
held = [float(line) / 1000 for line in open(latency) if line.strip()]
samples = array.array("f", open(raw, "rb").read())
frames = len(samples) // 2
# Runs of digital silence of a millisecond and more that break into sound louder than -30 dB within
# the last 10 ms. The home page's song fades out over 3 s, a frame at a time, and is silent as it
# starts again: its last step is a frame's share of the fade, up to -30 dB for a frame of 90 ms.
runs, fades, last_loud, silent_from = [], 0, -1000, 0
for i in range(frames):
    peak = max(abs(samples[2 * i]), abs(samples[2 * i + 1]))
    if peak == 0:
        continue
    if i - silent_from >= 44:
        if silent_from - last_loud <= 441:
            runs.append(i - silent_from)
        elif silent_from > 0:
            fades += 1
    if peak >= 0.0316:
        last_loud = i
    silent_from = i + 1
stamps = [float(line) for line in open(swaps)]
stamps = [s for s in stamps if s >= float(start)]
rate = (len(stamps) - 1) / (stamps[-1] - stamps[0]) if len(stamps) > 1 else 0
longest = f", the longest {max(runs) / 44.1:.1f} ms" if runs else ""
print(f"{name}: {len(runs)} drop-outs in {frames / 44100:.1f} s{longest}, {fades} silences after a fade;"
      f" {100 * int(ticks) / int(hz) / float(seconds):.0f}% of a core, {rate:.1f} frames a second;"
      f" the server holds {sum(held) / max(len(held), 1):.1f} ms on average")
PY
  late_cycles
}
record "home page"
click 890 1697 && sleep 5 # Ode to Joy, which outlasts the minute
click 540 1690 && sleep 3 # Got it, under the guide
xdotool key space && sleep 3 # tap to play
record stage
# Where the game's own stream fell behind and held more from then on.
grep -E 'missed a cycle|sound server' "$work/game.log" | sed 's/^/game: /' || true

# Whether the thread that mixes got a real-time priority, read off the game's threads: those that
# mix, one for each way to a server, are the only ones that ask for it. A game that never asked has none. A player's game, which
# may not raise a thread itself (a limit of 0), was granted it by the desktop's service.
priority=$(ps -L -o cls=,rtprio= -p "$game" | awk '$1 == "RR" || $1 == "FF" { print $1, $2; exit }')
if [ -z "$priority" ]; then
  echo "real-time priority: none"
elif [ "$(stat -c %u "/proc/$game")" != 0 ] && grep -qE '^Max realtime priority +0 ' "/proc/$game/limits"; then
  echo "real-time priority: granted, $priority, by the service"
else
  echo "real-time priority: granted, $priority, by the system"
fi
