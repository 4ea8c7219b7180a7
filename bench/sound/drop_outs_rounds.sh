#!/usr/bin/env bash
# Drop-outs of two builds in turn, round after round, each with a busy loop on every core for the
# middle half of each part: what a long play on a loaded machine hears, where a single run of each
# is down to chance. SERVER, RATE and RECORD_MS go to drop_outs.sh; run it beside builds with
# bench/busy_with_builds.sh.
#
# usage: bench/sound/drop_outs_rounds.sh BEFORE_BUILD AFTER_BUILD [ROUNDS [SECONDS]]
set -euo pipefail
here=$(realpath "$(dirname "$0")")
before=$(realpath "$1")
after=$(realpath "$2")
rounds=${3:-3}
seconds=${4:-60}

for round in $(seq "$rounds"); do
  for side in before after; do
    build=$before
    [ "$side" = before ] || build=$after
    echo "=== round $round, $side (load $(cut -d' ' -f1 /proc/loadavg))"
    "$here/drop_outs.sh" "$build" "$seconds" busy
  done
done
