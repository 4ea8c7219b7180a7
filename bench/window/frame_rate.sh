#!/usr/bin/env bash
# Plays Evening Star in the real game, in a 540×960 window under Xvfb with software GL, and tells
# how evenly its frames reach the screen and how much of a core the game took. The console's "wd"
# makes the stage play itself.
# usage: bench/window/frame_rate.sh [BUILD_FOLDER [SECONDS]]
# SCREEN=home measures the home page instead. SCREEN may also name one or more of the screens
# below, which are reached through taps, clicks and keys as a player would, one after the other
# in one run of the game; with more than one, each line begins with the screen's name.
#   home            the home page
#   list_scrolling  the music list, turned by the mouse wheel back and forth all the time
#   store           the store tab
#   wheel           the lucky wheel turning: the day's three spins, each measured while it turns
#   line_stage      Evening Star on the line map, not endless, played by itself
#   result          the result screen once that stage has ended
#   pop_up          the daily reward, which comes up over the home page on the way back from the
#                   first stage of the day
#   snake_stage     Evening Star on the snake map, played by itself
# WINDOW=954 gives a 954×1696 window on a 1080×1920 display; 540, the default, a 540×960 one on a
# 1920×1080 display (the game fits its portrait window to the display's height). DISPLAY_NUMBER
# picks the Xvfb display, 87 unless set, so that the bench can run beside another. LP_NUM_THREADS,
# when set, reaches the game. SHOTS=FOLDER keeps a picture of the display in the middle of each
# measurement, to check that it is the screen meant. PROFILES=FOLDER records each measurement
# with perf, into FOLDER/WINDOW-SCREEN.data.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
build=$(realpath "${1:-build}")
seconds=${2:-90}
display=:${DISPLAY_NUMBER:-87}
window=${WINDOW:-540}
shots=${SHOTS:+$(realpath "$SHOTS")}
profiles=${PROFILES:+$(realpath "$PROFILES")}
read -r -a screens <<<"${SCREEN:-stage}"
read -r -a screens <<<"${screens[*]//,/ }"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

case $window in
  540) resolution=1920x1080 ;;
  954) resolution=1080x1920 ;;
  *) echo "WINDOW is 540 or 954" >&2 && exit 2 ;;
esac
known=" stage home list_scrolling store wheel line_stage result pop_up snake_stage "
for screen in "${screens[@]}"; do
  [[ $known == *" $screen "* ]] || { echo "no screen $screen; the screens:$known" >&2 && exit 2; }
done
wanted() { [[ " ${screens[*]} " == *" $1 "* ]]; }

cc -shared -fPIC -O2 -o "$work/swap_stamps.so" "$here/swap_stamps.c" -ldl
Xvfb "$display" -screen 0 "${resolution}x24" -nolisten tcp >/dev/null 2>&1 &
sleep 2
export DISPLAY=$display
env -i HOME="$work" DISPLAY="$display" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 \
  ${LP_NUM_THREADS:+LP_NUM_THREADS="$LP_NUM_THREADS"} \
  LD_PRELOAD="$work/swap_stamps.so" SWAP_LOG="$work/swaps.txt" "$build/orvanta" >/dev/null 2>&1 &
game=$!

# Points of the 1080×1920 screen, which the window shows at WINDOW/1080 of its size.
to() {
  local x=$(($1 * window / 1080)) y=$(($2 * window / 1080))
  xdotool search --name Orvanta mousemove --window %1 "$x" "$y"
}
click() { to "$1" "$2" && xdotool click 1; }
console() {
  for _ in {1..10}; do click 540 190 && sleep 0.1; done
  sleep 1 && xdotool type "$1" && xdotool key Return && sleep 1
}
events=$work/.local/share/orvanta/Events/analytics.jsonl
count() {
  local n
  n=$(grep -c "\"event\":\"$1\"" "$events" 2>/dev/null) || true
  echo "${n:-0}"
}
# Waits until the game has reported the event more often than BEFORE times, and ends the run if
# SECONDS go by first.
await() {
  local name=$1 before=${2:-0} tenths=$((${3:-60} * 10))
  for ((i = 0; i < tenths; i++)); do
    [ "$(count "$name")" -gt "$before" ] && return 0
    sleep 0.1
  done
  # A screen that the game did not reach would be measured in place of another.
  echo "no $name after ${3:-60} s: the screens after it were not reached" >&2
  exit 1
}

# Measurement: spans of the swap log, and the game's time on the processor over them.
# The game's time on the processor, in clock ticks: user and system, of all its threads.
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
now() { date +%s.%N; }
spans=$work/spans.txt
# The measurement of the screen named, which ends at the next `end`.
begin() {
  span_from=$(tail -n 1 "$work/swaps.txt") span_ticks=$(ticks) span_start=$(now)
  if [ -n "$profiles" ]; then
    perf record -q -g -p "$game" -o "$profiles/$window-$1.data" >/dev/null 2>&1 &
    profiling=$!
  fi
}
end() {
  [ -z "$profiles" ] || { kill -INT "$profiling" && wait "$profiling" || true; }
  echo "$span_from $(tail -n 1 "$work/swaps.txt") $(($(ticks) - span_ticks))" \
    "$(awk "BEGIN { print $(now) - $span_start }")" >>"$spans"
}
shoot() { [ -z "$shots" ] || import -window root "$shots/$window-$1.png"; }
# Measures SECONDS of the screen that shows, with a picture in the middle of it.
measure() {
  begin "$1"
  sleep "$(($2 / 2))" && shoot "$1" && sleep "$(($2 - $2 / 2))"
  end
}
report() {
  local name=$1
  python3 - "$work/swaps.txt" "$spans" "$(getconf CLK_TCK)" "$name" "${#screens[@]}" <<'PY'
import sys
swaps, spans, hz, name, many = sys.argv[1:]
stamps = [float(line) for line in open(swaps)]
gaps, ticks, wall = [], 0, 0
for line in open(spans):
    start, stop, used, seconds = line.split()
    gaps += [b - a for a, b in zip(stamps, stamps[1:]) if a >= float(start) and b <= float(stop)]
    ticks, wall = ticks + int(used), wall + float(seconds)
gaps.sort()
late = sum(gap > 0.025 for gap in gaps)
print(f"{name}: " if int(many) > 1 else "", end="")
print(f"{len(gaps)} frames, {len(gaps) / sum(gaps):.1f} a second; median {gaps[len(gaps) // 2] * 1000:.1f} ms,"
      f" 99th percentile {gaps[int(len(gaps) * 0.99)] * 1000:.1f} ms, slowest {gaps[-1] * 1000:.1f} ms;"
      f" {late} over 25 ms ({100 * late / len(gaps):.2f}%); {100 * ticks / int(hz) / wall:.0f}% of a core")
PY
  rm -f "$spans"
}

await Show_200 0 60
size=$(xdotool search --name Orvanta getwindowgeometry %1 | awk '/Geometry/ { print $2 }')
[ "$size" = "${window}x$((window * 16 / 9))" ] || { echo "the window is $size" >&2 && exit 1; }
sleep 2 && click 540 1724 && sleep 2 # Later, on the welcome
click 972 1829 && sleep 2            # the settings tab
console wd
# The stages below are played from the map chooser, which the settings' "Choose your path" brings.
chooser=
for screen in line_stage result snake_stage pop_up; do wanted "$screen" && chooser=yes; done
[ -z "$chooser" ] || { click 540 901 && sleep 1; }
click 108 1829 && sleep 2 # the home tab

# Evening Star from the chooser, on MAP (line or snake), up to the first beat.
in_stage='' came_back=''
play() {
  local map=$1 before
  click 890 1441 && sleep 3 # Evening Star
  if [ "$map" = line ]; then
    click 380 970 && sleep 1
    # Endless is on when the chooser first shows; a stage that ends needs it off.
    [ -n "${endless_off:-}" ] || { click 898 1320 && sleep 1 && endless_off=yes; }
  else
    click 700 970 && sleep 1
  fi
  before=$(count click_taptoplay)
  click 540 1640 && sleep 5 # Play
  click 540 1690 && sleep 3 # Got it, under the guide
  xdotool key space         # tap to play
  await click_taptoplay "$before" 10 && sleep 3
  in_stage=yes
}
# From a stage that plays, or from the result, back to the home page and the pop-ups that wait
# for it there: the daily reward on the first way back of the day, and past midnight of the day
# that the game was installed, the rating prompt before it.
leave_stage() {
  local home=1799 # the result's home button, below its offers
  if [ -n "$in_stage" ]; then
    click 96 99 && sleep 2    # pause
    click 540 1258 && sleep 4 # Quit, which leads to the result of a stage not ended
    home=1588
  fi
  in_stage='' came_back=yes
  # The result of a stage that ended first offers the reward of an ad, and then goes.
  for _ in 1 2; do
    click 151 "$home"
    for _ in {1..80}; do
      if [ "$(count ShowDailyReward)" -gt 0 ] || [ "$(count Show_210)" -gt 0 ]; then break 2; fi
      sleep 0.1
    done
  done
  [ "$(count Show_210)" -eq 0 ] || { sleep 2 && click 930 628; } # the rating prompt's close
  await ShowDailyReward 0 30 && sleep 2
}
close_daily_reward() { click 930 423 && sleep 2; }

# The screens in the order that a player meets them, whatever the order asked for.
for screen in $known; do
  wanted "$screen" || continue
  case $screen in
    stage)
      click 890 1441 && sleep 5 # Evening Star
      [ -z "$chooser" ] || { click 540 1640 && sleep 5; }
      click 540 1690 && sleep 3 # Got it, under the guide
      xdotool key space && sleep 4
      measure stage "$seconds"
      ;;
    home) sleep 2 && measure home "$seconds" ;;
    list_scrolling)
      to 540 1400
      # Twenty notches of 220 points each way, one every 60 ms, run from one end of the list to
      # the other, so that it never rests.
      while :; do
        xdotool click --repeat 20 --delay 60 5 && xdotool click --repeat 20 --delay 60 4
      done &
      turning=$!
      sleep 1 && measure list_scrolling "$seconds"
      kill "$turning"
      wait "$turning" 2>/dev/null || true
      # Back to the top, where the home page's buttons are.
      xdotool click --repeat 60 --delay 20 4 && sleep 3
      ;;
    store)
      click 540 1829 && sleep 3 # the store tab
      measure store "$seconds"
      click 108 1829 && sleep 2
      ;;
    wheel)
      click 976 310 && sleep 3 # the wheel, at the top right of the home page
      # Each spin comes after a short ad; its wheel turns for 5 s from the "lottery" report.
      for spin in 1 2 3; do
        before=$(count lottery) gifts=$(count show_lotteryreceive)
        click 540 1505 # Spin
        await lottery "$before" 30
        begin "wheel-$spin" && sleep 2 && shoot "wheel-$spin" && sleep 2.5 && end
        # Claim, on the gift, where it has a button above it or not; the third closes the wheel.
        await show_lotteryreceive "$gifts" 10 && sleep 1 && click 540 1372 && sleep 2
      done
      ;;
    line_stage) play line && measure line_stage "$seconds" ;;
    result)
      [ -n "$in_stage" ] || play line
      await Show_207 0 120 && sleep 3 # the stage's end
      in_stage=
      measure result "$seconds"
      ;;
    pop_up)
      if [ -z "$came_back" ] && [ -z "$in_stage" ] && ! wanted result; then play line; fi
      [ -n "$came_back" ] || leave_stage
      measure pop_up "$seconds"
      close_daily_reward
      ;;
    snake_stage)
      if [ -z "$came_back" ] && { [ -n "$in_stage" ] || wanted result; }; then
        leave_stage && close_daily_reward
      fi
      play snake && measure snake_stage "$seconds"
      ;;
  esac
  report "$screen"
done
