#!/usr/bin/env bash
# Runs a command as a player runs the game on a desktop: as an ordinary user with no real-time
# limit of its own (RLIMIT_RTPRIO 0) and no privilege, beside the desktop's real-time service on a
# system bus of its own. polkit grants the service's actions to the user, as it does to a logged-in
# session; there is no login manager here, so a rule of the bench's own stands in for it. The
# command gets DBUS_SYSTEM_BUS_ADDRESS for the bus, and a HOME of its own; the sound servers that
# servers.sh starts under it run as the user too, and reach the service the same way.
#
# usage: bench/sound/as_player.sh COMMAND…   (as root)
#   POLKIT=NO makes polkit refuse instead.
#   bench/sound/as_player.sh bench/sound/table.sh build 20 pulseaudio
set -euo pipefail
user=orvanta-player
rules=/etc/polkit-1/rules.d
rule=$rules/70-orvanta-bench-$$.rules
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -f "$rule"; rm -rf "$work"' EXIT

getent passwd "$user" >/dev/null ||
  useradd --user-group --no-create-home --shell /usr/sbin/nologin "$user"
chmod 755 "$work"

cat >"$work/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/> <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/> <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
cat >"$rule" <<RULE
polkit.addRule(function (action, subject) {
  if (action.id.indexOf("org.freedesktop.RealtimeKit1.") == 0 && subject.user == "$user") {
    return polkit.Result.${POLKIT:-YES};
  }
});
RULE
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system_bus_socket

owned() {
  for _ in {1..100}; do
    dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true' && return
    sleep 0.05
  done
  echo "$1 did not start" >&2 && return 1
}
dbus-daemon --config-file="$work/system.conf" --nofork >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in {1..100}; do [ -S "$work/system_bus_socket" ] && break || sleep 0.05; done
/usr/lib/polkit-1/polkitd --no-debug >"$work/polkit.log" 2>&1 &
pids+=($!)
owned org.freedesktop.PolicyKit1
# A desktop's own service of the same user would stop this one at its process limit.
/usr/libexec/rtkit-daemon --no-limit-resources --stderr >"$work/rtkit.log" 2>&1 &
pids+=($!)
owned org.freedesktop.RealtimeKit1

mkdir -m 700 "$work/home" && chown "$user:" "$work/home"
# Not exec'd, so that the trap stops the service and removes the rule after.
prlimit --rtprio=0 setpriv --reuid="$user" --regid="$user" --init-groups --inh-caps=-all \
  env HOME="$work/home" USER="$user" LOGNAME="$user" "$@"
