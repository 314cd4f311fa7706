#!/usr/bin/env bash
# Benchmark of wordlark on a private X server with mousepad and a tray host: latencies of the
# gesture, cold start, processor time per gesture and while idle, memory; and the floor, a bare
# Qt menu on the same hook. Prints figures; asserts nothing.
# Usage: [WORDLARK=PROGRAM] bench/x11/run.sh [BUILD_DIR]
#   BUILD_DIR (default build/linux) holds the benchmark's tools; the program measured is
#   BUILD_DIR/bin/wordlark unless WORDLARK names another (an older build, say), and the floor
#   uses the hook library beside that program.
#   GESTURES (50) menus closed with Escape for the latencies, REPLACES (20) whole gestures for
#   the processor time, IDLE (10) seconds of idleness, STARTS (5) cold starts.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(realpath "${1:-$ROOT/build/linux}")
WORDLARK=$(realpath "${WORDLARK:-$BUILD/bin/wordlark}")
HOOK_LIBRARY="$(dirname "$WORDLARK")/libdsmouse.so"
TOOLS="$BUILD/tests/e2e/x11"
XBENCH="$BUILD/bench/x11/xbench"
GESTURES=${GESTURES:-50}
REPLACES=${REPLACES:-20}
IDLE=${IDLE:-10}
source "$ROOT/tests/e2e/x11/lib.sh"

# Resident memory and its proportional share (shared library pages divided among their users);
# the private part: anonymous memory (heap, stacks) and private dirty pages (those and the
# libraries' written data). In kB, as "rss pss anonymous private_dirty".
memory_kb() {
  awk '/^Rss:/{r=$2} /^Pss:/{p=$2} /^Anonymous:/{a=$2} /^Private_Dirty:/{d=$2}
    END{print r, p, a, d}' "/proc/$1/smaps_rollup"
}
memory_line() {
  awk '{printf "resident %.1f MB (proportional share %.1f MB), private anonymous %.1f MB " \
    "(private dirty %.1f MB)", $1 / 1024, $2 / 1024, $3 / 1024, $4 / 1024}' <<<"$1"
}
median_of() { sed -n "s/^$1: median \([0-9.]*\) ms.*/\1/p"; }
cpu_per_gesture() { sed -n 's/^processor time per gesture ([^)]*): \([0-9.]*\) ms.*/\1/p'; }

start_x
start_tray
# The thesaurus of the user's language from the system's packages (mythes-en-us), as installed.
unset WORDLARK_THESAURUS
# Its first synonym of "big" is "large", and of "large" "big": the whole gestures go back and forth.
printf 'The big brown fox\n' >"$WORK/doc.txt"
start_mousepad "$WORK/doc.txt"
xdotool key ctrl+Home ctrl+Right ctrl+Right ctrl+shift+Left
xdotool mousemove --window "$MOUSEPAD_WINDOW" 200 120

echo "== wordlark: $WORDLARK ($(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg))"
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
OURS_MEMORY=$(memory_kb "$WORDLARK_PID")
echo "memory, idle after startup: $(memory_line "$OURS_MEMORY")"
"$XBENCH" idle "$IDLE" "$WORDLARK_PID" | sed 's/^/after startup, /'
"$XBENCH" copy 30 | tee "$WORK/copy.txt"
"$XBENCH" gestures "$GESTURES" | tee "$WORK/ours.txt"
"$XBENCH" replace "$REPLACES" "$WORDLARK_PID" | tee "$WORK/ours-replace.txt"
# The editor's text tells whether the synonyms were pasted: "big" after an even count of them,
# "large" after an odd one.
xdotool key ctrl+s
sleep 0.5
echo "the editor's text after $REPLACES synonyms: $(head -1 "$WORK/doc.txt")"
REST=$((200 - GESTURES - REPLACES > 0 ? 200 - GESTURES - REPLACES : 0))
"$XBENCH" gestures "$REST" >/dev/null
ALL=$((GESTURES + REPLACES + REST))
echo "memory after $ALL gestures: $(memory_line "$(memory_kb "$WORDLARK_PID")")"
"$XBENCH" idle "$IDLE" "$WORDLARK_PID" | sed "s/^/after $ALL gestures, /"
kill "$WORDLARK_PID"
wait_until 5 wordlark_ended

echo "== floor: a bare Qt 6 menu of 10 items on the same hook"
"$BUILD/bench/x11/floor_menu" "$HOOK_LIBRARY" &
FLOOR_PID=$!
OWN_PIDS+=("$FLOOR_PID")
sleep 1
FLOOR_MEMORY=$(memory_kb "$FLOOR_PID")
echo "memory, idle after startup: $(memory_line "$FLOOR_MEMORY")"
"$XBENCH" idle "$IDLE" "$FLOOR_PID" | sed 's/^/after startup, /'
"$XBENCH" gestures "$GESTURES" nocapture | tee "$WORK/floor.txt"
"$XBENCH" replace "$REPLACES" "$FLOOR_PID" nocapture | tee "$WORK/floor-replace.txt"

ours=$(median_of "right-button release -> menu mapped" <"$WORK/ours.txt")
floor=$(median_of "right-button release -> menu mapped" <"$WORK/floor.txt")
capture=$(median_of "right-button press -> selection captured" <"$WORK/ours.txt")
copy=$(median_of "editor's own copy (Ctrl+C -> owner change)" <"$WORK/copy.txt")
echo "== beside the floor"
awk -v o="$ours" -v f="$floor" 'BEGIN{if (f > 0) printf "menu mapped, median: %.2f x the floor\n", o / f}'
# The goals are printed beside the figures, never checked: a figure to read, not a verdict.
awk -v c="$capture" -v e="$copy" 'BEGIN{printf "capture - editor'"'"'s copy, median: %+.1f ms" \
  " (goal: at most +1.0 ms)\n", c - e}'
awk -v o="$(cpu_per_gesture <"$WORK/ours-replace.txt")" \
  -v f="$(cpu_per_gesture <"$WORK/floor-replace.txt")" \
  'BEGIN{printf "processor time per gesture: %.1f ms, the floor %.1f ms: %+.1f ms, %.2f x the floor" \
    " (goal: at most 2 x)\n", o, f, o - f, (f > 0 ? o / f : 0)}'
read -r o_rss _ o_anon _ <<<"$OURS_MEMORY"
read -r f_rss _ f_anon _ <<<"$FLOOR_MEMORY"
awk -v o="$o_rss" -v f="$f_rss" -v oa="$o_anon" -v fa="$f_anon" 'BEGIN{
  printf "memory, idle: resident %+.1f MB, private anonymous %+.1f MB over the floor\n",
    (o - f) / 1024, (oa - fa) / 1024}'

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
  echo "memory, idle: $(memory_line "$(memory_kb "$ARTHA_PID")")"
  "$XBENCH" hotkey 5 "$MOUSEPAD_WINDOW"
fi
