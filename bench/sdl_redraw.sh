#!/usr/bin/env bash
# Run: bench/sdl_redraw.sh SDL_REDRAW cursor|row|full [COUNT], timed whole by a process timer
# (/usr/bin/time -v, ...). SDL_REDRAW is the built bench program (build-dev/bin/sdl_redraw); it draws COUNT
# changes (default 3000) in the window under a private Xvfb, whose start is part of every run.
set -u
. "$(dirname "$0")/../tests/smoke/xvfb_common.sh"
trap xvfb_cleanup EXIT
require_commands Xvfb:xvfb || exit $?
start_xvfb || exit 1
PC_FRONTEND=sdl PC_SOUND=0 "$1" "$2" "${3:-3000}"
