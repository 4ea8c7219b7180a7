#!/usr/bin/env bash
# Runs a command while the machine is busy with builds, as a developer's or a CI runner's is: the
# game is compiled from scratch again and again, with no compiler cache, beside it.
#
# usage: bench/busy_with_builds.sh JOBS COMMAND [ARG...]
set -euo pipefail
jobs=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(mktemp -d /tmp/busy-build.XXXXXX)
export ORVANTA_PACK_CACHE=${ORVANTA_PACK_CACHE:-$root/build/pack-cache}
CCACHE_DISABLE=1 cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

# In a process group of its own, so that it can be stopped with every compiler it started.
set -m
(
  while true; do
    CCACHE_DISABLE=1 ninja -C "$folder" -j "$jobs" >/dev/null 2>&1 || true
    ninja -C "$folder" -t clean >/dev/null 2>&1 || true
  done
) &
builds=$!
set +m
trap 'kill -- -$builds 2>/dev/null; wait 2>/dev/null; rm -rf "$folder"' EXIT
# Let the first compilers start before the command does.
sleep 20
"$@"
