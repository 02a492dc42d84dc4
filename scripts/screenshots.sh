#!/usr/bin/env bash
# Remakes the README's pictures in docs/ with the game's own screenshots, in a 540x960 window under a virtual
# display, each run on a fresh profile in a temporary folder without tutorials: the lobby of the second level
# (--screenshot), and the first level's battle with units and its win screen (the control channel's
# screenshot command, the offers taken by presses on their cards). Builds the release game first, as
# play.sh does, unless RUNECLASH_GAME names a game program to use.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ -n "${RUNECLASH_GAME:-}" ]]; then
  game="$(realpath "$RUNECLASH_GAME")"
else
  "$root/scripts/setup.sh"
  (
    cd "$root"
    cmake --preset release >/dev/null
    cmake --build --preset release --target runeclash
  )
  game="$root/build/release/app/game/runeclash"
fi
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (package xvfb)" >&2; exit 1; }
docs="$root/docs"
mkdir -p "$docs"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SDL_AUDIODRIVER=dummy RUNECLASH_NO_TUTORIALS=1 RUNECLASH_ASSETS="$root/assets"
# A sanitised build's GL driver keeps allocations until exit, which the leak checker would report.
export ASAN_OPTIONS=detect_leaks=0
unset SDL_VIDEODRIVER
window=(xvfb-run -a -s "-screen 0 1080x1920x24")

# The lobby: a profile at the second level opens on it.
"${window[@]}" "$game" --no-splash --level 2 --data "$tmp/lobby" --screenshot "$docs/lobby.png" \
  --screenshot-frame 120 >"$tmp/lobby.log"
grep -q "Screenshot saved to" "$tmp/lobby.log" || { cat "$tmp/lobby.log" >&2; exit 1; }

# Starts the game in the window on a fresh profile at the first level, reading its lines and taking its
# commands.
start() {
  coproc GAME { "${window[@]}" "$game" --no-splash --level 1 --data "$tmp/$1" --control --print-events \
    --ui-list "${@:2}" 2>&1; }
}
send() { echo "$1" >&"${GAME[1]}"; }
# Reads the game's lines until one matches the pattern (it is left in $REPLY); fails when the game ends first.
expect() {
  local line
  while IFS= read -r line <&"${GAME[0]}"; do
    [[ "$line" =~ $1 ]] && { REPLY="$line"; return 0; }
  done
  echo "the game ended before printing /$1/" >&2
  return 1
}
# The game's clock: game seconds in $now, the frame in $frame.
clock() {
  send time
  expect '^time [0-9.]+ frame' && now="$(awk '{print $2}' <<<"$REPLY")" && frame="$(awk '{print $4}' <<<"$REPLY")"
}
wait_game_seconds() {
  clock
  local until
  until="$(awk -v t="$now" -v s="$1" 'BEGIN {print t + s}')"
  while awk -v t="$now" -v u="$until" 'BEGIN {exit !(t < u)}'; do
    sleep 0.2
    clock
  done
}
# Frames run on while game time stands (an open screen after the round).
wait_frames() {
  clock
  local until=$((frame + $1))
  while ((frame < until)); do
    sleep 0.2
    clock
  done
}
stop() {
  send quit
  wait "$GAME_PID" || true
}

# The battle twelve game seconds after the die lands, its offers taken by the game's own presses.
start battle --picks all
expect '^landed '
wait_game_seconds 12
send "screenshot $docs/battle.png"
expect '^Screenshot saved to'
stop

# The win screen once its counts have run up, the round's offers taken by clicks on their first card.
start win
while expect '^(ui (Cards|Win|Lose) [0-9]+ [0-9]+ [0-9]+ [0-9]+ 1 (Card1|Continue)|event RoundEnded.*)$'; do
  case "$REPLY" in
    "event RoundEnded true") ;;
    "event RoundEnded"*) echo "note: the round was lost; the picture shows the lose screen" >&2 ;;
    *" Continue") break ;;
    *)
      read -r _ _ x y w h _ <<<"$REPLY"
      wait_frames 30  # the cards' entry
      send "click $((x + w / 2)) $((y + h / 2))"
      ;;
  esac
done
wait_frames 150
send "screenshot $docs/win.png"
expect '^Screenshot saved to'
stop
ls -l "$docs"/*.png
