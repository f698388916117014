#!/bin/bash
# Starts the real game in a window on a virtual display, and clicks from the age gate through to avatar creation.
# usage: xvfb-run window.sh GAME     GAME is ./play or the game itself
set -euo pipefail
data=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$1" --data "$data" --size 1280x720 2>"$data/log" &
game=$!
trap 'kill $game 2>/dev/null; wait; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --name "Zyla Glamora")
logged() { grep -qF "$1" "$data/log"; }
click() {
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep 0.3
}

# The age list, an entry of it, Continue, Agree and Play, again and again: a click that comes too early hits nothing.
for _ in $(seq 25); do
  click 800 460
  click 800 308
  click 640 594
  click 640 548
  logged 'Scene: AvatarCreation' && break
done
for _ in $(seq 100); do
  logged 'REMOVED? True - Name: "AvatarCreationInternal"' && break
  sleep 0.3
done

if ! logged 'REMOVED? True - Name: "AvatarCreationInternal"' || grep -q '^error' "$data/log"; then
  cat "$data/log"
  exit 1
fi
