#!/usr/bin/env bash
# Smoke test of the SDL window under Xvfb: starts the demo program, types keys with xdotool and checks
# the colours on the screen. Usage: sdl_smoke.sh PCDEMO_SDL X11_PROBE
set -u
DEMO=$(realpath "$1")
PROBE=$(realpath "$2")
. "$(dirname "$0")/xvfb_common.sh"

trap app_cleanup EXIT

require_commands Xvfb:xvfb xdotool:xdotool || exit $?
start_xvfb || exit 1

# The points at the middle of the five bands, away from their labels.
POINTS=(0.75,0.1 0.75,0.3 0.75,0.5 0.75,0.7 0.75,0.9)
BLUE=0000AA GREEN=00AA00 RED=AA0000 CYAN=00AAAA BLACK=000000

# Waits until the window shows the expected size and colours at the points (default POINTS);
# prints what it saw last.
expect_screen() {
    local want="$1" seen="" i
    shift
    local points=("$@")
    [ ${#points[@]} -eq 0 ] && points=("${POINTS[@]}")
    for i in $(seq 100); do
        seen=$("$PROBE" colors "$WID" "${points[@]}" 2>/dev/null)
        [ "$seen" = "$want" ] && return 0
        case "$seen" in *$RED*) break ;; esac
        sleep 0.1
    done
    echo "$seen"
    return 1
}

app_start demo "$DEMO"

WID=""
for i in $(seq 200); do
    WID=$(xdotool search --name '^pcdemo_sdl$' 2>/dev/null | head -n1)
    [ -n "$WID" ] && break
    kill -0 "$APP_PID" 2>/dev/null || fail "the demo ended before its window appeared"
    sleep 0.1
done
[ -n "$WID" ] || fail "no window named pcdemo_sdl appeared"

seen=$(expect_screen "1280x960 $BLUE $BLUE $BLUE $BLUE $BLUE") || fail "first screen: want 1280x960 and five blue bands, saw: $seen"

xdotool mousemove --window "$WID" 100 100
xdotool windowfocus "$WID"
sleep 0.2
# a, Ctrl-Q, Alt-F3, and Cyrillic zhe as a Russian layout types it
xdotool key --delay 150 a ctrl+q alt+F3 Cyrillic_zhe
seen=$(expect_screen "1280x960 $GREEN $GREEN $GREEN $GREEN $CYAN") ||
    fail "after the keys: want four green bands and a cyan one, saw: $seen"

# Resized, the window shows the picture at the largest whole scale that fits, centred, black around.
xdotool windowsize "$WID" 1300 1000
seen=$(expect_screen "1300x1000 $BLACK $GREEN $CYAN $BLACK" 0.005,0.5 0.02,0.1 0.99,0.9 0.5,0.01) ||
    fail "resized to 1300x1000: want a black border around the picture, saw: $seen"

# Closing the window types F10; the demo ends with 0 on it.
"$PROBE" close "$WID" || fail "could not ask the window to close"
for i in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "the demo did not end after the window was closed"
wait "$APP_PID"
code=$?
APP_PID=""
[ "$code" -eq 0 ] || fail "the demo ended with $code, want 0 (F10 from closing the window)"
echo "passed"
