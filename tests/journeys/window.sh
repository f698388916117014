#!/bin/bash
# Starts the real game in a window on a virtual display of its own, and clicks from the age gate through to avatar
# creation.
# usage: window.sh GAME     GAME is ./play or the game itself
set -euo pipefail
data=$(mktemp -d)
game=
server=
trap 'kill $game $server 2>/dev/null; wait; rm -rf "$data"' EXIT

# Every wait below is for something to happen, never for a time to pass: on a machine with every core busy the game
# may take many times as long as on an idle one. The deadline only stops a game that never gets there.
deadline=$((SECONDS + 300))
in_time() { [ "$SECONDS" -lt "$deadline" ] || { echo "still waiting after 300 s: $1" >&2 && exit 1; }; }

# Xvfb picks a free display itself and names it once it takes clients. Choosing one beforehand, as xvfb-run -a does,
# races every other test or build on the machine that is choosing one at the same moment.
export XAUTHORITY=$data/Xauthority
cookie=$(mcookie)
touch "$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp -auth "$XAUTHORITY" 3>"$data/display" 2>"$data/xvfb.log" &
server=$!
until [ -s "$data/display" ]; do
  kill -0 $server 2>/dev/null || { cat "$data/xvfb.log" && exit 1; }
  in_time "the virtual display"
  sleep 0.1
done
DISPLAY=:$(head -1 "$data/display")
export DISPLAY
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

SDL_AUDIODRIVER=dummy "$1" --data "$data" --size 1280x720 2>"$data/log" &
game=$!

# The game's window, looked for again and again rather than with search --sync: while OpenGL starts, SDL makes small
# windows of its own and closes them at once, and a search that asks about one just gone fails with BadWindow. Such a
# failure only means "not yet". The window is looked up for each click, for the same reason.
find_window() {
  local found
  while ! found=$(xdotool search --onlyvisible --name '^Zyla Glamora$' 2>/dev/null | head -1) || [ -z "$found" ]; do
    kill -0 $game 2>/dev/null || { cat "$data/log" >&2 && exit 1; }
    in_time "the game's window"
    sleep 0.1
  done
  echo "$found"
}
logged() { grep -qF "$1" "$data/log"; }
click() {
  local window
  window=$(find_window)
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep 0.3
}

# The age list, an entry of it, Continue, Agree and Play, again and again until avatar creation opens: a click that
# comes before its screen hits nothing, and how long the game takes to get there depends on the machine's load.
find_window >/dev/null
until logged 'Scene: AvatarCreation'; do
  kill -0 $game 2>/dev/null || { cat "$data/log" && exit 1; }
  in_time "avatar creation"
  click 800 460
  click 800 308
  click 640 594
  click 640 548
done
until logged 'REMOVED? True - Name: "AvatarCreationInternal"'; do
  kill -0 $game 2>/dev/null || { cat "$data/log" && exit 1; }
  in_time "avatar creation to load"
  sleep 0.3
done

if grep -q '^error' "$data/log"; then
  cat "$data/log"
  exit 1
fi
