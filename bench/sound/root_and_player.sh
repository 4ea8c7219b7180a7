#!/usr/bin/env bash
# The sound table for two builds, as root and as a player beside the desktop's real-time service
# (as_player.sh), back to back on the same machine so that its load weighs on all four alike: the
# drop-outs, the clock, a new sound, and the priority granted with who granted it.
#
# usage: bench/sound/root_and_player.sh BEFORE_BUILD AFTER_BUILD [SECONDS [SERVER…]]   (as root)
#   SECONDS of each part, 15 by default; the servers, pulseaudio by default.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
before=$(realpath "$1")
after=$(realpath "$2")
seconds=${3:-15}
servers=("${@:4}")
[ ${#servers[@]} -gt 0 ] || servers=(pulseaudio)

for who in root player; do
  for build in "$before" "$after"; do
    echo "as $who:"
    if [ "$who" = root ]; then
      "$here/table.sh" "$build" "$seconds" "${servers[@]}"
    else
      "$here/as_player.sh" "$here/table.sh" "$build" "$seconds" "${servers[@]}"
    fi
  done
done
