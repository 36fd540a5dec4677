#!/usr/bin/env bash
# Run: bench/sdl_bench.sh build-dev/bin/bench_sdl. The window under a private Xvfb: the CPU used while
# waiting for a key and the time of a draw, measured inside the program and printed.
set -u
. "$(dirname "$0")/../tests/smoke/xvfb_common.sh"
trap xvfb_cleanup EXIT
require_commands Xvfb:xvfb || exit $?
start_xvfb || exit 1
PC_FRONTEND=sdl PC_SOUND=0 "$1"
