#!/usr/bin/env bash
# What the thread that mixes allocates in the stream's callbacks, for two builds one after the
# other on the same fresh server, through PulseAudio, PipeWire natively and PipeWire's PulseAudio
# protocol: the callbacks, the allocations in them, and the allocations a callback.
#
# usage: bench/sound/allocations.sh BEFORE_BUILD AFTER_BUILD [SECONDS]
#   Either build folder may instead name a `mixing-allocations` program.
set -euo pipefail
before=$(realpath "$1")
after=$(realpath "$2")
seconds=${3:-15}
work=$(mktemp -d)
trap 'stop_server; rm -rf "$work"' EXIT

. "$(dirname "$0")/servers.sh"

program() { [ -d "$1" ] && echo "$1/mixing-allocations" || echo "$1"; }

printf '%-12s %-7s %10s %12s %16s\n' server build callbacks allocations "a callback"
for server in pulseaudio pipewire pipewire-pulse; do
  start_server "$server" "$work/$server"
  for build in before after; do
    folder=$before
    [ "$build" = before ] || folder=$after
    read -r _ callbacks _ allocations < <(env -i HOME="$work" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" "${client_env[@]}" \
      "$(program "$folder")" "$seconds" 2>>"$work/game.log")
    printf '%-12s %-7s %10d %12d %16.3f\n' "$server" "$build" "$callbacks" "$allocations" \
      "$(echo "$allocations / $callbacks" | bc -l)"
  done
  stop_server
done
