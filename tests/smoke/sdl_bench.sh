#!/usr/bin/env bash
# Runs bench_sdl in the SDL window under Xvfb. Usage: sdl_bench.sh BENCH_SDL
set -u
. "$(dirname "$0")/xvfb_common.sh"
trap xvfb_cleanup EXIT
require_commands Xvfb:xvfb || exit $?
start_xvfb || exit 1
PC_FRONTEND=sdl PC_SOUND=0 "$1"
