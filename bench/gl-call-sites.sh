#!/usr/bin/env bash
# Counts the GL call sites in the game's sources, file by file: each `glName(` written there.
# usage: bench/gl-call-sites.sh [SOURCE_FOLDER]
set -euo pipefail
cd "${1:-.}"
grep -rnoE '\bgl[A-Z][A-Za-z0-9]*\(' src --include='*.cpp' --include='*.h' |
  cut -d: -f1 | sort | uniq -c | sort -rn
