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

# Resident memory, and its proportional share (shared library pages divided among their users).
rss_mb() {
  awk '/^Rss:/{r=$2} /^Pss:/{p=$2} END{printf "%.1f MB (proportional share %.1f MB)", r / 1024, p / 1024}' \
    "/proc/$1/smaps_rollup"
}
median_of() { sed -n "s/^$1: median \([0-9.]*\) ms.*/\1/p"; }

start_x
start_tray
# The thesaurus of the user's language from the system's packages (mythes-en-us), as installed.
unset WORDLARK_THESAURUS
printf 'The quick brown fox\n' >"$WORK/doc.txt"
start_mousepad "$WORK/doc.txt"
xdotool key ctrl+Home ctrl+Right ctrl+Right ctrl+shift+Left
xdotool mousemove --window "$MOUSEPAD_WINDOW" 200 120

echo "== wordlark ($(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg))"
# Cold starts: all but the last are ended again; the last one is measured further.
STARTS=${STARTS:-5}
for ((i = 1; i <= STARTS; i++)); do
  "$XBENCH" startup "$WORDLARK" >"$WORK/startup.txt" || { cat "$WORK/startup.txt"; exit 1; }
  WORDLARK_PID=$(sed -n 's/^pid //p' "$WORK/startup.txt")
  OWN_PIDS+=("$WORDLARK_PID")
  sed -n 's/^cold start -> ready, without the user.s time in the dialog: \([0-9.]*\) ms/\1/p' \
    "$WORK/startup.txt" >>"$WORK/ready.txt"
  [ "$i" -eq "$STARTS" ] && break
  kill "$WORDLARK_PID"
  wait_until 5 wordlark_ended
done
grep -v '^pid ' "$WORK/startup.txt"
echo "cold start -> ready over $STARTS starts: median $(sort -n "$WORK/ready.txt" |
  awk '{v[NR]=$1} END{print v[int((NR+1)/2)]}') ms, $(sort -n "$WORK/ready.txt" | tr '\n' ' ')ms"
xdotool windowfocus --sync "$MOUSEPAD_WINDOW"
sleep 1
echo "resident memory, idle: $(rss_mb "$WORDLARK_PID")"
"$XBENCH" copy 30 | tee "$WORK/copy.txt"
"$XBENCH" gestures "$GESTURES" | tee "$WORK/ours.txt"
"$XBENCH" gestures $((200 - GESTURES)) >/dev/null
echo "resident memory after 200 gestures: $(rss_mb "$WORDLARK_PID")"
kill "$WORDLARK_PID"
wait_until 5 wordlark_ended

echo "== floor: a bare Qt 6 menu of 10 items on the same hook"
"$BUILD/bench/x11/floor_menu" "$BUILD/bin/libdsmouse.so" &
FLOOR_PID=$!
OWN_PIDS+=("$FLOOR_PID")
sleep 1
echo "resident memory, idle: $(rss_mb "$FLOOR_PID")"
"$XBENCH" gestures "$GESTURES" nocapture | tee "$WORK/floor.txt"

ours=$(median_of "right-button release -> menu mapped" <"$WORK/ours.txt")
floor=$(median_of "right-button release -> menu mapped" <"$WORK/floor.txt")
capture=$(median_of "right-button press -> selection captured" <"$WORK/ours.txt")
copy=$(median_of "editor's own copy (Ctrl+C -> owner change)" <"$WORK/copy.txt")
echo "== ratios"
awk -v o="$ours" -v f="$floor" 'BEGIN{if (f > 0) printf "menu mapped, median: %.2f x the floor\n", o / f}'
awk -v c="$capture" -v e="$copy" 'BEGIN{printf "capture - editor'"'"'s copy, median: %+.1f ms\n", c - e}'

# The peer, when it is installed (apt-get install artha; not among the project's packages): an
# offline thesaurus whose hotkey (Ctrl+Alt+W) looks up the selection in its own window. It
# needs a session bus; its first start asks a question, answered here once.
if command -v artha >/dev/null && command -v dbus-daemon >/dev/null; then
  echo "== peer: artha"
  dbus-daemon --session --nofork --print-address 3 3>"$WORK/bus" 2>/dev/null &
  OWN_PIDS+=($!)
  wait_until 5 test -s "$WORK/bus"
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus")
  artha >/dev/null 2>&1 &
  ARTHA_PID=$!
  OWN_PIDS+=("$ARTHA_PID")
  if wait_until 10 xdotool search --onlyvisible --name '^Artha$'; then
    for w in $(xdotool search --onlyvisible --name '^Artha$'); do
      xdotool windowfocus --sync "$w" key Return || true
    done
  fi
  sleep 1
  kill "$ARTHA_PID"
  wait "$ARTHA_PID" || true
  # Its window, not a desktop notification, shows the lookup.
  sed -i 's/^Notifications=true/Notifications=false/' "$HOME/.config/artha.conf" 2>/dev/null || true
  "$XBENCH" dock artha artha >"$WORK/artha.txt"
  ARTHA_PID=$(sed -n 's/^pid //p' "$WORK/artha.txt")
  OWN_PIDS+=("$ARTHA_PID")
  grep -v '^pid ' "$WORK/artha.txt"
  sleep 1
  echo "resident memory, idle: $(rss_mb "$ARTHA_PID")"
  "$XBENCH" hotkey 5 "$MOUSEPAD_WINDOW"
fi
