#!/bin/bash
# Installs the game, starts it as its desktop entry says, and clicks through the identity check into the first fight.
# Usage: xvfb-run installed.sh CMAKE BUILD_FOLDER
set -u
folder=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$folder"' EXIT
export XDG_CONFIG_HOME=$folder/config XDG_DATA_HOME=$folder/data SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
# The display's drivers keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1"
    cat "$folder/log"
    exit 1
}

# saved KEY VALUE
saved() {
    python3 - "$XDG_DATA_HOME/kestrun/save.db" "$@" <<'PYTHON'
import sqlite3, sys
file, key, value = sys.argv[1:]
row = sqlite3.connect(f"file:{file}?mode=ro", uri=True).execute("SELECT value FROM prefs WHERE key = ?", [key]).fetchone()
sys.exit(not row or str(row[0]) != value)
PYTHON
}

# until_saved KEY VALUE ACTION...: repeats an action, since nothing outside the game tells when it is ready for it.
until_saved() {
    local deadline=$((SECONDS + 60))
    until saved "$1" "$2"; do
        ((SECONDS < deadline)) || return 1
        "${@:3}"
    done
}

click_confirm() {
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 73 / 100)) click 1 sleep 0.5
}

drag_stick() {
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 3 / 4)) mousedown 1 sleep 0.2 \
        mousemove_relative $((WIDTH / 8)) 0 sleep 0.5 mouseup 1
}

prefix="$folder/my games"
"$1" --install "$2" --prefix "$prefix" >"$folder/log" 2>&1 || fail "It could not be installed."
entry=$prefix/share/applications/kestrun.desktop
[ -s "$prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg" ] || fail "The entry has no icon."

cd /
"$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")" 2>"$folder/log" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kestrun$') || fail "No window opened."
eval "$(xdotool getwindowgeometry --shell "$window")"

until_saved FirstPlayerGame 0 click_confirm || fail "No click got past the identity check."
until_saved OVKSTEP_ShouCiYiDong 1 drag_stick || fail "No drag moved the team."

kill -TERM "$game"
wait "$game"
status=$?
game=
[ $status -eq 0 ] || fail "It ended with status $status."
saved GameMgr_Resume6 1 || fail "It was not in a fight, or did not keep it."
! grep -q "^failure:" "$folder/log" || fail "It caught a failure."
