#!/usr/bin/env bash
# The sound through each desktop's server, PulseAudio, PipeWire natively and PipeWire through its
# PulseAudio protocol (the native connection refused), on a quiet machine and with a
# busy loop on every core, as one table: the drop-outs of the real game in its home page and in a
# stage (drop_outs.sh), how far behind the clock the song is heard and how long after the game
# starts a new sound it is heard (heard-late), and the real-time priority that the thread that
# mixes got, with who granted it. Run under as_player.sh, all of it runs as a player does.
#
# The last column tells how far heard-late's figures can be trusted: how many clicks it heard, and
# how often the recording broke off between them.
#
# usage: bench/sound/table.sh [BUILD_FOLDER [SECONDS [SERVER…]]]
#   SECONDS of each part, 20 by default; the servers, pulseaudio, pipewire and pipewire-pulse by
#   default. HEARD_LATE names another heard-late program, for a build whose own cannot time a new
#   sound: one built from this folder's heard_late.cpp with its engine.
#   RATE is the servers' rate, 44100 by default.
#   GAME_WRAPPER runs the game and heard-late under a program, as for drop_outs.sh: "prlimit
#   --rtprio=0 setpriv --bounding-set -sys_nice" refuses both a real-time priority.
#   As a player, beside the desktop's real-time service:
#   bench/sound/as_player.sh bench/sound/table.sh build 20 pulseaudio
set -euo pipefail
here=$(realpath "$(dirname "$0")")
build=$(realpath "${1:-build}")
seconds=${2:-20}
servers=("${@:3}")
[ ${#servers[@]} -gt 0 ] || servers=(pulseaudio pipewire pipewire-pulse)
heard_late=${HEARD_LATE:-$build/heard-late}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; stop_server; rm -rf "$work"' EXIT
. "$here/servers.sh"

busy() {
  for _ in $(seq "$(nproc)"); do
    timeout "$1" sh -c 'while :; do :; done' &
  done
}

# The system bus of the desktop's real-time service, where as_player.sh gives one.
system_bus=${DBUS_SYSTEM_BUS_ADDRESS:+DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SYSTEM_BUS_ADDRESS}

# One line of the table: drop-outs and priority from the game, the rest from heard-late.
row() {
  local server=$1 load=$2 game heard
  game=$(SERVER=$server "$here/drop_outs.sh" "$build" "$seconds" ${load/quiet/} 2>&1 || true)
  start_server "$server" "$work/$server-$load" "${RATE:-44100}"
  [ "$load" = quiet ] || busy "$((seconds + 15))"
  heard=$(${GAME_WRAPPER:-} env -i HOME="$work" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" "${client_env[@]}" $system_bus "$heard_late" "$server $load" \
    "$seconds" --json 2>/dev/null | grep '^{' || echo '{}')
  kill $(jobs -p) 2>/dev/null || true
  stop_server
  python3 - "$server" "$load" "$game" "$heard" <<'PY'
import json, re, sys
server, load, game, heard = sys.argv[1:]
runs = [int(n) for n in re.findall(r"^(?:home page|stage): (\d+) drop-outs", game, re.M)]
drops = str(sum(runs)) if len(runs) == 2 else "failed"
priority = re.search(r"^real-time priority: (?:granted, )?(.+)$", game, re.M)
figures = json.loads(heard)
late = figures.get("late", {})
new = figures.get("newSound", {})
ms = lambda value: "-" if value is None else f"{value:.1f}"
# A recording that broke off, or lost clicks, says less than its figures seem to.
heard = f"{figures.get('clicks', 0)}, {figures.get('breaks', '-')}"
print(f"| {server:<14} | {load:<5} | {drops:>9} | {ms(late.get('p5')):>6} | {ms(late.get('median')):>6}"
      f" | {ms(late.get('p95')):>6} | {ms(new.get('p5')):>6} | {ms(new.get('median')):>6} | {ms(new.get('p95')):>6}"
      f" | {priority.group(1) if priority else 'unknown':<20}"
      f" | {heard:>13} |")
PY
}

echo "$build, ${seconds} s of each part; load $(uptime | sed 's/.*load average: //')"
echo "| server         | load  | drop-outs | behind the clock (ms)  | a new sound heard (ms) | real-time priority,  | clicks heard, |"
echo "|                |       |           |     5% | median |    95% |     5% | median |    95% | who granted it       | breaks in them|"
echo "|----------------|-------|-----------|--------|--------|--------|--------|--------|--------|----------------------|---------------|"
for server in "${servers[@]}"; do
  for load in quiet busy; do row "$server" "$load"; done
done
