#!/usr/bin/env bash
# End-to-end scenarios of the Windows program under 64-bit Wine in a virtual X server.
#
#   tests/e2e/wine/run.sh [BUILD_DIR [INSTALLER]]      (default build/win64, no installer)
#
# A throwaway Wine prefix holds the program, its hook library and a stand-in for the word
# processor's automation server (registered under the class the program creates). Given an
# INSTALLER (wordlark-<version>-win64-setup.exe), the prefix gets the program by a silent
# install, every scenario runs the installed program, and the uninstaller ends the run;
# else the built program is copied into the prefix, with the thesaurus data built beside it.
# The scenarios of the embedded thesaurus run last, in a second fresh prefix where no
# automation server is registered at all. Wine's
# notepad is the foreign program, xdotool is the user's hands, and wltest.exe reads what the
# user would see or get. There is no window manager: with one, Alt+button grabs and focus
# stealing get in the way. Wine then draws the windows' frames itself, close box included.
# Every wait is a polled condition with a timeout. The help window and the screen at every DPI
# are kept in BUILD_DIR/e2e-wine as PNG; on a failure, also the screen, the stand-in's log and
# the program's output.
set -Eeuo pipefail
cd "$(dirname "$0")/../../.."
build=$(realpath "${1:-build/win64}")
installer=${2:+$(realpath "$2")}
artifacts=$build/e2e-wine
work=$(mktemp -d /tmp/wordlark-wine.XXXXXX)
xvfb_pid=
run_started=$SECONDS

# --- Plumbing ---------------------------------------------------------------------------

# A command that fails outside any check ends the run through set -e without a word: the
# last one is remembered (in this shell; command substitutions keep theirs) and named at exit.
failed_command=
reported=
trap 'failed_command="line $LINENO: $BASH_COMMAND (status $?)"' ERR

cleanup() {
  local status=$?
  if [ "$status" -ne 0 ] && [ -z "$reported" ]; then
    log "FAIL: the run ended with status $status${failed_command:+ at $failed_command}"
    keep_screenshot screen || true
  fi
  wineserver -k 2>/dev/null || true  # also ends a stuck popup or box
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

log() { printf '%s\n' "$*"; }

fail() {
  reported=yes
  log "FAIL: $*"
  keep_screenshot screen || true
  cp "$work/standin.log" "$work/wordlark.out" "$artifacts/" 2>/dev/null || true
  log "kept in $artifacts"
  exit 1
}

winpath() { printf 'Z:%s' "${1//\//\\}"; }

# The screen, or the window with that title, as BUILD_DIR/e2e-wine/NAME.png.
keep_screenshot() {  # NAME [TITLE]
  mkdir -p "$artifacts"
  wl screenshot "$(winpath "$artifacts/$1.bmp")" ${2:+"$2"} &&
    python3 tests/e2e/wine/bmp2png.py "$artifacts/$1.bmp" "$artifacts/$1.png" &&
    rm -f "$artifacts/$1.bmp"
}

# The tests' eyes inside Wine (fixtures/wltest.cpp). Its output keeps the texts exactly. Its
# status is the one it writes down: Wine's loader at times fails an assertion of its own as a
# process ends ("Inconsistency detected by ld.so", status 127), after the work is done.
# What went wrong comes in the same file (Wine may not pass a program's error output on in time).
wl() {
  local status_file status=0
  status_file=$(mktemp "$work/status.XXXXXX")
  WLTEST_STATUS=$(winpath "$status_file") wine "$work/fixtures/wltest.exe" "$@" || status=$?
  if [ -s "$status_file" ]; then
    status=$(head -n 1 "$status_file")
    tail -n +2 "$status_file" >&2
  else
    echo "wltest.exe $1 ended with status $status before writing its own" >&2
  fi
  rm -f "$status_file"
  return "$status"
}

# The program run from the command line by its Windows path (the one it records for the
# sign-in start), its exit code read by the tests' eyes (as above).
run_program() {  # PATH [ARG...]
  wl run "$@"
}

# An idempotent Wine command (a registry edit, a registration), run again when its failure
# came from the loader's assertion at its end (as above).
wine_again() {
  local errors status=0
  errors=$(mktemp "$work/errors.XXXXXX")
  wine "$@" 2>"$errors" || status=$?
  if [ "$status" -ne 0 ] && grep -q "Inconsistency detected by ld.so" "$errors"; then
    status=0
    wine "$@" || status=$?
  else
    cat "$errors" >&2
  fi
  rm -f "$errors"
  return "$status"
}

reg() { wine_again reg "$@" >/dev/null 2>&1; }

# Wine's server ends a moment after its last program; one started just then can fail to connect
# (status 1, nothing run). Each prefix keeps one server until the script ends it (-k).
start_server() { wineserver -p; }

# Polls a shell condition: until CONDITION holds, at most SECONDS.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

expect() {  # expect WHAT ACTUAL EXPECTED
  [ "$2" == "$3" ] || fail "$1: got '$2', expected '$3'"
}

# The geometry of a visible X window by its title: X Y WIDTH HEIGHT.
geometry() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
  [ -n "$id" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# Keys for a window: the user clicks its title bar first (Wine activates windows of
# different programs asynchronously, so the one just shown may not be the active one yet).
keys_to() {
  local title=$1 x y w h
  shift
  read -r x y w h < <(geometry "$title") || fail "no window '$title' for the keys"
  xdotool mousemove $((x + w / 2)) $((y + 8)) click 1
  wait_until 5 foreground_is "$title" || fail "'$title' did not become the active window"
  xdotool key "$@"
}

click_control() {  # WINDOW TEXT: clicks the control with that text
  local x y
  read -r x y < <(wl control-at "$1" "$2") || fail "no control '$2' in '$1'"
  xdotool mousemove "$x" "$y" click 1
}

tray_icon() {  # the center of the first icon in Wine's tray window
  local x y w h
  read -r x y w h < <(geometry "Wine System Tray") || fail "no tray window"
  echo "$((x + 12)) $((y + h - 12))"
}

tray_shown() { xdotool search --onlyvisible --name '^Wine System Tray$' >/dev/null; }
tray_gone() { ! tray_shown; }

# --- The program ------------------------------------------------------------------------

wordlark_pid=
windows_pid=

# The title of the thesaurus dialog: the stand-in's, or the embedded thesaurus's own.
thesaurus_title="Stand-in Thesaurus"

# Starts the program from FOLDER (default: the installed one). Unless told "no-dialog", waits
# for the thesaurus dialog that startup opens and closes it, as the user would.
start_wordlark() {
  local folder=${1:-$app} dialog=${2:-dialog}
  : >"$work/standin.log"
  wine "$folder/wordlark.exe" >>"$work/wordlark.out" 2>&1 &
  wordlark_pid=$!
  if [ "$dialog" == dialog ]; then
    wl wait-window "$thesaurus_title" 20000 || fail "the startup thesaurus dialog did not open"
    keys_to "$thesaurus_title" Escape
    wl wait-gone "$thesaurus_title" 5000 || fail "the thesaurus dialog did not close"
  fi
  windows_pid=$(wl pid "Wordlark 1.0" || true)
}

# A program that the session started has no process here: its window tells.
running() {
  if [ -n "$wordlark_pid" ]; then
    kill -0 "$wordlark_pid" 2>/dev/null
  else
    wl pid "Wordlark 1.0" >/dev/null
  fi
}
ended() { ! running; }

# The process ends, its tray icon goes, and the word processor is closed without saving.
expect_ended_cleanly() {
  wait_until 10 ended || fail "the program did not end"
  wait "$wordlark_pid" 2>/dev/null || true
  wait_until 5 tray_gone || fail "the tray icon stayed after the end"
  grep -qx 'Document.Close(I4:0,missing,missing)' "$work/standin.log" ||
    fail "the document was not closed unsaved"
  grep -qx 'Application.Quit(I4:0,missing,missing)' "$work/standin.log" ||
    fail "the word processor was not quit unsaved"
}

help_shown() { wl wait-window "Wordlark 1.0" 15000 || fail "the help window is not shown"; }
help_hidden() { wl wait-gone "Wordlark 1.0" 5000 || fail "the help window did not hide"; }

tray_double_click() {
  read -r x y < <(tray_icon)
  xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
}

foreground_is() { [[ "$(wl foreground)" == *" $1" ]]; }

# Opens the tray menu and chooses entry INDEX of it. The press activates the tray
# window; Wine does that on the tray's own thread, so the release (which opens our menu)
# waits until it has happened, or the late activation would close the menu again.
tray_menu() {
  read -r x y < <(tray_icon)
  xdotool mousemove "$x" "$y" mousedown 3
  wait_until 5 foreground_is "Wine System Tray" || fail "the tray did not take the click"
  xdotool mouseup 3
  wl wait-menu 5000 || fail "the tray menu did not open"
  expect "the tray menu's owner" "$(wl menus)" "$windows_pid"
  choose "$tray_layout" "$1"
}

# --- Notepad and the gesture ------------------------------------------------------------

notepad_pid=

start_notepad() {
  printf 'The quick brown fox' >"$work/doc.txt"
  wine notepad "$(winpath "$work/doc.txt")" >/dev/null 2>&1 &
  wl wait-window "doc.txt - Notepad" 20000 || fail "notepad did not start"
  wl move "doc.txt - Notepad" 300 200 600 400
  notepad_pid=$(wl pid "doc.txt - Notepad")
}

notepad_text() { wl text Notepad; }

# The user's text and selection in notepad, notepad active, and what the clipboard holds.
prepare_notepad() {  # TEXT START END CLIPBOARD [X Y: a place in notepad's text]
  xdotool mousemove "${5:-700}" "${6:-500}" click 1  # below the line: makes notepad active
  wl set-text Notepad "$1"
  wl select Notepad "$2" "$3"
  wl clip-set-text "$4"
}

# Alt and the right button on the selected word (or at X Y in notepad), held as long as a hand
# holds them; the menu opens on the release. Then the user lets go of Alt.
gesture() {  # [X Y]
  xdotool mousemove "${1:-356}" "${2:-252}" keydown alt mousedown 3 sleep 0.2 mouseup 3
  wl wait-menu 5000 || {
    xdotool keyup alt
    fail "the synonym menu did not open"
  }
  expect "the only open menu's owner (notepad's own menu stays shut)" "$(wl menus)" "$windows_pid"
  xdotool keyup alt
}

# The hands choose in a menu with the mouse, as users do. (Keys would need the X keyboard
# focus on the menu; moving it makes Wine resynchronise the modifier keys of the window that
# gets it back, which can drop the Ctrl of our Ctrl+V: a Wine effect with no Windows match.)
# Wine's menus in this prefix: a 3-pixel frame, 16-pixel items, 9-pixel separators.
readonly menu_frame=3 menu_item=16 menu_separator=9

menu_window() {
  local w
  for w in $(xdotool search --onlyvisible --classname '^wordlark\.exe$'); do
    [ -z "$(xdotool getwindowname "$w")" ] && echo "$w" && return
  done
}

menu_mapped() { [ -n "$(menu_window)" ]; }

# Clicks entry INDEX (from 0) of the open menu, whose LAYOUT lists its entries from the top:
# i for an item, s for a separator. The menu's height must match the layout.
choose() {  # LAYOUT INDEX
  local -a layout
  read -r -a layout <<<"$1"
  local index=$2 x y w h
  wait_until 5 menu_mapped || fail "no menu window"
  eval "$(xdotool getwindowgeometry --shell "$(menu_window)")"
  x=$X y=$Y w=$WIDTH h=$HEIGHT
  local total=$((2 * menu_frame)) top=$((y + menu_frame)) center=0 k size
  for k in "${!layout[@]}"; do
    size=$([ "${layout[$k]}" == s ] && echo $menu_separator || echo $menu_item)
    ((k == index)) && center=$((top + size / 2))
    ((k < index)) && top=$((top + size))
    total=$((total + size))
  done
  [ "$h" -eq "$total" ] || fail "the menu is ${h}px high; the layout '$1' makes ${total}px"
  xdotool mousemove $((x + w / 2)) "$center" click 1
  wl wait-no-menu 5000 || fail "the menu stayed open"
}

# The synonym menu with N synonyms: the header, a separator, the synonyms, "&Thesaurus...",
# a separator, "&Cancel", "E&xit Wordlark".
synonym_menu() {  # N
  local layout="i s" k
  for ((k = 0; k < $1; k++)); do layout+=" i"; done
  echo "$layout i s i i"
}
readonly tray_layout="i i s i i"  # &Thesaurus, &Help, -, &Cancel, E&xit Wordlark

expect_notepad_text() {
  local expected=$1
  wait_until 5 bash -c '[ "$(wine "$0" text Notepad)" == "$1" ]' "$work/fixtures/wltest.exe" "$expected" ||
    fail "notepad shows '$(notepad_text)', expected '$expected'"
}

# The paste gives the clipboard back after its pause: poll, since the text on the screen may
# already read as expected before the paste has finished (a word replaced by itself).
expect_clipboard() {  # expect_clipboard WHAT EXPECTED
  local expected=$2
  wait_until 5 bash -c '[ "$(wine "$0" clip-text)" == "$1" ]' "$work/fixtures/wltest.exe" "$expected" ||
    fail "$1: got '$(wl clip-text)', expected '$expected'"
}

# Every format on the clipboard with its size and checksum, sorted: the order of the formats the
# system adds may differ. Polled: the clipboard comes back a moment after a paste's text shows.
clip_digest() { wl clip-digest | sort; }
expect_clip_digest() {  # WHAT EXPECTED
  wait_until 5 bash -c '[ "$(wine "$0" clip-digest | sort)" == "$1" ]' "$work/fixtures/wltest.exe" "$2" ||
    expect "$1" "$(clip_digest)" "$2"
}

# A clipboard viewer (the tests' eyes, a clipboard format listener, as a clipboard history is)
# from start_clipboard_viewer to stop_clipboard_viewer.
viewer=
start_clipboard_viewer() {
  wl clip-watch >"$work/viewer.txt" &
  viewer=$!
  wait_until 10 grep -q watching "$work/viewer.txt" || fail "the clipboard viewer did not start"
}
stop_clipboard_viewer() {
  wl post-close "clipboard viewer" || fail "no clipboard viewer to close"
  wait "$viewer" || fail "the clipboard viewer failed"
}

# The viewer saw no change of the clipboard, nor did its sequence number move. (Any write of
# ours for a paste comes before the text appears, so a check after the text is complete.)
expect_clipboard_untouched() {  # WHAT
  stop_clipboard_viewer
  expect "$1" "$(tail -n +2 "$work/viewer.txt" | tr -d '\r' | tr '\n' '|')" "sequence +0|"
}

# A key that the hands have just let go of may take a moment to read as released; a key left
# down stays down.
no_key_down() { [ -z "$(wl keys-down)" ]; }
expect_no_key_down() {
  wait_until 5 no_key_down || expect "keys held down" "$(wl keys-down)" ""
}

# --- Scenarios --------------------------------------------------------------------------

declare -a timings=()
scenario() {  # scenario NAME FUNCTION
  local started=$SECONDS
  log "-- $1"
  "$2"
  timings+=("$(printf '%4ds  %s' $((SECONDS - started)) "$1")")
}

startup_and_window() {
  start_wordlark
  help_shown
  wait_until 5 tray_shown || fail "no tray icon"
  for line in 'Create' 'Documents.Add(missing,missing,missing,BOOL:false)' 'WordBasic.FileNew' \
    'Application.Visible=BOOL:false' 'Range.Text=BSTR:""' 'Range.CheckSynonyms'; do
    grep -qxF "$line" "$work/standin.log" || fail "startup did not call $line"
  done

  click_control "Wordlark 1.0" "contact me."
  wait_until 10 test -s "$work/url.txt" || fail "the contact link opened nothing"
  expect "the address the shell opened" "$(cat "$work/url.txt")" "$contact_url"
  help_shown

  click_control "Wordlark 1.0" OK
  help_hidden
  tray_double_click
  help_shown
  keys_to "Wordlark 1.0" Return  # OK, the default button, has the focus
  help_hidden
  running || fail "OK ended the program"
  tray_double_click
  help_shown

  local x y w h
  read -r x y w h < <(geometry "Wordlark 1.0")
  xdotool mousemove $((x + w - 14)) $((y + 11)) click 1  # the close box
  help_hidden
  tray_double_click
  help_shown
  keys_to "Wordlark 1.0" alt+F4
  help_hidden
  running || fail "the close box or Alt+F4 ended the program"
  tray_shown || fail "hiding removed the tray icon"
}

tray_menu_items() {
  tray_menu 3  # Cancel: nothing happens
  running || fail "Cancel ended the program"
  wl clip-set-text "kept"
  tray_menu 0  # Thesaurus: the dialog opens on an empty text
  wl wait-window "Stand-in Thesaurus" 5000 || fail "Thesaurus did not open the dialog"
  keys_to "Stand-in Thesaurus" Escape
  wl wait-gone "Stand-in Thesaurus" 5000 || fail "the thesaurus dialog did not close"
  expect "Range.Text writes after Thesaurus" "$(grep -c '^Range.Text=BSTR:""$' "$work/standin.log")" 2
  expect_clipboard "the clipboard after Thesaurus" "kept"
  tray_menu 1  # Help restores the window
  help_shown
  keys_to "Wordlark 1.0" Return
  help_hidden
}

# A short synonym of the layout's characters is typed: from the menu on, the clipboard is not
# touched. (The selection still comes by Ctrl+C, the clipboard borrowed before the menu.)
gesture_replaces_a_word() {
  start_notepad
  prepare_notepad "The quick brown fox" 4 9 "copied earlier"
  gesture
  start_clipboard_viewer
  choose "$(synonym_menu 3)" 2  # the first synonym
  expect_notepad_text "The fast brown fox"
  expect_clipboard_untouched "the clipboard's changes while the synonym was typed"
  expect_clipboard "the clipboard after the gesture" "copied earlier"
  grep -qxF 'Application.SynonymInfo(BSTR:"quick",missing)' "$work/standin.log" ||
    fail "the lookup did not get the selection"
  grep -qxF 'SynonymInfo.SynonymList(I2:1)' "$work/standin.log" ||
    fail "the first meaning was not asked for as a 16-bit 1"
  expect_no_key_down
}

plain_right_click_reaches_notepad() {
  prepare_notepad "The quick brown fox" 4 9 "copied earlier"
  xdotool mousemove 356 252 click 3
  wl wait-menu 5000 || fail "notepad's own menu did not open on a plain right-click"
  expect "the menu's owner" "$(wl menus)" "$notepad_pid"
  xdotool key Escape
  wl wait-no-menu 5000 || fail "notepad's menu stayed open"
}

cancelled_menu_changes_nothing() {
  prepare_notepad "The quick brown fox" 4 9 "copied earlier"
  gesture
  choose "$(synonym_menu 3)" 7  # &Cancel
  sleep 0.3  # nothing is to happen: give it the time to happen wrongly
  expect "notepad's text" "$(notepad_text)" "The quick brown fox"
  expect_clipboard "the clipboard" "copied earlier"
  expect_no_key_down
}

# Through the copy, and through a paste: a synonym the keyboard layout lacks goes by the
# clipboard.
picture_on_the_clipboard_survives() {
  prepare_notepad "The quick brown fox" 4 9 "-"
  wl clip-set-picture
  local before
  before=$(clip_digest)
  gesture
  choose "$(synonym_menu 3)" 2
  expect_notepad_text "The fast brown fox"
  expect_clip_digest "the clipboard's formats and bytes" "$before"

  prepare_notepad "my cat naps" 3 6 "-"
  wl clip-set-picture
  before=$(clip_digest)
  gesture
  choose "$(synonym_menu 3)" 4  # the third synonym, which no key of the layout makes
  expect_notepad_text $'my \xe7\x8c\xab naps'
  expect_clip_digest "the clipboard's formats and bytes after the paste" "$before"
}

# Our text on the clipboard during a paste (a synonym the layout lacks) carries the marks that
# keep it out of the clipboard history, the cloud clipboard and other programs' monitors; what
# comes back carries none.
paste_marks_its_text() {
  prepare_notepad "my cat naps" 3 6 "copied earlier"
  wl clip-marks 15000 >"$work/marks.txt" &
  local watcher=$!
  wait_until 10 grep -q watching "$work/marks.txt" || fail "the clipboard watcher did not start"
  gesture
  choose "$(synonym_menu 3)" 4  # the third synonym, which no key of the layout makes
  expect_notepad_text $'my \xe7\x8c\xab naps'
  wait "$watcher" || fail "no marked text on the clipboard during the paste"
  expect "the marks of our text" "$(tail -n +2 "$work/marks.txt" | tr -d '\r')" \
    "$(printf '%s\n' 'ExcludeClipboardContentFromMonitorProcessing -' \
      'CanIncludeInClipboardHistory 0' 'CanUploadToCloudClipboard 0')"
  expect_clipboard "the clipboard after the paste" "copied earlier"
  [[ "$(wl clip-digest)" != *CanIncludeInClipboardHistory* ]] || fail "the user's clipboard came back marked"
}

# A program that reads the clipboard a second after Ctrl+V still pastes the synonym (one the
# layout lacks, so it goes by the clipboard), and the user's clipboard comes back once it has
# read it. A clipboard viewer that lists the formats and reads the marks at once is no read.
slow_program_pastes_the_synonym() {
  wl slow-editor cat 1000 "$(winpath "$work/pasted.txt")" &
  local editor=$!
  wl wait-window "slow editor" 10000 || fail "the slow editor did not start"
  xdotool mousemove 600 400 click 1  # makes it active
  wl clip-set-text "copied earlier"
  start_clipboard_viewer
  gesture 600 400
  choose "$(synonym_menu 3)" 4  # the third synonym
  wait_until 5 test -s "$work/pasted.txt" || fail "the slow editor pasted nothing"
  expect "what the slow editor pasted" "$(cat "$work/pasted.txt")" $'\xe7\x8c\xab'
  expect_clipboard "the clipboard after the slow paste" "copied earlier"
  stop_clipboard_viewer
  grep -q 'CanIncludeInClipboardHistory' "$work/viewer.txt" || fail "the viewer never saw our text"
  expect_no_key_down
  wl post-close "slow editor"
  wait "$editor" || fail "the slow editor failed"
}

# A program that copies slowly holds the capture up: the user has let go of Alt before the
# button's release is handled, and the menu still opens, since the release is judged by Alt
# when it happened.
slow_copy_judged_by_alt_at_the_release() {
  wl slow-editor quick 0 "$(winpath "$work/pasted.txt")" 1500 &
  local editor=$!
  wl wait-window "slow editor" 10000 || fail "the slow editor did not start"
  xdotool mousemove 600 400 click 1  # makes it active
  wl clip-set-text "copied earlier"
  xdotool keydown alt mousedown 3 sleep 0.2 mouseup 3 keyup alt
  wl wait-menu 5000 || fail "the synonym menu did not open after a slow copy"
  expect "the only open menu's owner" "$(wl menus)" "$windows_pid"
  choose "$(synonym_menu 3)" 7  # &Cancel
  expect_clipboard "the clipboard after the slow copy" "copied earlier"
  expect_no_key_down
  wl post-close "slow editor"
  wait "$editor" || fail "the slow editor failed"
}

thesaurus_item_pastes_the_dialogs_choice() {
  prepare_notepad "The quick brown fox" 4 9 "copied earlier"
  gesture
  choose "$(synonym_menu 3)" 5  # &Thesaurus...
  wl wait-window "Stand-in Thesaurus" 5000 || fail "&Thesaurus... did not open the dialog"
  grep -qxF 'Range.Text=BSTR:"quick"' "$work/standin.log" || fail "the dialog did not get the selection"
  wl clip-marks 15000 >"$work/marks.txt" &
  local watcher=$!
  wait_until 10 grep -q watching "$work/marks.txt" || fail "the clipboard watcher did not start"
  keys_to "Stand-in Thesaurus" Return  # Replace with the first synonym
  # The document's final paragraph mark stays behind: no line break after the word.
  expect_notepad_text "The fast brown fox"
  wait "$watcher" || fail "the dialog's text did not go by the clipboard"
  expect_clipboard "the clipboard after Replace" "copied earlier"

  prepare_notepad "The quick brown fox" 4 9 "copied earlier"
  gesture
  choose "$(synonym_menu 3)" 5  # &Thesaurus...
  wl wait-window "Stand-in Thesaurus" 5000 || fail "&Thesaurus... did not open the dialog"
  # Closed without a choice: the selection goes back. Cancel is clicked, not Escape pressed:
  # Escape's release reaches X after the dialog is gone, and Wine then may never see it (the
  # keys-held check below once read Escape as held), a Wine effect with no Windows match.
  click_control "Stand-in Thesaurus" Cancel
  expect_notepad_text "The quick brown fox"
  expect_clipboard "the clipboard" "copied earlier"
  expect_no_key_down
}

texts_of_every_kind() {
  prepare_notepad "my cat naps" 3 6 "copied earlier"
  gesture
  choose "$(synonym_menu 3)" 4  # the third synonym, beyond the ANSI code page
  expect_notepad_text $'my \xe7\x8c\xab naps'

  prepare_notepad "fish & chips" 0 12 "copied earlier"
  gesture
  choose "$(synonym_menu 2)" 2  # an ampersand in the selection and in the synonym
  expect_notepad_text "chippy & co"

  prepare_notepad "zero" 0 4 "copied earlier"
  gesture
  choose "$(synonym_menu 2)" 2  # a list from index 0: its element 0 is not shown
  expect_notepad_text "nought"
}

# --- Wordpad's menu bar -------------------------------------------------------------------

readonly wordpad_title="pad.txt - Wine Wordpad"

start_wordpad() {
  printf 'The quick brown fox' >"$work/pad.txt"
  wine 'C:\Program Files\Windows NT\Accessories\wordpad.exe' "$(winpath "$work/pad.txt")" \
    >/dev/null 2>&1 &
  wl wait-window "$wordpad_title" 20000 || fail "wordpad did not start"
  wl move "$wordpad_title" 650 100 600 400  # beside the help window
}

# Its document is its first child window.
wordpad_text_is() { [ "$(wl controls "$wordpad_title" | head -n 1 | cut -d ' ' -f 5- | tr -d '\r')" == "$1" ]; }
expect_wordpad_text() {
  wait_until 5 wordpad_text_is "$1" ||
    fail "wordpad shows '$(wl controls "$wordpad_title" | head -n 1 | cut -d ' ' -f 5-)', expected '$1'"
}

# The pointer over wordpad's text (keys go to the window under it), "quick" selected.
select_quick_in_wordpad() {
  xdotool mousemove 900 400
  xdotool key ctrl+Home ctrl+Right shift+Right shift+Right shift+Right shift+Right shift+Right
}

# After each gesture (Alt let go just before the right button, a chosen synonym, a cancelled
# menu) wordpad's menu bar is not left in menu mode: a typed "h" lands in the document instead
# of opening the Help menu.
wordpad_keeps_the_keyboard() {
  start_wordpad
  xdotool mousemove 900 400 click 1
  wait_until 5 foreground_is "$wordpad_title" || fail "wordpad did not become the active window"
  select_quick_in_wordpad
  xdotool keydown alt mousedown 3 sleep 0.3 keyup alt sleep 0.1 mouseup 3
  sleep 0.5
  expect "menus open after a gesture with Alt let go first" "$(wl menus)" ""
  xdotool key h
  expect_wordpad_text "The h brown fox"

  xdotool key ctrl+a
  xdotool type "The quick brown fox"
  select_quick_in_wordpad
  gesture 900 400
  start_clipboard_viewer
  choose "$(synonym_menu 3)" 2  # the first synonym, typed
  expect_wordpad_text "The fast brown fox"
  expect_clipboard_untouched "the clipboard's changes while the synonym was typed into wordpad"
  xdotool mousemove 900 400 key h
  expect_wordpad_text "The fasth brown fox"

  xdotool key ctrl+a
  xdotool type "The quick brown fox"
  select_quick_in_wordpad
  gesture 900 400
  choose "$(synonym_menu 3)" 7  # &Cancel
  xdotool mousemove 900 400 key h
  expect_wordpad_text "The h brown fox"
  expect "menus open at the end" "$(wl menus)" ""
  expect_no_key_down
  wl post-close "$wordpad_title" || true
  wl wait-window "Wine Wordpad" 5000 && keys_to "Wine Wordpad" n  # "Save changes to 'pad.txt'?": No
  wl wait-gone "$wordpad_title" 10000 || fail "wordpad did not close"
}

exit_from_the_synonym_menu() {
  prepare_notepad "The quick brown fox" 4 9 "copied earlier"
  gesture
  choose "$(synonym_menu 3)" 8  # E&xit Wordlark
  expect_ended_cleanly
  expect_no_key_down
  wl set-text Notepad ""
  wl post-close "doc.txt - Notepad" || true
}

# A second start while the program runs (the sign-in start, then a manual one): it shows the
# running program's help window and ends with 0, without a word processor of its own; one
# started in the tray shows nothing. The running program stays the only one.
second_start() {
  start_wordlark
  help_shown
  keys_to "Wordlark 1.0" Return
  help_hidden
  local status=0
  run_program "$app_path" --tray >>"$work/wordlark.out" 2>&1 || status=$?
  expect "the status of a second start in the tray" "$status" 0
  sleep 1
  wl wait-gone "Wordlark 1.0" 0 || fail "a second start in the tray showed the help window"
  run_program "$app_path" >>"$work/wordlark.out" 2>&1 || status=$?
  expect "the status of a second start" "$status" 0
  help_shown
  running || fail "the running program ended"
  expect "the program that shows the help window" "$(wl pid "Wordlark 1.0")" "$windows_pid"
  expect "word processors created" "$(grep -c '^Create$' "$work/standin.log")" 1
  keys_to "Wordlark 1.0" Escape
  expect_ended_cleanly
}

exit_by_keys() {
  for keys in "Escape" "Tab Return" "alt+x"; do
    start_wordlark
    help_shown
    # shellcheck disable=SC2086
    keys_to "Wordlark 1.0" $keys
    expect_ended_cleanly
  done
}

exit_from_the_tray_menu() {
  start_wordlark
  keys_to "Wordlark 1.0" Return
  help_hidden
  tray_menu 4  # Exit: works with the window hidden
  expect_ended_cleanly
}

end_task() {
  start_wordlark
  wl post-close "Wordlark 1.0" || fail "could not send WM_CLOSE"
  expect_ended_cleanly
}

hook_library_missing() {
  start_wordlark "$work/nohook"
  wl wait-window Error 5000 || fail "no error box without the hook library"
  local text
  text=$(wl window-text Error)
  # A problem of the user's own machine: the library's path as it must be typed, no request
  # to e-mail it.
  [[ "$text" == *"$(winpath "$work/nohook/dsmouse.dll")"* && "$text" != *"Oops"* ]] ||
    fail "the box says: $text"
  keys_to Error Return
  wl wait-gone Error 5000 || fail "the error box stayed"
  help_shown
  wait_until 5 tray_shown || fail "no tray icon without the hook library"
  tray_menu 1
  help_shown
  keys_to "Wordlark 1.0" Escape
  expect_ended_cleanly
}

server_failure_is_reported() {
  WORDLARK_STANDIN_FAIL=Range.CheckSynonyms start_wordlark "$app" no-dialog
  wl wait-window Error 20000 || fail "no error box for the server's failure"
  local text
  text=$(wl window-text Error)
  [[ "$text" == *"STAND-IN FAILURE AT CHECKSYNONYMS"* ]] || fail "the box says: $text"
  keys_to Error Return
  help_shown
  wait_until 5 tray_shown || fail "the tray icon did not follow the dialog's failure"
  keys_to "Wordlark 1.0" Escape
  expect_ended_cleanly
}

# Neither the word processor nor thesaurus data: the program is of no use, and says so.
word_processor_missing() {
  wine_again regsvr32 /u /s "$(winpath "$work/fixtures/standin.dll")"
  start_wordlark "$work/nodata" no-dialog
  wl wait-window Error 20000 || fail "no error box without the word processor"
  local text
  text=$(wl window-text Error)
  [[ "$text" == *"Sorry, but you must have Microsoft Word installed to use Wordlark."* ]] ||
    fail "the box says: $text"
  tray_gone || fail "a tray icon appeared"
  keys_to Error Return
  wait_until 10 ended || fail "the program did not end after the box"
  expect "the help window" "$(wl pid 'Wordlark 1.0' || true)" ""
  wine_again regsvr32 /s "$(winpath "$work/fixtures/standin.dll")"
}

session_end() {
  start_wordlark
  wine wineboot --end-session
  expect_ended_cleanly
}

# --- Installed: the command line, the sign-in start, every DPI, the uninstaller -------------

run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Wordlark'
sign_in_command='"C:\Program Files\Wordlark\wordlark.exe" --tray'

run_value() {  # the sign-in start's value, or nothing
  wine reg query "$run_key" /v Wordlark 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *Wordlark *REG_SZ *//p'
}

silent_install() {
  wine "$installer" /S || fail "the installer failed"
  local f
  for f in wordlark.exe dsmouse.dll licence.txt Uninstall.exe; do
    [ -f "$installed/$f" ] || fail "the installer did not install $f"
  done
  cmp -s "$installed/wordlark.exe" "$build/bin/wordlark.exe" ||
    fail "the installed wordlark.exe is not the one built"
  [ -f "$shortcut" ] || fail "no Start-menu shortcut"
  wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
    fail "the program is not in the system's list of installed programs"
  expect "the sign-in start after installing" "$(run_value)" "$sign_in_command"
  # Off until the scenario of its own: each new session (the end of one, a change of DPI) would
  # start one more program.
  run_program "$installed_path" --autostart off >/dev/null || fail "--autostart off failed"
  expect "the installer's sign-in start after --autostart off" "$(run_value)" ""
}

# Each answer on the output, or in a box when the program is started without a console; a
# command line refused ends with 2 and changes nothing.
command_line() {
  local out status
  out=$(run_program "$app_path" --version | tr -d '\r') || fail "--version did not end with 0"
  expect "--version" "$out" "Wordlark 1.0"
  out=$(run_program "$app_path" --help | tr -d '\r') || fail "--help did not end with 0"
  expect "--help's first line" "$(head -n 1 <<<"$out")" "Usage: wordlark [OPTION]"
  status=0
  out=$(run_program "$app_path" --no-such-option 2>&1) || status=$?
  expect "the status of an unknown option" "$status" 2
  [[ "$out" == *"unknown option '--no-such-option'"* ]] || fail "an unknown option says: $out"

  wl run-alone "$(winpath "$app/wordlark.exe")" --version >"$work/alone.out" &
  local runner=$!
  wl wait-window Wordlark 10000 || fail "--version without a console showed no box"
  expect "the box" "$(wl window-text Wordlark | tr -d '\r' | grep -v '^OK$' | grep .)" "Wordlark 1.0"
  keys_to Wordlark Return
  wait "$runner"
  expect "the status after the box" "$(tr -d '\r' <"$work/alone.out")" 0
  tray_gone || fail "an answer started the program"
}

# --autostart on writes the value that the installer writes (that the program is installed
# where it runs from is the installer's part); then a new session (Wine's start of one runs the
# Run entries, as signing in does) starts the program in the tray only. --autostart off and on
# again, and the value stays for the uninstaller to remove.
sign_in_start() {
  local command="\"$app_path\" --tray"
  run_program "$app_path" --autostart on >/dev/null || fail "--autostart on failed"
  expect "the sign-in start after --autostart on" "$(run_value)" "$command"
  wineserver -k 2>/dev/null || true  # the session ends
  wineserver -w
  start_server
  : >"$work/standin.log"
  wordlark_pid=
  wine wineboot >/dev/null 2>&1  # the user signs in
  wait_until 20 tray_shown || fail "the sign-in start showed no tray icon"
  windows_pid=$(wl pid "Wordlark 1.0") || fail "the sign-in start did not start the program"
  sleep 1  # nothing more is to come: give it the time to come wrongly
  wl wait-gone "Wordlark 1.0" 0 || fail "the sign-in start showed the help window"
  ! grep -qx 'Range.CheckSynonyms' "$work/standin.log" || fail "the sign-in start opened the dialog"
  tray_menu 4  # E&xit Wordlark
  expect_ended_cleanly

  run_program "$app_path" --autostart off >/dev/null || fail "--autostart off failed"
  expect "the sign-in start after --autostart off" "$(run_value)" ""
  run_program "$app_path" --autostart on >/dev/null || fail "--autostart on failed"
  expect "the sign-in start after --autostart on again" "$(run_value)" "$command"
}

set_dpi() {  # the session's DPI, as the display settings set it; the desktop starts anew
  reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f
  wineserver -k 2>/dev/null || true
  wineserver -w
  start_server
}

# The help window laid out at the DPI (the layout probe's checks, and the program's controls
# where the probe put them), the tray icon, and the synonym menu over notepad.
at_dpi() {  # DPI
  local dpi=$1 probe
  set_dpi "$dpi"
  probe=$(wine "$work/fixtures/layout_probe.exe" | tr -d '\r') ||
    fail "the help window at $dpi DPI: $(grep FAULT <<<"$probe")"
  expect "the probe's DPI" "$(head -n 1 <<<"$probe")" "dpi $dpi"

  start_wordlark
  help_shown
  wait_until 5 tray_shown || fail "no tray icon at $dpi DPI"
  expect "the help window's controls at $dpi DPI" "$(wl controls "Wordlark 1.0" | tr -d '\r')" \
    "$(grep -E '^-?[0-9]+ -?[0-9]+ ' <<<"$probe")"
  keep_screenshot "help-window-$dpi" "Wordlark 1.0" || fail "no picture of the help window"

  start_notepad
  wl move "doc.txt - Notepad" 1100 200 600 400  # beside the help window, which stays in sight
  prepare_notepad "The quick brown fox" 4 9 "copied earlier" 1500 500
  gesture 1400 420
  local x y w h
  wait_until 5 menu_mapped || fail "no synonym menu window at $dpi DPI"
  eval "$(xdotool getwindowgeometry --shell "$(menu_window)")"
  log "   the synonym menu at $dpi DPI: ${WIDTH}x${HEIGHT} pixels"
  # Windows scales menus (Wine keeps some margins: 1.8 times as high at 200 %).
  [ "$dpi" != 96 ] || menu_height_at_96=$HEIGHT
  ((HEIGHT * 96 * 100 >= menu_height_at_96 * dpi * 85)) ||
    fail "the synonym menu is ${HEIGHT} pixels high at $dpi DPI, ${menu_height_at_96} at 96"
  keep_screenshot "screen-$dpi"
  xdotool mousemove 1900 1190 click 1  # away from the menu: it closes, nothing chosen
  wl wait-no-menu 5000 || fail "the menu stayed open"
  expect "notepad's text" "$(notepad_text)" "The quick brown fox"
  keys_to "Wordlark 1.0" Escape
  expect_ended_cleanly
  wl post-close "doc.txt - Notepad" || true
  wl wait-gone "doc.txt - Notepad" 10000 || fail "notepad did not close"
}

every_dpi() {
  local dpi menu_height_at_96=0
  for dpi in 96 120 144 192; do at_dpi "$dpi"; done
  # The window moved between monitors of these DPIs, in one process.
  wine "$work/fixtures/layout_probe.exe" 120 144 192 96 >"$work/probe.out" ||
    fail "the help window moved between DPIs: $(grep FAULT "$work/probe.out")"
}

# --- Without the word processor: the embedded thesaurus -----------------------------------

# A fresh prefix in which no automation server is registered; the program with the English
# data beside it, as the package installs it.
embedded_prefix() {
  wineserver -k 2>/dev/null || true
  wineserver -w
  cp -r "$app" "$work/embedded"
  export WINEPREFIX=$work/prefix-embedded
  new_prefix
  thesaurus_title=Thesaurus
  [ -f "$work/embedded/thesaurus/th_en_US_v2.dat" ] || fail "no thesaurus data beside the program"
}

# The unit tests of the thesaurus's file reading that both systems share, here on Windows'
# reader: mapped and positioned reads, refusals naming the file, identities, damaged files.
windows_file_reader() {
  wine "$work/fixtures/thesaurus_tests.exe" >"$work/thesaurus_tests.out" 2>&1 ||
    fail "the unit tests of the Windows file reader: $(tr -d '\r' <"$work/thesaurus_tests.out" |
      grep -E 'FAILED|Failure|Expected|Which is' | head -n 12)"
  log "   $(tr -d '\r' <"$work/thesaurus_tests.out" | grep -E '^\[  PASSED  \]')"
}

# The end without a word processor: the process ends and its tray icon goes.
expect_ended() {
  wait_until 10 ended || fail "the program did not end"
  wait "$wordlark_pid" 2>/dev/null || true
  wait_until 5 tray_gone || fail "the tray icon stayed after the end"
}

# The lists of the thesaurus dialog: 0 the meanings, 1 the synonyms.
dialog_list() { wl list Thesaurus "$1" | tr -d '\r'; }

# The program starts with no word processor message: the help window, the tray icon and the
# thesaurus dialog; the gesture on a word offers its first meaning's synonyms from the data,
# and an inflected word's synonyms in its own form; choosing one replaces the word.
embedded_gesture() {
  start_wordlark "$work/embedded"
  help_shown
  wait_until 5 tray_shown || fail "no tray icon"
  wl wait-gone Error 0 || fail "an error box: $(wl window-text Error)"
  start_notepad
  prepare_notepad "I am happy today" 5 10 "copied earlier"
  gesture
  choose "$(synonym_menu 17)" 3  # blessed, then blissful: the data's first meaning of "happy"
  expect_notepad_text "I am blissful today"
  expect_clipboard "the clipboard after the paste" "copied earlier"

  prepare_notepad "I am happier today" 5 12 "copied earlier"
  gesture
  choose "$(synonym_menu 17)" 13  # the 12th synonym: "glad" in the selection's form
  expect_notepad_text "I am gladder today"
  expect_no_key_down
}

embedded_picture_survives() {
  prepare_notepad "I am happy today" 5 10 "-"
  wl clip-set-picture
  local before
  before=$(wl clip-digest | sort)
  gesture
  choose "$(synonym_menu 17)" 2
  expect_notepad_text "I am blessed today"
  expect "the clipboard's formats and bytes" "$(wl clip-digest | sort)" "$before"
}

# "&Thesaurus..." opens the Win32 dialog on the selection; a synonym chosen with the keys and
# Replace paste it over the selection, in the program the user was in. Closed without a choice,
# the selection goes back.
embedded_dialog() {
  prepare_notepad "I am happy today" 5 10 "copied earlier"
  gesture
  choose "$(synonym_menu 17)" 19  # &Thesaurus...
  wl wait-window Thesaurus 5000 || fail "&Thesaurus... did not open the dialog"
  expect "the dialog's texts" "$(wl window-text Thesaurus | tr -d '\r' | head -n 2 | tr '\n' '|')" \
    "Looked up:|happy|"
  expect "the first meaning, chosen" "$(dialog_list 0 | head -n 1)" "* blessed (adj)"
  expect "its synonyms" "$(dialog_list 1 | head -n 3 | tr '\n' '|')" "* blessed|blissful|bright|"
  keys_to Thesaurus alt+s Down Down  # the synonyms by their access key, then the third
  wait_until 5 bash -c '[ "$(wine "$0" window-text Thesaurus | tr -d "\r" | sed -n 4p)" == bright ]' \
    "$work/fixtures/wltest.exe" || fail "Replace with did not follow the synonym chosen"
  xdotool key Return  # Replace, the default button
  wl wait-gone Thesaurus 5000 || fail "Replace did not close the dialog"
  expect_notepad_text "I am bright today"
  expect_clipboard "the clipboard after Replace" "copied earlier"

  prepare_notepad "I am happy today" 5 10 "copied earlier"
  gesture
  choose "$(synonym_menu 17)" 19
  wl wait-window Thesaurus 5000 || fail "&Thesaurus... did not open the dialog"
  # Cancel clicked, as with the stand-in's dialog: a lost Escape release would read as held.
  # Escape closing the dialog is checked from the tray below.
  click_control Thesaurus Cancel
  wl wait-gone Thesaurus 5000 || fail "Cancel did not close the dialog"
  expect_notepad_text "I am happy today"
  expect_no_key_down
}

# The dialog from the tray menu: an inflected word typed by hand finds its base form's
# meanings too ("running": its own 12 and those of the verb "run"), Look Up by its access key.
embedded_dialog_looks_up() {
  wl clip-set-text "kept"
  tray_menu 0
  wl wait-window Thesaurus 5000 || fail "the tray's Thesaurus did not open the dialog"
  keys_to Thesaurus alt+w r u n n i n g alt+l
  wait_until 5 bash -c '[ "$(wine "$0" list Thesaurus 0 | wc -l)" -gt 12 ]' \
    "$work/fixtures/wltest.exe" || fail "running has $(dialog_list 0 | wc -l) meanings"
  expect "the meanings of running" "$(dialog_list 0 | wc -l)" 52
  dialog_list 0 | grep -q ' (verb)$' || fail "no verb among the meanings of running"
  expect "the dialog's caption" "$(wl window-text Thesaurus | tr -d '\r' | head -n 1)" "Looked up:"
  keys_to Thesaurus alt+w x y z z y alt+l  # the field's text selected, then replaced
  wait_until 5 bash -c '[ "$(wine "$0" window-text Thesaurus | tr -d "\r" | head -n 1)" == "Not found:" ]' \
    "$work/fixtures/wltest.exe" || fail "an unknown word did not read as not found"
  keys_to Thesaurus Escape
  wl wait-gone Thesaurus 5000 || fail "the dialog did not close"
  expect_clipboard "the clipboard after the tray's Thesaurus" "kept"
  keys_to "Wordlark 1.0" Escape
  expect_ended
  wl set-text Notepad ""
  wl post-close "doc.txt - Notepad" || true
}

# Without data beside the program, LibreOffice's dictionaries serve: its installation as the
# registry names it, with the English thesaurus and dictionary in share\extensions\dict-en.
office_dictionaries() {
  mkdir -p "$work/office/program" "$work/office/share/extensions/dict-en"
  cp "$work/embedded/thesaurus/"* "$work/office/share/extensions/dict-en/"
  reg add 'HKLM\SOFTWARE\LibreOffice\UNO\InstallPath' /ve /t REG_SZ /f \
    /d "$(winpath "$work/office/program")"
  start_wordlark "$work/nodata"  # the thesaurus dialog at startup: a thesaurus was found
  wl wait-gone Error 0 || fail "an error box: $(wl window-text Error)"
  tray_menu 0
  wl wait-window Thesaurus 5000 || fail "the tray's Thesaurus did not open the dialog"
  keys_to Thesaurus alt+w h a p p y alt+l
  wait_until 5 bash -c '[ "$(wine "$0" list Thesaurus 0 | head -n 1 | tr -d "\r")" == "* blessed (adj)" ]' \
    "$work/fixtures/wltest.exe" || fail "happy shows $(dialog_list 0 | head -n 1)"
  keys_to Thesaurus Escape
  wl wait-gone Thesaurus 5000 || fail "the dialog did not close"
  keys_to "Wordlark 1.0" Escape
  expect_ended
  reg delete 'HKLM\SOFTWARE\LibreOffice' /f
}

uninstall() {
  expect "the sign-in start before uninstalling" "$(run_value)" "$sign_in_command"
  wine "$installed/Uninstall.exe" /S || fail "the uninstaller failed"
  # It goes on from a copy of itself in the temporary folder.
  wait_until 20 test ! -e "$installed" || fail "the uninstaller left $(ls "$installed")"
  [ ! -e "$shortcut" ] || fail "the Start-menu shortcut stayed"
  expect "the sign-in start after uninstalling" "$(run_value)" ""
  ! wine reg query "$uninstall_key" >/dev/null 2>&1 ||
    fail "the program stayed in the system's list of installed programs"
}

# --- Setting up -------------------------------------------------------------------------

for f in bin/wordlark.exe bin/dsmouse.dll bin/thesaurus/th_en_US_v2.dat fixtures/standin.dll \
  fixtures/wltest.exe fixtures/layout_probe.exe fixtures/thesaurus_tests.exe; do
  [ -f "$build/$f" ] || { log "missing $build/$f: build the win64 preset first"; exit 1; }
done
[ -z "$installer" ] || [ -f "$installer" ] || { log "no installer $installer"; exit 1; }
rm -rf "$artifacts"
mkdir -p "$work/app" "$work/nohook" "$work/nodata" "$work/fixtures"
cp "$build/bin/wordlark.exe" "$build/bin/dsmouse.dll" "$work/app/"
cp -r "$build/bin/thesaurus" "$work/app/"
cp "$build/bin/wordlark.exe" "$work/nohook/"
cp "$build/bin/wordlark.exe" "$build/bin/dsmouse.dll" "$work/nodata/"
cp "$build/fixtures/standin.dll" "$build/fixtures/wltest.exe" "$build/fixtures/layout_probe.exe" \
  "$build/fixtures/thesaurus_tests.exe" "$work/fixtures/"
app=$work/app  # the program the scenarios start; the installed one after an install
app_path=$(winpath "$app/wordlark.exe")  # as the program finds its own path

# Room for the help window at 200 %.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_until 10 test -s "$work/display" || { log "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
xset r off  # a key held across a wait must not repeat
# No menu entries for the installer's shortcut on this machine's desktop (winemenubuilder).
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WORDLARK_STANDIN_LOG
WORDLARK_STANDIN_LOG=$(winpath "$work/standin.log")
unset WINEARCH

new_prefix() {
  wine wineboot -i >/dev/null 2>&1
  wineserver -w
  start_server
  # Without a window manager Wine draws the frames itself, so the close box can be clicked.
  reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f
  reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
}

prefix_started=$SECONDS
new_prefix
wine_again regsvr32 /s "$(winpath "$work/fixtures/standin.dll")" || { log "regsvr32 failed"; exit 1; }
# The browser: the shell opens http addresses with the tests' helper, which writes them down.
reg add 'HKCR\http\shell\open\command' /ve /t REG_SZ /f /d \
  "\"$(winpath "$work/fixtures/wltest.exe")\" record-url \"$(winpath "$work/url.txt")\" \"%1\""
contact_url=$(sed -n 's/^WORDLARK_CONTACT_URL:STRING=//p' "$build/CMakeCache.txt")
installed="$WINEPREFIX/drive_c/Program Files/Wordlark"
installed_path='C:\Program Files\Wordlark\wordlark.exe'  # as the installed program finds itself
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Wordlark.lnk"
prefix_seconds=$((SECONDS - prefix_started))
log "Wine prefix ready in ${prefix_seconds}s"

if [ -n "$installer" ]; then
  scenario "silent install: files, shortcut, uninstall entry, sign-in start" silent_install
  app=$installed
  app_path=$installed_path
fi

scenario "startup, contact link, OK, Enter, close box, Alt+F4, tray double-click" startup_and_window
scenario "tray menu: Cancel, Thesaurus, Help" tray_menu_items
scenario "gesture in notepad replaces the word" gesture_replaces_a_word
scenario "plain right-click opens notepad's own menu" plain_right_click_reaches_notepad
scenario "cancelled menu leaves text and clipboard" cancelled_menu_changes_nothing
scenario "a picture on the clipboard survives" picture_on_the_clipboard_survives
scenario "our text on the clipboard is marked for the clipboard history" paste_marks_its_text
scenario "a program that reads the clipboard a second late pastes the synonym" \
  slow_program_pastes_the_synonym
scenario "a slow copy: the release judged by Alt when it happened" \
  slow_copy_judged_by_alt_at_the_release
scenario "&Thesaurus... pastes the dialog's choice" thesaurus_item_pastes_the_dialogs_choice
scenario "Unicode, ampersands, a list from 0" texts_of_every_kind
scenario "wordpad keeps the keyboard after every kind of gesture" wordpad_keeps_the_keyboard
scenario "E&xit Wordlark in the synonym menu" exit_from_the_synonym_menu
scenario "Escape, Tab+Enter, Alt+X end the program" exit_by_keys
scenario "E&xit Wordlark in the tray menu" exit_from_the_tray_menu
scenario "end task (a bare WM_CLOSE)" end_task
scenario "a second start shows the running help window and ends" second_start
scenario "hook library missing" hook_library_missing
scenario "the server's failure description" server_failure_is_reported
scenario "word processor missing" word_processor_missing
scenario "session end" session_end
scenario "command line: --version, --help, an unknown option, a box without console" command_line
scenario "sign-in start: --autostart on, a new session starts it in the tray; off and on" \
  sign_in_start
scenario "help window, tray icon and synonym menu at 96, 120, 144 and 192 DPI" every_dpi
scenario "no automation server: a fresh prefix, the program with its data" embedded_prefix
scenario "Windows' file reader of the thesaurus: the unit tests both systems share" \
  windows_file_reader
scenario "embedded thesaurus: no message, the gesture replaces a word and an inflected one" \
  embedded_gesture
scenario "embedded thesaurus: a picture on the clipboard survives" embedded_picture_survives
scenario "embedded thesaurus: &Thesaurus... opens its dialog; Replace pastes, Cancel keeps" \
  embedded_dialog
scenario "embedded thesaurus: the tray's dialog looks up running, and an unknown word" \
  embedded_dialog_looks_up
scenario "embedded thesaurus: LibreOffice's dictionaries when none are beside the program" \
  office_dictionaries
if [ -n "$installer" ]; then
  wineserver -k 2>/dev/null || true
  wineserver -w
  export WINEPREFIX=$work/prefix  # where the program was installed
  start_server
  scenario "silent uninstall removes files, shortcut, entry and sign-in start" uninstall
fi

if grep -qi -e 'unhandled' -e 'backtrace' "$work/wordlark.out"; then
  fail "the program crashed: $(grep -i -m 3 -e unhandled -e backtrace "$work/wordlark.out")"
fi
log "Times:"
printf '%s\n' "${timings[@]}"
log "$(printf '%4ds  %s' "$prefix_seconds" "fresh Wine prefix")"
log "$(printf '%4ds  %s' $((SECONDS - run_started)) "whole run")"
log "PASS: every Wine scenario"
