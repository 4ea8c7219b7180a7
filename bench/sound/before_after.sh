#!/usr/bin/env bash
# The sound benches for two builds, back to back on the same machine, so that its load weighs on
# both alike: drop-outs on a quiet and a busy machine, then how far behind the clock the song is
# heard. Each line is labelled with its build; the load is printed beside each pair.
#
# usage: bench/sound/before_after.sh BEFORE_BUILD AFTER_BUILD [SECONDS [HEARD_SECONDS]]
set -euo pipefail
here=$(realpath "$(dirname "$0")")
before=$(realpath "$1")
after=$(realpath "$2")
seconds=${3:-60}
heard_seconds=${4:-20}

label() { sed "s|^|$1: |"; }
for busy in "" busy; do
  echo "load: $(uptime | sed 's/.*load average: //')"
  "$here/drop_outs.sh" "$before" "$seconds" $busy | label "before${busy:+, busy}"
  "$here/drop_outs.sh" "$after" "$seconds" $busy | label "after${busy:+, busy}"
done
echo "load: $(uptime | sed 's/.*load average: //')"
"$here/heard_late.sh" "$before" "$heard_seconds" | label before
"$here/heard_late.sh" "$after" "$heard_seconds" | label after
