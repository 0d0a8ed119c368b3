#!/bin/bash
# Runs the real program: it must refuse to start without a display, and with one it must open a portrait window that
# fits the screen, keep its save to itself, survive a resize and end cleanly on SIGTERM.
# Usage: xvfb-run window.sh PROGRAM
set -u
program=$1
folder=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$folder"' EXIT
export XDG_CONFIG_HOME=$folder/config SDL_AUDIODRIVER=dummy
# The display's drivers keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1"
    cat "$folder/log"
    exit 1
}

env -u DISPLAY SDL_VIDEODRIVER=offscreen timeout 20 "$program" --data-dir "$folder/save" 2>"$folder/log"
[ $? -eq 1 ] && grep -q "no display" "$folder/log" || fail "It did not refuse to start without a display."

SDL_VIDEODRIVER=x11 "$program" --data-dir "$folder/save" 2>"$folder/log" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kestrun$') || fail "No window opened."
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r _ screenHeight < <(xdotool getdisplaygeometry)
((WIDTH < HEIGHT && HEIGHT <= screenHeight)) || fail "The window is ${WIDTH}x${HEIGHT}."

timeout 20 "$program" --data-dir "$folder/save" 2>&1 | grep -q "in use" || fail "A second game got the same save."

xdotool windowsize "$window" 600 450 sleep 1
kill -TERM "$game"
wait "$game"
status=$?
game=
[ $status -eq 0 ] || fail "It ended with status $status."
! grep -q "^failure:" "$folder/log" || fail "It caught a failure."
