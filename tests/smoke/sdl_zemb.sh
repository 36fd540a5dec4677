#!/usr/bin/env bash
# The enterprise game in the SDL window under Xvfb: its text screen comes up after the title, a window
# destroyed by another client comes back with the game's exit question, and the game ends with 0 on
# "yes". Usage: sdl_zemb.sh ZEMB X11_PROBE
set -u
GAME=$(realpath "$1")
PROBE=$(realpath "$2")
. "$(dirname "$0")/xvfb_common.sh"

trap app_cleanup EXIT

require_commands Xvfb:xvfb xdotool:xdotool || exit $?
start_xvfb || exit 1

GREY=AAAAAA RED=AA0000
LEGEND=0.995,0.985          # the right end of the key legend on the bottom row
QUESTION=(0.35,0.62 0.7,0.55) # the exit question's box, on both sides of its text

# The window's id, other than the one given ("" until one shows).
find_window() {
    local old="$1" id
    for id in $(xdotool search --name '^zemb$' 2>/dev/null); do
        [ "$id" != "$old" ] && echo "$id" && return 0
    done
    return 1
}

focus() {
    xdotool mousemove --window "$1" 100 100
    xdotool windowfocus "$1" 2>/dev/null
    sleep 0.2
}

app_start zemb "$GAME"

WID=""
for i in $(seq 200); do
    WID=$(find_window "") && break
    kill -0 "$APP_PID" 2>/dev/null || fail "the game ended before its window appeared"
    sleep 0.1
done
[ -n "$WID" ] || fail "no window named zemb appeared"
focus "$WID"

# The title gives way to the first key (or ends by itself); then the main screen's key legend shows.
seen=""
for i in $(seq 30); do
    xdotool key Return
    for k in $(seq 10); do
        seen=$("$PROBE" colors "$WID" "$LEGEND" 2>/dev/null)
        [ "$seen" = "1280x960 $GREY" ] && break 2
        sleep 0.1
    done
done
[ "$seen" = "1280x960 $GREY" ] || fail "the text screen with its key legend did not come, saw: $seen"

# Another client destroys the window: a new one shows the game asking whether to leave.
xdotool windowclose "$WID"
NEW=""
for i in $(seq 100); do
    NEW=$(find_window "$WID") && break
    kill -0 "$APP_PID" 2>/dev/null || fail "the game ended when its window was destroyed"
    sleep 0.1
done
[ -n "$NEW" ] || fail "no new window after the old one was destroyed"
want="1280x960 $GREY $RED $RED"
for i in $(seq 100); do
    seen=$("$PROBE" colors "$NEW" "$LEGEND" "${QUESTION[@]}" 2>/dev/null)
    [ "$seen" = "$want" ] && break
    sleep 0.1
done
[ "$seen" = "$want" ] || fail "want the exit question in the new window ($want), saw: $seen"

# "Yes", then any key ends the exit screen.
focus "$NEW"
xdotool key Right
sleep 0.2
xdotool key Return
for i in $(seq 40); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.5
    xdotool key space 2>/dev/null
done
kill -0 "$APP_PID" 2>/dev/null && fail "the game did not end after yes to the exit question"
wait "$APP_PID"
code=$?
APP_PID=""
[ "$code" -eq 0 ] || fail "the game ended with $code, want 0"
echo "passed"
