# Shared by the window tests and benchmarks: the commands they need and a private X server.
# Sourced; the caller calls xvfb_cleanup (or app_cleanup) on exit.

XVFB_PID=""
XVFB_TMP=""

# Fails unless the given commands ("command:package" pairs) are there; names the Debian packages
# that bring the missing ones (./run-tests installs them before any test starts).
require_commands() {
    local missing=() pair
    for pair in "$@"; do
        command -v "${pair%%:*}" >/dev/null 2>&1 || missing+=("${pair#*:}")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "FAILED: missing the packages ${missing[*]} (./run-tests installs them)"
    return 1
}

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
    XVFB_TMP=$(mktemp -d)
    exec 5>"$XVFB_TMP/display"
    Xvfb -displayfd 5 -screen 0 1600x1200x24 -nolisten tcp -noreset >"$XVFB_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    exec 5>&-
    local i
    for i in $(seq 100); do
        if [ -s "$XVFB_TMP/display" ]; then
            export DISPLAY=":$(head -n1 "$XVFB_TMP/display")"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "failed: Xvfb did not start"
    cat "$XVFB_TMP/xvfb.log"
    return 1
}

xvfb_cleanup() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    [ -n "$XVFB_TMP" ] && rm -rf "$XVFB_TMP"
    XVFB_PID=""
    XVFB_TMP=""
}

# The program under test in the window: started in a working directory of its own, its output kept
# for the failure report. The caller sets `trap app_cleanup EXIT`.
APP_PID=""
APP_NAME=""
WORK=""

# app_start NAME BINARY: starts the program with the window front end and the speaker silenced.
app_start() {
    APP_NAME=$1
    WORK=$(mktemp -d)
    cd "$WORK" || exit 1
    # leak reports from the system's graphics and bus libraries are not ours
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" PC_FRONTEND=sdl PC_SOUND=0 "$2" >"$WORK/$APP_NAME.log" 2>&1 &
    APP_PID=$!
}

app_cleanup() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
    fi
    xvfb_cleanup
    [ -n "$WORK" ] && rm -rf "$WORK"
}

fail() {
    echo "FAILED: $*"
    [ -n "$WORK" ] && [ -s "$WORK/$APP_NAME.log" ] && sed "s/^/$APP_NAME: /" "$WORK/$APP_NAME.log"
    exit 1
}
