#!/usr/bin/env bash
# How far behind the clock the clicks of `heard-late` are heard through PipeWire at each quantum
# its graph runs at: free to follow its clients, as a desktop runs it (the recording brings it
# down to 128 frames at 44.1 kHz and 256 at 48 kHz), and held at 256 and 1024 frames; at a 44.1
# and a 48 kHz graph. Each line runs one build and then the other on a fresh server, so that a
# busy machine weighs on both alike.
#
# usage: [BUSY=1] bench/sound/quanta.sh BEFORE_BUILD AFTER_BUILD [SECONDS]
#   BUSY=1 runs a busy loop on every core throughout. NEW_SOUNDS=N has heard-late start N new
#   sounds after its clicks and tells how soon they were heard, too. RATES and QUANTA name others
#   than "44100 48000" and "free 256 1024".
set -euo pipefail
before=$(realpath "$1")
after=$(realpath "$2")
seconds=${3:-6}
. "$(dirname "$0")/servers.sh"

heard() {
  local build=$1 rate=$2 quantum=$3 label=$4 work
  work=$(mktemp -d)
  start_server pipewire "$work/server" "$rate" "$quantum"
  env -i HOME="$work" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" "${client_env[@]}" "$build/heard-late" "$label" "$seconds" \
    --new-sounds "${NEW_SOUNDS:-0}" 2>>"$work/game.log" |
    if [ "${NEW_SOUNDS:-0}" -gt 0 ]; then sed 's/;.*\. A new sound/; a new sound/'; else cut -d';' -f1-2; fi
  stop_server
  rm -rf "$work"
}

loops=()
trap 'kill "${loops[@]}" 2>/dev/null || true' EXIT
if [ -n "${BUSY:-}" ]; then
  for _ in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    loops+=($!)
  done
fi
uptime
for rate in ${RATES:-44100 48000}; do
  for quantum in ${QUANTA:-free 256 1024}; do
    [ "$quantum" != free ] || quantum=
    for build in "$before" "$after"; do
      heard "$build" "$rate" "$quantum" "$rate Hz, quantum ${quantum:-free}, $(basename "$(dirname "$build")")/$(basename "$build")"
    done
  done
done
