#!/usr/bin/env bash
# Plays every stage of the game to its end, twice over, in one run of the real program: a window
# under Xvfb, software GL, real clicks and keys. Prints the program's peak (VmHWM) and resident
# (VmRSS) memory after each stage, and after each round once it is back home.
#
# usage: bench/memory-round.sh [BUILD_FOLDER] [ROUNDS] [STAGES]   (needs Xvfb, xdotool and python3)
#
# STAGES, every stage by default, cuts each round short: for trying the script itself.
#
# The stages play themselves through the console's `wd`; the player becomes a VIP through the home
# page's offer, so that each result's Next leads on to every following stage. The songs come from a
# copy of the build's cloud folder whose remote settings turn the endless mode off.
set -euo pipefail
build=$(realpath "${1:-build}")
rounds=${2:-2}
work=$(mktemp -d)
# The game goes first: a display that vanishes under a game that is shutting down takes it down hard.
trap '{ kill "$game" && wait "$game"; } 2>/dev/null || true; kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

cp -r "$build/cloud" "$work/cloud"
python3 - "$work/cloud/remote_config.json" <<'EOF'
import json, sys
settings = json.load(open(sys.argv[1]))
settings["default_endless"] = "false"
json.dump(settings, open(sys.argv[1], "w"))
EOF
stages=${3:-$(grep -c '^[0-9]' "$(dirname "$0")/../content/stages.txt")}

exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ server <&3
read -r display <&3
export DISPLAY=:$display
env -i HOME="$work" DISPLAY="$DISPLAY" SDL_AUDIODRIVER=none LIBGL_ALWAYS_SOFTWARE=1 \
  "$build/orvanta" --data "$work/data" --services "$work/services" --cloud "$work/cloud" \
  >"$work/game.log" 2>&1 &
game=$!
events=$work/data/Events/analytics.jsonl

say() { printf '%s %s\n' "$(date -u +%T)" "$*" | tee -a "$work/memory.log"; }
memory() { grep -E '^Vm(HWM|RSS)' "/proc/$game/status" | tr -s ' \t' ' ' | tr '\n' ' '; }
count() {
  local n
  n=$(grep -c "\"event\":\"$1\"" "$events" 2>/dev/null || true)
  echo "${n:-0}"
}
shot() { import -window root "$work/../memory-round-$1.png" 2>/dev/null || true; }

# A point of the 1080×1920 screen, in the 540×960 window.
click() {
  xdotool search --name Orvanta mousemove --window %1 $(($1 / 2)) $(($2 / 2)) click 1
  sleep "${3:-1.5}"
}

# Waits until the game has sent an event more often than `before` times, for at most `seconds`.
await() {
  local event=$1 before=$2 seconds=$3
  for ((i = 0; i < seconds; ++i)); do
    (($(count "$event") > before)) && return 0
    kill -0 "$game" || { say "the game ended"; cat "$work/game.log"; exit 1; }
    sleep 1
  done
  say "no $event after ${seconds}s"; shot "$event"; return 1
}

# Does `action` every few seconds until `event` is sent once more.
until_sent() {
  local event=$1 before
  shift
  before=$(count "$event")
  for ((attempt = 0; attempt < 40; ++attempt)); do
    "$@"
    (($(count "$event") > before)) && return 0
    sleep 2
  done
  say "no $event"; shot "$event"; exit 1
}

# The result's Next, once any level-up pop-up over it is closed: its close button lies higher the
# more new songs it lists. Next sits lower while the offer to double the reward is shown.
next() {
  local before
  for y in 614 500 386; do click 928 $y 0.7; done
  before=$(count NewPlay)
  click 540 1799
  (($(count NewPlay) > before)) || click 540 1590
}

# The first stage of the home list, once the day's sign-in reward, which a new round may meet, is
# claimed.
first_stage() {
  click 538 1470 2
  click 890 1441 4
}

console() {
  xdotool search --name Orvanta mousemove --window %1 270 95 click --repeat 10 --delay 120 1
  sleep 0.8
  click 540 200 0.5
  xdotool type --delay 80 "$1"
  xdotool key Return
  sleep 1
}

await Show_200 0 120
say "started: $(memory)"
click 540 1724          # the guide's "Later"
until_sent Subscription_success eval 'click 977 499; click 540 1437; click 540 1246 3'
click 540 1483          # the VIP gift's OK
click 972 1830          # settings
console wd
click 108 1830          # home
click 890 1441 4        # the first stage of the list
click 540 1690 1        # its guide

for ((round = 1; round <= rounds; ++round)); do
  for ((stage = 1; stage <= stages; ++stage)); do
    # A round's first stage is started from home.
    if ((stage > 1)); then
      until_sent NewPlay next
      sleep 3
    fi
    until_sent click_taptoplay click 540 700
    await Show_207 "$(count Show_207)" 400 || exit 1
    sid=$(grep '"event":"Show_207"' "$events" | tail -1 | grep -o '"sid":"[0-9]*"')
    say "round $round, stage $stage ($sid): $(memory)"
    sleep 4
  done
  # A round ends where it began, at home: the last stage has no Next. A Back may only end the
  # result's animations, or bring up the offer to double the reward; at home one Back only says how
  # to quit.
  until_sent Show_201 eval 'xdotool key Escape; sleep 1'
  sleep 10
  say "after round $round, at home: $(memory)"
  # The first stage again.
  if ((round < rounds)); then
    until_sent NewPlay first_stage
    sleep 3
  fi
done
# The kernel brings its peak up to date only now and then, so a reading of the resident memory may
# lie above the peak read before it: the peak is the highest of all the readings so far.
awk '$2 == "started" || $2 == "round" || $2 == "after" {
  round = $2 == "started" ? 1 : $2 == "round" ? $3 + 0 : $4 + 0
  for (i = 1; i < NF; ++i) if ($i ~ /^Vm(HWM|RSS):$/ && $(i + 1) > peak) peak = $(i + 1)
  at[round] = peak
  last = round
}
END { for (r = 1; r <= last; ++r) printf "peak by the end of round %d: %d kB\n", r, at[r] }' "$work/memory.log"
grep -ci 'error' "$work/game.log" | xargs printf 'error lines in the log: %s\n'
