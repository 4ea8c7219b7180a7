#!/usr/bin/env bash
# How far behind the clock heard-late's clicks are heard through PipeWire, by the engine's own path
# and by SDL's driver for the same server, which follows the server's position by itself: at a
# 44.1 and a 48 kHz graph, each on a fresh server. Where both are off by the same, the offset lies
# in the recording's account of the server, not in the game's clock.
# usage: bench/sound/sdl_beside.sh [BUILD_FOLDER [SECONDS]]
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-8}
. "$(dirname "$0")/servers.sh"
for rate in 44100 48000; do
  for driver in engine sdl; do
    work=$(mktemp -d)
    start_server pipewire "$work/server" "$rate"
    env -i HOME="$work" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" $([ $driver = sdl ] && echo SDL_AUDIODRIVER=pulseaudio) \
      "$build/heard-late" "$rate Hz, $driver" "$seconds" --new-sounds 0 2>/dev/null | cut -d';' -f1-2
    stop_server
    rm -rf "$work"
  done
done
