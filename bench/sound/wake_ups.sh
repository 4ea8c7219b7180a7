#!/usr/bin/env bash
# How late a thread at the game's real-time priority wakes on this machine, quiet and beside
# builds: one thread per core, woken every 2.9 ms as PipeWire's 128-frame cycle wakes the game's.
# A wake-up later than a cycle is a drop-out that no code of the game's could have helped. The
# hypervisor's steal time is counted over the same seconds.
#
# usage: [PRIORITY=4] [POLICY=rr] bench/sound/wake_ups.sh SECONDS [quiet | busy]
#   PRIORITY and POLICY as cyclictest takes them: 88 and fifo are PipeWire's own data threads'.
set -euo pipefail
seconds=${1:-60}
load=${2:-quiet}
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v cyclictest >/dev/null || apt-get install -y rt-tests >/dev/null

measure() {
  local before after
  before=$(awk '/^cpu /{print $9}' /proc/stat)
  cyclictest -m -S -p "${PRIORITY:-4}" --policy="${POLICY:-rr}" -i 2900 -d 0 -D "$seconds" -q -h 20000 2>/dev/null >/tmp/wake-ups.$$
  after=$(awk '/^cpu /{print $9}' /proc/stat)
  echo "load: $(cut -d' ' -f1 /proc/loadavg); steal: $(((after - before) * 10)) ms over all cores"
  grep -E '^# (Max Latencies|Total|Histogram Overflows)' /tmp/wake-ups.$$
  # Wake-ups later than half a cycle and later than a cycle, of all threads together.
  awk '!/^#/ && NF > 1 { for (i = 2; i <= NF; ++i) { if ($1 >= 1450) half += $i; if ($1 >= 2900) cycle += $i } }
       END { printf "later than 1.45 ms: %d; later than 2.9 ms: %d\n", half, cycle }' /tmp/wake-ups.$$
  rm -f /tmp/wake-ups.$$
}

if [[ $load == busy ]]; then
  export -f measure
  export seconds
  "$root/bench/busy_with_builds.sh" 8 bash -c measure
else
  measure
fi
