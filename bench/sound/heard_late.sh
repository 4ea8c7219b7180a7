#!/usr/bin/env bash
# How far behind the stage's clock the song is heard through a real sound server, measured from
# what reaches the server's speakers: SDL's driver to the server, as the game played before it had
# a stream of its own, and the game's own stream; on a quiet machine, then with a busy loop on every
# core. A last run hears the game's stream through a loopback that adds a tenth of a second, which
# the figure must show, since the game cannot know of it.
#
# usage: [SERVER=pipewire] bench/sound/heard_late.sh [BUILD_FOLDER [SECONDS]]
#   SERVER is the sound server, pulseaudio by default. RATE is its sinks' rate, and its graph's,
#   44100 by default.
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-30}
server=${SERVER:-pulseaudio}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; stop_server; rm -rf "$work"' EXIT

. "$(dirname "$0")/servers.sh"
start_server "$server" "$work/server" "${RATE:-44100}"

heard() {
  env -i HOME="$work" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" "${client_env[@]}" "$@" 2>>"$work/game.log"
}
loops=()
busy() {
  for _ in $(seq "$(nproc)"); do
    timeout "$((2 * seconds + 10))" sh -c 'while :; do :; done' &
    loops+=($!)
  done
}

heard SDL_AUDIODRIVER=pulseaudio "$build/heard-late" "SDL's driver (before), quiet" "$seconds"
heard "$build/heard-late" "the game's stream (after), quiet" "$seconds"
busy
heard SDL_AUDIODRIVER=pulseaudio "$build/heard-late" "SDL's driver (before), busy" "$seconds"
heard "$build/heard-late" "the game's stream (after), busy" "$seconds"
kill "${loops[@]}" 2>/dev/null || true

# The known delay: the speakers played again to a second sink a tenth of a second later, end to end
# by the loopback's own reckoning.
loopback=$(pactl load-module module-loopback source=speakers.monitor sink=far latency_msec=100)
sleep 3
heard "$build/heard-late" "the game's stream (after), quiet, through a 100 ms loopback" \
  "$seconds" far.monitor
pactl unload-module "$loopback"
