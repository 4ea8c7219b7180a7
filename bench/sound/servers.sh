# shellcheck shell=bash
# A sound server of a bench's own, as a desktop runs it: PulseAudio, or PipeWire with its session
# manager and its PulseAudio protocol, on a D-Bus session of its own. Either plays to two null
# sinks, "speakers" and "far", that can be recorded through their monitors. It takes a real-time
# priority where the machine grants one, as a desktop's server does.
#
# usage: . bench/sound/servers.sh; start_server pulseaudio|pipewire|pipewire-pulse FOLDER [RATE [QUANTUM]]
#   Exports XDG_RUNTIME_DIR, and what else a client needs; stop_server ends what it started. With
#   pipewire-pulse, the game is shown no PipeWire socket of its own ($client_env names a missing
#   one), and plays through PipeWire's PulseAudio protocol, as where the native connection is
#   refused: pass $client_env to a game started with env -i. The
#   sinks play at RATE, and so does PipeWire's graph; with QUANTUM, the graph runs in pieces of that
#   many frames whatever its clients ask for, as when another program holds it there.
#   restart_session_manager restarts PipeWire's WirePlumber alone.

server_pids=()
client_env=()

start_server() {
  local kind=$1 folder=$2 rate=${3:-44100} quantum=${4:-}
  mkdir -p "$folder/run" "$folder/home" "$folder/config"
  export XDG_RUNTIME_DIR=$folder/run
  unset PULSE_SERVER PULSE_RUNTIME_PATH PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR
  client_env=()
  if [ "$kind" = pipewire-pulse ]; then
    kind=pipewire
    client_env=(PIPEWIRE_REMOTE="$folder/run/no-such-socket")
  fi
  # The session's bus, where a desktop's is: in the runtime folder, where its clients look first.
  dbus-daemon --session --nofork --print-address=3 --address="unix:path=$folder/run/bus" \
    3>"$folder/bus" >"$folder/dbus.log" 2>&1 &
  server_pids+=($!)
  for _ in {1..50}; do [ -s "$folder/bus" ] && break || sleep 0.1; done
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$folder/run/bus
  case $kind in
  pulseaudio)
    cat >"$folder/server.pa" <<PA
load-module module-null-sink sink_name=speakers rate=$rate
load-module module-null-sink sink_name=far rate=$rate
load-module module-native-protocol-unix
set-default-sink speakers
PA
    env HOME="$folder/home" pulseaudio -n -F "$folder/server.pa" --daemonize=no \
      --exit-idle-time=-1 --log-target=stderr >"$folder/server.log" 2>&1 &
    server_pids+=($!)
    ;;
  pipewire)
    # The sinks are made by the session manager, as a desktop's cards are, so that they go and come
    # back with it (restart_session_manager); "speakers" is the default.
    mkdir -p "$folder/config/pipewire/pipewire.conf.d" "$folder/config/wireplumber/main.lua.d"
    cat >"$folder/config/pipewire/pipewire.conf.d/speakers.conf" <<PW
context.properties = {
  default.clock.rate = $rate
  default.clock.allowed-rates = [ $rate ]
  ${quantum:+default.clock.quantum = $quantum default.clock.min-quantum = $quantum}
}
PW
    local sink name priority
    : >"$folder/sinks.lua"
    for sink in speakers:2000 far:1000; do
      name=${sink%:*} priority=${sink#*:}
      cat >>"$folder/sinks.lua" <<LUA
$name = LocalNode("adapter", { ["factory.name"] = "support.null-audio-sink",
  ["node.name"] = "$name", ["media.class"] = "Audio/Sink", ["audio.position"] = "FL,FR",
  ["audio.rate"] = $rate, ["monitor.channel-volumes"] = "true", ["priority.session"] = $priority })
$name:activate(Feature.Proxy.BOUND)
LUA
    done
    echo "load_script(\"$folder/sinks.lua\")" >"$folder/config/wireplumber/main.lua.d/90-sinks.lua"
    server_folder=$folder
    local program
    for program in pipewire wireplumber pipewire-pulse; do
      env HOME="$folder/home" XDG_CONFIG_HOME="$folder/config" "$program" \
        >"$folder/$program.log" 2>&1 &
      server_pids+=($!)
      [ "$program" != pipewire ] || sleep 0.3
    done
    ;;
  *) echo "no such server: $kind" >&2 && return 2 ;;
  esac
  # Ready once a client is played to the speakers by default: with PipeWire, that is once the
  # session manager has come and chosen them.
  for _ in {1..200}; do
    [ "$(pactl get-default-sink 2>/dev/null)" != speakers ] || return 0
    sleep 0.1
  done
  echo "the $kind server did not start" >&2
  return 1
}

# Restarts PipeWire's session manager alone, as an upgrade does: the sinks go and come back with it.
restart_session_manager() {
  kill "${server_pids[2]}" && wait "${server_pids[2]}" 2>/dev/null || true
  env HOME="$server_folder/home" XDG_CONFIG_HOME="$server_folder/config" wireplumber \
    >>"$server_folder/wireplumber.log" 2>&1 &
  server_pids[2]=$!
}

stop_server() {
  [ ${#server_pids[@]} -eq 0 ] || kill "${server_pids[@]}" 2>/dev/null || true
  wait "${server_pids[@]}" 2>/dev/null || true
  server_pids=()
}
