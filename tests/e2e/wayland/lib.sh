# Shared steps of the Wayland scenarios: a private headless sway (run as the user "nobody", as
# it refuses root) with the gesture bound as `wordlark --print-sway-config` says, the program
# and a native Wayland editor as that user, a persistent virtual pointer and keyboard as the
# user's hands, and checks by what the user would see or get. Sourced by scenario.sh.

WORK=$(mktemp -d /tmp/wordlark-wayland.XXXXXX)
chmod 755 "$WORK"
OWN_PIDS=()
USER_ID=65534 # nobody

# Only the processes this scenario started are ended, newest first. Nothing here can fail the
# scenario: a file system that a desktop service mounted in the runtime folder (a document
# portal's) is unmounted first, and what cannot be removed stays, with a word about it.
cleanup() {
  local status=$? i mount
  set +e
  exec 7>&- 2>/dev/null
  for ((i = ${#OWN_PIDS[@]} - 1; i >= 0; i--)); do kill "${OWN_PIDS[i]}" 2>/dev/null; done
  for ((i = ${#OWN_PIDS[@]} - 1; i >= 0; i--)); do wait "${OWN_PIDS[i]}" 2>/dev/null; done
  for mount in $(awk -v work="$WORK/" 'index($2, work) == 1 {print $2}' /proc/self/mounts); do
    umount "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null
  done
  [ -n "${KEEP_WORK:-}" ] && { echo "kept $WORK" >&2; exit $status; }
  rm -rf "$WORK" 2>/dev/null || echo "note: $WORK could not be removed" >&2
  exit $status
}
trap cleanup EXIT

# The program's own words go to the output; a trace of its Wayland requests and events
# (WORDLARK_DEBUG) is kept beside the screenshots.
fail() {
  echo "FAIL: $*" >&2
  [ -s "$WORK/wordlark.log" ] && grep -v '^\[ *[0-9]' "$WORK/wordlark.log" | sed 's/^/  wordlark: /' >&2
  screenshot "failed-$NAME.png"
  if [ -n "${WORDLARK_DEBUG:-}" ] && [ -n "${SCREENSHOT_DIR:-}" ]; then
    cp "$WORK/wordlark.log" "$SCREENSHOT_DIR/failed-$NAME-wayland-trace.log" 2>/dev/null
  fi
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

# as_user COMMAND...: runs it as the desktop's user, in the session's environment.
as_user() {
  user_command "$@"
  "${USER_COMMAND[@]}"
}

# start_as_user LOG COMMAND...: the same in the background, its output in LOG. STARTED_PID is
# the command's own process (setpriv and env replace themselves with it), which the cleanup
# ends: a shell between them would be ended in its place and leave the command running.
start_as_user() {
  local log=$1
  shift
  user_command "$@"
  "${USER_COMMAND[@]}" >"$log" 2>&1 &
  STARTED_PID=$!
  OWN_PIDS+=($!)
}

user_command() {
  USER_COMMAND=(setpriv --reuid=$USER_ID --regid=$USER_ID --clear-groups
    env HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" WAYLAND_DISPLAY=wayland-1
    DISPLAY="${DISPLAY:-}" "${SESSION_ENV[@]}" "$@")
}

# The session's programs start no desktop service: the toolkits use no portal, and the
# session's own message bus can start nothing (a portal installed on the machine would mount
# its document file system in the runtime folder).
SESSION_ENV=(NO_AT_BRIDGE=1 GTK_A11Y=none GTK_USE_PORTAL=0
  DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/runtime/bus")
start_session_bus() {
  cat >"$WORK/bus.conf" <<BUS
<busconfig>
  <type>session</type>
  <listen>unix:path=$WORK/runtime/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
BUS
  start_as_user "$WORK/bus.log" dbus-daemon --config-file="$WORK/bus.conf" --nofork --nopidfile
  wait_until 5 test -S "$WORK/runtime/bus" || fail "the session's bus did not start"
}

# A headless sway with one 1280x800 screen; the gesture bound as the program prints it.
# XWayland (for the program's windows) comes up at once, and root may use it (xdotool).
start_sway() {
  mkdir -p "$WORK/runtime" "$WORK/home" "$WORK/bin"
  chown $USER_ID:$USER_ID "$WORK/runtime" "$WORK/home"
  chmod 700 "$WORK/runtime"
  start_session_bus
  # The desktop's user runs the programs: copies where it may read them, whoever built them.
  install -m 755 "$WORDLARK" "$(dirname "$WORDLARK")/libdsmouse.so" "$TOOLS/e2e_qt_editor" "$WORK/bin/"
  WORDLARK="$WORK/bin/wordlark"
  {
    echo "output HEADLESS-1 resolution 1280x800 position 0 0"
    echo "xwayland force"
    "$WORDLARK" --print-sway-config
    echo "exec echo \$DISPLAY > $WORK/home/display"
  } >"$WORK/sway.conf"
  grep -q -- '--gesture' "$WORK/sway.conf" || fail "--print-sway-config printed no binding"
  (cd "$WORK" && exec env XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK/home" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 "${SESSION_ENV[@]}" \
    setsid setpriv --reuid=$USER_ID --regid=$USER_ID --clear-groups \
    sway -c "$WORK/sway.conf" >"$WORK/sway.log" 2>&1) &
  OWN_PIDS+=($!)
  wait_until 10 test -s "$WORK/home/display" || fail "sway did not start: $(tail -3 "$WORK/sway.log")"
  export XDG_RUNTIME_DIR="$WORK/runtime" WAYLAND_DISPLAY=wayland-1
  export DISPLAY=$(cat "$WORK/home/display")
  export SWAYSOCK=$(ls "$WORK"/runtime/sway-ipc.*.sock)
  wait_until 10 as_user xhost +si:localuser:root || fail "XWayland did not start"
  start_hands
}

# The user's hands: one virtual pointer and keyboard for the whole scenario, fed through a pipe.
# With HANDS_POINTER=later the seat has no pointer until `hands pointer`.
start_hands() {
  mkfifo "$WORK/hands"
  : >"$WORK/hands.done"
  "$TOOLS/e2e_hands" 1280 800 "$WORK/hands.done" ${HANDS_POINTER:+--pointer-$HANDS_POINTER} \
    <"$WORK/hands" >"$WORK/hands.log" 2>&1 &
  OWN_PIDS+=($!)
  exec 7>"$WORK/hands"
}

# hands COMMAND: one command of e2e_hands, returning once the compositor has handled it.
hands() {
  local before
  before=$(wc -l <"$WORK/hands.done")
  echo "$*" >&7
  wait_until 5 hands_done_more_than "$before" || fail "the hands did not $*"
  tail -1 "$WORK/hands.done" | grep -q '^done' || fail "the hands could not $*"
}
hands_done_more_than() { [ "$(wc -l <"$WORK/hands.done")" -gt "$1" ]; }

double_click() { hands move "$1" "$2"; hands click 1 2; }

# The gesture as the user makes it: Alt held, the right button pressed and let go.
alt_right_click() {
  hands move "$1" "$2"
  hands keydown Alt_L
  hands press 3
  hands release 3
}

right_click() { hands move "$1" "$2"; hands press 3; hands release 3; }

# A small thesaurus of the tests' own, named to the program through WORDLARK_THESAURUS.
make_thesaurus() {
  local dir="$WORK/thesaurus" data="UTF-8"$'\n' index="" entry word offset
  mkdir -p "$dir"
  local entries=("cafe|1
(noun)|café|coffee shop" "café|1
(noun)|cafe|coffee shop" "fast|1
(adj)|quick|rapid|speedy" "quick|1
(adj)|fast|rapid|swift")
  for entry in "${entries[@]}"; do
    word=${entry%%|*}
    offset=$(printf '%s' "$data" | wc -c)
    index+="$word|$offset"$'\n'
    data+="$entry"$'\n'
  done
  printf '%s' "$data" >"$dir/th_en_US_v2.dat"
  printf 'UTF-8\n%d\n%s' "${#entries[@]}" "$index" >"$dir/th_en_US_v2.idx"
  chmod -R a+rX "$dir"
}

# The sway tree's windows as lines "app_id-or-class name focused x y width height".
windows() {
  swaymsg -t get_tree | jq -r '.. | select(.type? == "con" or .type? == "floating_con")
    | select(.pid? != null)
    | "\(.app_id // .window_properties.class // "-")\t\(.name)\t\(.focused)\t\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"'
}
window_named() { windows | awk -F'\t' -v name="$1" '$2 == name' | grep .; }
focused_window() { windows | awk -F'\t' '$3 == "true"' | grep .; }

# Starts the program in the tray (the help window would take half the screen) and dismisses the
# box that says there is no tray on this desktop; returns once it listens for gestures.
start_wordlark() {
  make_thesaurus
  start_as_user "$WORK/wordlark.log" WORDLARK_THESAURUS="$WORK/thesaurus/th_en_US_v2.dat" \
    ${WORDLARK_DEBUG:+WAYLAND_DEBUG=1} "$WORDLARK" --tray
  wait_until 10 window_named Wordlark || fail "no box about the missing tray"
  wait_until 5 sh -c "swaymsg -t get_tree | jq -e '.. | select(.focused? == true and .name? == \"Wordlark\")'" ||
    fail "the box did not take the focus"
  hands key Return
  wait_until 5 sh -c "! swaymsg -t get_tree | jq -e '.. | select(.name? == \"Wordlark\")'" ||
    fail "the box stayed"
  wait_until 5 test -S "$WORK/runtime/wordlark-display-${DISPLAY#:}" || fail "the program does not listen"
  grep -q "X11 programs only" "$WORK/wordlark.log" && fail "the program did not use the Wayland parts"
  return 0
}

# The editor, a native Wayland program, with the file; it has the focus and fills the screen.
# EDITOR_TITLE is its window's name; WORD_X WORD_Y where the line's second word lies.
start_editor() {
  local file=$1
  case $EDITOR in
    mousepad)
      start_as_user "$WORK/editor.log" GDK_BACKEND=wayland mousepad --disable-server "$file"
      EDITOR_TITLE="$file - Mousepad"
      WORD_X=60 WORD_Y=63
      ;;
    qt)
      start_as_user "$WORK/editor.log" QT_QPA_PLATFORM=wayland "$WORK/bin/e2e_qt_editor" "$file"
      EDITOR_TITLE="$(basename "$file") - qt_editor"
      WORD_X=52 WORD_Y=37
      ;;
  esac
  wait_until 10 window_named "$EDITOR_TITLE" || fail "$EDITOR did not open $file"
  wait_until 5 sh -c "swaymsg -t get_tree | jq -e '.. | select(.focused? == true and .name? == \"$EDITOR_TITLE\")'" ||
    fail "$EDITOR has no focus"
  sleep 0.3 # the first frame
}

# Firefox, native on Wayland, with a fresh profile of its own and without its first-run pages,
# showing PAGE full-screen (no toolbars).
start_firefox() {
  local page=$1 profile="$WORK/home/firefox"
  mkdir -p "$profile"
  cat >"$profile/user.js" <<'PREFS'
user_pref("app.normandy.enabled", false);
user_pref("app.update.auto", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.newtabpage.enabled", false);
user_pref("browser.ping-centre.telemetry", false);
user_pref("browser.safebrowsing.downloads.enabled", false);
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("browser.search.update", false);
user_pref("browser.sessionstore.resume_from_crash", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.healthreport.uploadEnabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("extensions.update.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("startup.homepage_welcome_url", "");
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("trailhead.firstrun.didSeeAboutWelcome", true);
PREFS
  chown -R $USER_ID:$USER_ID "$profile"
  start_as_user "$WORK/editor.log" MOZ_ENABLE_WAYLAND=1 firefox-esr --no-remote \
    --profile "$profile" --kiosk "file://$page"
  wait_until 60 sh -c "swaymsg -t get_tree | jq -e '.. | select(.focused? == true and .app_id? == \"firefox-esr\" and (.name? | startswith(\"[\")))'" ||
    fail "Firefox did not show the page"
  sleep 0.5 # the first frames
}

# The whole desktop: the program ready, the editor showing LINE with its second word selected.
desktop_with_word_selected() {
  start_sway
  start_wordlark
  printf '%s\n' "$1" >"$WORK/doc.txt"
  chown $USER_ID "$WORK/doc.txt"
  start_editor "$WORK/doc.txt"
  select_word
}

# A double-click on the second word, until the editor shows it selected (the primary
# selection holds it): the very first click into a new window may only give it the pointer.
select_word() {
  local attempt
  hands move "$WORD_X" "$WORD_Y"
  for attempt in 1 2 3; do
    sleep 0.6 # more than the toolkits' double-click time: never a triple click
    double_click "$WORD_X" "$WORD_Y"
    wait_until 2 primary_is quick && return 0
  done
  fail "the double-click did not select the word"
}
primary_is() { [ "$(timeout 2 wl-paste --primary --no-newline 2>/dev/null)" = "$1" ]; }

# Our menus: windows of ours on XWayland.
# Alt and the right button on the selected word; the menu opens, then the user lets go of Alt.
gesture_on_word() {
  alt_right_click "$WORD_X" "$WORD_Y"
  menu_ready || fail "no synonym menu"
  hands keyup Alt_L
}

# The hands choose the first synonym (past the header) and the menu closes.
choose_first_synonym() {
  hands key Down
  hands key Down
  hands key Return
  wait_until 5 no_menu_of_ours || fail "the menu stayed open"
}

our_menu_open() { xdotool search --onlyvisible --classname '^wordlark$' >/dev/null 2>&1; }
no_menu_of_ours() { ! our_menu_open; }
# A menu takes the keyboard a moment after it is mapped.
menu_ready() {
  wait_until 5 our_menu_open || return 1
  sleep 0.15
}

# The editor's area under and right of the pointer holds one colour: none of its menus is
# open there.
area_plain() {
  local x=$(($1 + 4)) y=$(($2 + 30)) w=160 h=120
  [ "$(grim -t ppm -g "$x,$y ${w}x$h" - | tail -c $((w * h * 3)) | od -An -v -tx1 -w3 |
    sort -u | wc -l)" -eq 1 ]
}
editor_menu_open() { ! area_plain "$@"; }

# The editor's title marks its text as changed ("*"): our paste has reached it. Our keys come
# from a keyboard of their own, so the hands' next keys could otherwise overtake them.
editor_changed() { focused_window | cut -f2 | grep -qF '*'; }

# Saves the editor's text, once our paste has changed it, and waits until the file says what
# it should.
saved_file_is() {
  local file=$1 expected=$2
  wait_until 5 editor_changed || fail "the editor's text did not change"
  hands key ctrl+s
  wait_until 5 grep -qxF "$expected" "$file" || fail "the file holds '$(cat "$file")', not '$expected'"
}

# screenshot FILE [X Y WIDTH HEIGHT]: into SCREENSHOT_DIR, when it is set.
screenshot() {
  [ -n "${SCREENSHOT_DIR:-}" ] || return 0
  mkdir -p "$SCREENSHOT_DIR"
  if [ $# -gt 1 ]; then grim -g "$2,$3 ${4}x$5" "$SCREENSHOT_DIR/$1"; else grim "$SCREENSHOT_DIR/$1"; fi 2>/dev/null || true
}
