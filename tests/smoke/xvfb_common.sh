# Shared by the window's smoke test and benchmark: packages and a private X server.
# Sourced; the caller sets SKIP_CODE and calls xvfb_cleanup on exit.

XVFB_PID=""
XVFB_TMP=""

# Installs the Debian packages that provide the given commands ("command:package" pairs) when missing.
# Returns 0 when all are there, $SKIP_CODE when they are missing and cannot be installed here.
ensure_commands() {
    local missing=() pair
    for pair in "$@"; do
        command -v "${pair%%:*}" >/dev/null 2>&1 || missing+=("${pair#*:}")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo="sudo"
        else
            echo "skipped: missing ${missing[*]}; install them as root (apt-get install ${missing[*]})"
            return "$SKIP_CODE"
        fi
    fi
    echo "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
        $sudo apt-get update >/dev/null 2>&1
        if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null; then
            echo "failed: could not install ${missing[*]}"
            return 1
        fi
    fi
    return 0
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
