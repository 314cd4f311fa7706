# Shared steps of the end-to-end scenarios: a private X server with a tray host, the program,
# the foreign editor, and checks by what the user would see or get. Sourced by scenario.sh.

WORK=$(mktemp -d /tmp/wordlark-e2e.XXXXXX)
OWN_PIDS=()

# Only the processes this scenario started are ended, newest first.
cleanup() {
  local i
  for ((i = ${#OWN_PIDS[@]} - 1; i >= 0; i--)); do kill "${OWN_PIDS[i]}" 2>/dev/null || true; done
  for ((i = ${#OWN_PIDS[@]} - 1; i >= 0; i--)); do wait "${OWN_PIDS[i]}" 2>/dev/null || true; done
  unmount_document_portal
  # A helper of a program ended just now (CopyQ's clipboard monitor) may still write there for
  # a moment; what cannot be removed is worth a word, never the scenario's verdict.
  wait_until 3 rm -rf "$WORK" || echo "note: could not remove all of $WORK" >&2
}

# A document portal that a program started anyway (the private bus below activates none) has
# a file system mounted in the runtime folder, which no rm can remove.
unmount_document_portal() {
  local doc=${XDG_RUNTIME_DIR:-/nonexistent}/doc
  mountpoint -q "$doc" 2>/dev/null || return 0
  fusermount3 -uz "$doc" 2>/dev/null || fusermount -uz "$doc" 2>/dev/null ||
    umount -l "$doc" 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "${WORDLARK_LOG:-}" ] && [ -s "$WORDLARK_LOG" ] && sed 's/^/  wordlark: /' "$WORDLARK_LOG" >&2
  exit 1
}

# wait_until SECONDS COMMAND...: polls until the command succeeds.
wait_until() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

# A fresh X server on a free display, without key repeat (a lost release must not repeat).
start_x() {
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CACHE_HOME="$WORK/cache"
  export XDG_RUNTIME_DIR="$WORK/runtime" XDG_DATA_HOME="$WORK/home/.local/share"
  export NO_AT_BRIDGE=1 GTK_A11Y=none GTK_USE_PORTAL=0
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  start_private_bus
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  OWN_PIDS+=($!)
  wait_until 10 test -s "$WORK/display" || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$WORK/display")"
  xset r off
}

# A session bus of the scenario's own that starts no service but xfconf's (the clipboard
# manager's settings store): the programs under test then activate no desktop portal, and
# none of them reaches the desktop's own bus or one started behind our back through X.
start_private_bus() {
  mkdir -p "$WORK/bus-services"
  local service=/usr/share/dbus-1/services/org.xfce.Xfconf.service
  [ -f "$service" ] && ln -s "$service" "$WORK/bus-services/"
  cat >"$WORK/bus.conf" <<BUS
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$WORK</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$WORK/bus-services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
BUS
  dbus-daemon --config-file="$WORK/bus.conf" --nofork --print-address 3 3>"$WORK/bus" 2>/dev/null &
  OWN_PIDS+=($!)
  wait_until 5 test -s "$WORK/bus" || fail "no session bus"
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus")
}

# trayer has been seen to exit at once now and then on a busy machine: it gets a second go.
start_tray() {
  local attempt
  for attempt in 1 2; do
    trayer --edge top --align right --widthtype request --height 24 --SetDockType false \
      >"$WORK/trayer.log" 2>&1 &
    OWN_PIDS+=($!)
    wait_until 10 xdotool search --onlyvisible --class trayer && return 0
    echo "trayer did not come up (attempt $attempt): $(cat "$WORK/trayer.log")" >&2
  done
  fail "the tray host did not start"
}

# A small thesaurus of the tests' own (the program's data files are the user's language's),
# named to the program through WORDLARK_THESAURUS.
make_thesaurus() {
  local dir="$WORK/thesaurus" data="" index="" entry word offset
  mkdir -p "$dir"
  local entries=("café|1
(noun)|cafétéria|brasserie" "fast|1
(adj)|quick|rapid|speedy" "quick|1
(adj)|fast|rapid|swift")
  # A scenario's own entries (THESAURUS_EXTRA), in the index's order.
  entries+=(${THESAURUS_EXTRA[@]+"${THESAURUS_EXTRA[@]}"})
  mapfile -d '' -t entries < <(printf '%s\0' "${entries[@]}" | LC_ALL=C sort -z -t'|' -k1,1)
  data="UTF-8"$'\n'
  for entry in "${entries[@]}"; do
    word=${entry%%|*}
    offset=$(printf '%s' "$data" | wc -c)
    index+="$word|$offset"$'\n'
    data+="$entry"$'\n'
  done
  printf '%s' "$data" >"$dir/th_en_US_v2.dat"
  printf 'UTF-8\n%d\n%s' "${#entries[@]}" "$index" >"$dir/th_en_US_v2.idx"
  export WORDLARK_THESAURUS="$dir/th_en_US_v2.dat"
}

# start_wordlark [PROGRAM]: starts the program (by default the one under test) in the
# background; WORDLARK_PID and WORDLARK_LOG tell where it is.
start_wordlark() {
  local program=${1:-$WORDLARK}
  WORDLARK_LOG="$WORK/wordlark.log"
  "$program" >"$WORDLARK_LOG" 2>&1 &
  WORDLARK_PID=$!
  OWN_PIDS+=($WORDLARK_PID)
}

wordlark_running() { kill -0 "$WORDLARK_PID" 2>/dev/null; }
wordlark_ended() { ! wordlark_running; }

# The help window: a top-level window (no window manager: a child of the root) named
# "Wordlark 1.0" that is mapped.
help_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Wordlark 1\.0$' 2>/dev/null); do
    xwininfo -children -id "$id" | grep -q 'Parent window id: 0x[0-9a-f]* (the root window)' &&
      { echo "$id"; return 0; }
  done
  return 1
}
help_window_shown() { help_window >/dev/null; }
help_window_hidden() { ! help_window >/dev/null; }

# The tray icon: our window docked inside the tray host; its name is its tip.
tray_icon() {
  local id
  for id in $(xdotool search --classname '^wordlark$' 2>/dev/null); do
    xwininfo -children -id "$id" | grep -q 'Parent window id: .*(the root window)' && continue
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && { echo "$id"; return 0; }
  done
  return 1
}
tray_icon_docked() { tray_icon >/dev/null; }
no_tray_icon() { ! tray_icon >/dev/null; }

# Our popup menus and message boxes: mapped windows of ours other than the two above.
wordlark_popups() {
  local id help tray
  help=$(help_window 2>/dev/null || true)
  tray=$(tray_icon 2>/dev/null || true)
  for id in $(xdotool search --onlyvisible --classname '^wordlark$' 2>/dev/null); do
    [ "$id" = "$help" ] || [ "$id" = "$tray" ] && continue
    xwininfo -id "$id" | grep -q 'Width: 1$' && continue
    echo "$id"
  done
}
popup_open() { [ -n "$(wordlark_popups)" ]; }
# A menu takes the keyboard a moment after it is mapped, and nothing on the screen tells
# when: keys sent before that would reach the program beneath it.
menu_ready() {
  wait_until 5 popup_open || return 1
  sleep 0.15
}
no_popup_open() { [ -z "$(wordlark_popups)" ]; }

# A message box of ours, by its title.
message_box() { xdotool search --onlyvisible --name "^$1\$"; }
no_message_box() { ! message_box "$1" >/dev/null 2>&1; }

# The thesaurus dialog, when it is open.
thesaurus_dialog() { xdotool search --onlyvisible --name '^Thesaurus$' | head -1 | grep .; }
thesaurus_dialog_closed() { ! thesaurus_dialog >/dev/null 2>&1; }

# Starts the program, closes the thesaurus dialog that startup opens, and waits until the
# tray icon is there (the hook is installed right after it).
start_wordlark_ready() {
  make_thesaurus
  start_wordlark "$@"
  close_startup_dialog
  wait_until 10 tray_icon_docked || fail "no tray icon"
}

close_startup_dialog() {
  wait_until 10 help_window_shown || fail "no help window"
  wait_until 10 thesaurus_dialog || fail "no thesaurus dialog at startup"
  xdotool windowfocus --sync "$(thesaurus_dialog)"
  xdotool key Escape
  wait_until 5 thesaurus_dialog_closed || fail "Escape did not close the thesaurus dialog"
}

double_click_tray_icon() {
  xdotool mousemove --window "$(tray_icon)" 8 8 click --repeat 2 --delay 60 1
}

right_click_tray_icon() {
  xdotool mousemove --window "$(tray_icon)" 8 8 mousedown 3
  sleep 0.1
  xdotool mouseup 3
}

# The foreign editor with a known file; MOUSEPAD_WINDOW is its window, focused.
start_mousepad() {
  local file=$1
  mousepad --disable-server "$file" >"$WORK/mousepad.log" 2>&1 &
  OWN_PIDS+=($!)
  MOUSEPAD_PID=$!
  wait_until 10 xdotool search --onlyvisible --name "$(basename "$file")" ||
    fail "mousepad did not open $file"
  MOUSEPAD_WINDOW=$(xdotool search --onlyvisible --name "$(basename "$file")" | head -1)
  xdotool windowfocus --sync "$MOUSEPAD_WINDOW"
}

# mousepad's own windows beyond its main one: its context menu when one is open.
mousepad_menu_open() {
  local id
  for id in $(xdotool search --onlyvisible --class '^mousepad$' 2>/dev/null); do
    [ "$id" = "$MOUSEPAD_WINDOW" ] && continue
    xwininfo -id "$id" | grep -q 'Width: [0-9][0-9]' && return 0
  done
  return 1
}
mousepad_menu_closed() { ! mousepad_menu_open; }

# Saves the editor's text and waits until the file says what it should. The save is asked for
# again each second: on a busy machine the change may land after the first one.
saved_file_is() {
  local file=$1 expected=$2 attempt
  for attempt in 1 2 3 4 5; do
    xdotool key ctrl+s
    wait_until 1 grep -qxF "$expected" "$file" && return 0
  done
  fail "the file holds '$(cat "$file")', not '$expected'"
}

# own_clipboard TYPE TEXT-OR-FILE: another program (xclip) owns the clipboard with that data.
own_clipboard() {
  local type=$1 data=$2
  if [ -f "$data" ]; then
    xclip -quiet -selection clipboard -t "$type" -i "$data" >/dev/null 2>&1 &
  else
    printf '%s' "$data" | xclip -quiet -selection clipboard -t "$type" >/dev/null 2>&1 &
  fi
  OWN_PIDS+=($!)
  wait_until 5 sh -c "xclip -o -selection clipboard -t TARGETS | grep -qx '$type'" ||
    fail "xclip did not take the clipboard"
}

# The desktop's clipboard manager (xfsettingsd's, which owns CLIPBOARD_MANAGER) on the
# scenario's own session bus, for its settings store.
start_clipboard_manager() {
  xfsettingsd --disable-wm-check >"$WORK/xfsettingsd.log" 2>&1 &
  OWN_PIDS+=($!)
  wait_until 10 "$TOOLS/e2e_xtool" owner CLIPBOARD_MANAGER || fail "no clipboard manager"
}

no_key_left_down() {
  local down
  down=$("$TOOLS/e2e_xtool" down)
  [ -z "$down" ] || fail "left down at the end: $(echo $down)"
}

# screenshot FILE [X Y WIDTH HEIGHT]: into SCREENSHOT_DIR, when it is set.
screenshot() {
  [ -n "${SCREENSHOT_DIR:-}" ] || return 0
  mkdir -p "$SCREENSHOT_DIR"
  "$TOOLS/e2e_screenshot" "$SCREENSHOT_DIR/$1" "${@:2}" 2>/dev/null || true
}

# screenshot_around FILE WINDOW...: the smallest rectangle holding the windows, with a margin.
screenshot_around() {
  local file=$1 id x0=100000 y0=100000 x1=0 y1=0 x y w h
  shift
  for id in "$@"; do
    read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
      /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}')
    ((x < x0)) && x0=$x; ((y < y0)) && y0=$y
    ((x + w > x1)) && x1=$((x + w)); ((y + h > y1)) && y1=$((y + h))
  done
  x0=$((x0 > 8 ? x0 - 8 : 0)); y0=$((y0 > 8 ? y0 - 8 : 0))
  screenshot "$file" "$x0" "$y0" $((x1 - x0 + 8)) $((y1 - y0 + 8))
}

# alt_right_click_over WINDOW X Y: holds Alt and clicks the right button there; Alt stays held.
alt_right_click_over() {
  xdotool mousemove --window "$1" "$2" "$3"
  xdotool keydown alt mousedown 3
  sleep 0.1
  xdotool mouseup 3
}

# The menu's first synonym chosen by keys (the header, then the first synonym), Alt let go.
choose_first_synonym() {
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
}

# clipboard_is_file TYPE FILE: the clipboard's TYPE is the file's bytes.
clipboard_is_file() {
  xclip -o -selection clipboard -t "$1" >"$WORK/clipboard.out" 2>/dev/null &&
    cmp -s "$2" "$WORK/clipboard.out"
}
