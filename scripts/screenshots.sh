#!/usr/bin/env bash
# Makes the README's screenshots in docs/ with the build's own headless shots of the enterprise game:
# the game menu, the finance plan form and the dynamics chart of four indicators over five turns.
# Usage: scripts/screenshots.sh [BIN_DIR]   (default build/bin, as ./play builds it)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=$(cd "${1:-$ROOT/build/bin}" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
cat >keys.txt <<'KEYS'
wait 30000                                  # the title runs to its end
shot menu
Enter Right Enter shot form Esc Esc          # the plan bar, its finance form
Down Enter wait 2000                         # five turns of the base variant
Up Enter wait 2000
Up Enter wait 2000
Up Enter wait 2000
Up Enter wait 2000
F4 wait 500 F6                               # the history table, its indicator picker
Right Down Down Down Down Down Down Down Down Down Down Down Down
Space Down Space Down Down Space Down Space  # four indicators: the chart comes up
wait 3000 shot chart
KEYS
code=0
PC_FRONTEND=headless PC_KEYS=keys.txt PC_DUMP=shots "$BIN/zemb" 2>/dev/null || code=$?
[ "$code" -eq 3 ] || { echo "screenshots: zemb ended with $code, want 3 (the script used up)" >&2; exit 1; }
for name in menu form chart; do cp "shots/$name.png" "$ROOT/docs/$name.png"; done
echo "docs/menu.png docs/form.png docs/chart.png written"
