#!/usr/bin/env bash
# How long .ci/run takes on a clean clone of each of two commits, one after the other, with the load
# beside each. The machine's other work shows in the load: compare the two as a ratio. Each builds
# with a compiler cache of its own that starts empty, as on a new machine, and is kept in WORK.
# usage: bench/ci-time.sh BEFORE AFTER [WORK]   e.g. bench/ci-time.sh main tsan /tmp/ci-time
set -uo pipefail
repository=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
before=${1:?a commit to start from}
after=${2:?a commit to compare with it}
work=${3:-$(mktemp -d)}
mkdir -p "$work"

for side in before after; do
  commit=${!side}
  folder=$work/$side
  rm -rf "$folder"
  git clone --quiet "$repository" "$folder" && git -C "$folder" checkout --quiet "$commit" || exit 1
  load=$(cut -d' ' -f1-3 /proc/loadavg)
  start=$(date +%s)
  rm -rf "$work/$side.ccache"
  (cd "$folder" && CI=true CCACHE_DIR=$work/$side.ccache CCACHE_BASEDIR=$folder bash .ci/run </dev/null >"$work/$side.log" 2>&1)
  status=$?
  printf '%-6s %-10s %5d s  status %d  load %s, then %s\n' "$side" "$commit" \
    $(($(date +%s) - start)) "$status" "$load" "$(cut -d' ' -f1-3 /proc/loadavg)"
done
