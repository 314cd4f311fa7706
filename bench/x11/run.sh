#!/usr/bin/env bash
# Benchmark of wordlark on a private X server with mousepad and a tray host: latencies of the
# gesture, cold start, resident memory; and the floor, a bare Qt menu on the same hook.
# Prints figures; asserts nothing. Usage: bench/x11/run.sh [BUILD_DIR] (default build/linux)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(realpath "${1:-$ROOT/build/linux}")
WORDLARK="$BUILD/bin/wordlark"
TOOLS="$BUILD/tests/e2e/x11"
XBENCH="$BUILD/bench/x11/xbench"
GESTURES=${GESTURES:-50}
source "$ROOT/tests/e2e/x11/lib.sh"

rss_mb() { awk '/VmRSS/{printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
median_of() { sed -n "s/^$1: median \([0-9.]*\) ms.*/\1/p"; }

start_x
start_tray
make_thesaurus
printf 'The quick brown fox\n' >"$WORK/doc.txt"
start_mousepad "$WORK/doc.txt"
xdotool key ctrl+Home ctrl+Right ctrl+Right ctrl+shift+Left
xdotool mousemove --window "$MOUSEPAD_WINDOW" 200 120

echo "== wordlark ($(nproc) cores, $(uname -r))"
"$XBENCH" startup "$WORDLARK" >"$WORK/startup.txt" || { cat "$WORK/startup.txt"; exit 1; }
WORDLARK_PID=$(sed -n 's/^pid //p' "$WORK/startup.txt")
OWN_PIDS+=("$WORDLARK_PID")
grep -v '^pid ' "$WORK/startup.txt"
xdotool windowfocus --sync "$MOUSEPAD_WINDOW"
sleep 1
echo "resident memory, idle: $(rss_mb "$WORDLARK_PID") MB"
"$XBENCH" copy 30 | tee "$WORK/copy.txt"
"$XBENCH" gestures "$GESTURES" | tee "$WORK/ours.txt"
"$XBENCH" gestures $((200 - GESTURES)) >/dev/null
echo "resident memory after 200 gestures: $(rss_mb "$WORDLARK_PID") MB"
kill "$WORDLARK_PID"
wait_until 5 wordlark_ended

echo "== floor: a bare Qt 6 menu of 10 items on the same hook"
"$BUILD/bench/x11/floor_menu" "$BUILD/bin/libdsmouse.so" &
FLOOR_PID=$!
OWN_PIDS+=("$FLOOR_PID")
sleep 1
echo "resident memory, idle: $(rss_mb "$FLOOR_PID") MB"
"$XBENCH" gestures "$GESTURES" nocapture | tee "$WORK/floor.txt"

ours=$(median_of "right-button release -> menu mapped" <"$WORK/ours.txt")
floor=$(median_of "right-button release -> menu mapped" <"$WORK/floor.txt")
capture=$(median_of "right-button press -> selection captured" <"$WORK/ours.txt")
copy=$(median_of "editor's own copy (Ctrl+C -> owner change)" <"$WORK/copy.txt")
echo "== ratios"
awk -v o="$ours" -v f="$floor" 'BEGIN{if (f > 0) printf "menu mapped, median: %.2f x the floor\n", o / f}'
awk -v c="$capture" -v e="$copy" 'BEGIN{printf "capture - editor'"'"'s copy, median: %+.1f ms\n", c - e}'
