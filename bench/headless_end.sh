#!/usr/bin/env bash
# Run: bench/headless_end.sh BIN_DIR [RUNS] [ADAPTER], timed whole by a process timer (/usr/bin/time -v, ...).
# RUNS headless runs (default 20) of the enterprise game in BIN_DIR to its main screen; each ends with the
# end dumps (end.txt, end.attr, end.png), the cost every headless run pays. Compare two builds by timing
# the script on each BIN_DIR in turn.
set -eu
BIN=$(cd "${1:?usage: headless_end.sh BIN_DIR [RUNS] [ADAPTER]}" && pwd)
RUNS=${2:-20}
ADAPTER=${3:-vga}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
mkdir dump
echo "wait 30000" >keys.txt  # the title runs to its end, then the script is used up
for _ in $(seq "$RUNS"); do
    code=0
    PC_FRONTEND=headless PC_KEYS=keys.txt PC_DUMP=dump PC_ADAPTER=$ADAPTER "$BIN/zemb" 2>/dev/null || code=$?
    [ "$code" -eq 3 ] || { echo "headless_end: zemb ended with $code, want 3" >&2; exit 1; }
done
