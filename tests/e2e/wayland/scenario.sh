#!/usr/bin/env bash
# One end-to-end scenario of wordlark under a private headless sway: the gesture bound as the
# program prints it, a native Wayland editor (mousepad, GTK 3, or a Qt 6 one), and a virtual
# pointer and keyboard as the user's hands.
# Usage: scenario.sh PROGRAM TOOLS_DIR NAME
#   PROGRAM    the wordlark under test
#   TOOLS_DIR  the folder of e2e_hands and e2e_qt_editor
#   SCREENSHOT_DIR (environment, optional): where the screenshots go
# NAME is EDITOR_what (mousepad_gesture_replaces_word, qt_gesture_replaces_word, ...), or a
# scenario without an editor.
set -euo pipefail
WORDLARK=$(realpath -s "$1")
TOOLS=$(realpath "$2")
NAME=$3
EDITOR=${NAME%%_*}
HERE=$(dirname "$(realpath "$0")")
source "$HERE/lib.sh"

# Alt and the right button on the selected word: our menu at the pointer, the editor's own
# shut; the first synonym chosen by keys goes into the text.
gesture_replaces_word() {
  desktop_with_word_selected 'The quick brown fox'
  gesture_on_word
  screenshot "$NAME-menu.png" 0 0 400 260
  menu_at_pointer
  choose_first_synonym
  area_plain "$WORD_X" "$WORD_Y" || fail "the editor's own menu opened"
  saved_file_is "$WORK/doc.txt" "The fast brown fox"
}

# The menu's top left corner is where the pointer is.
menu_at_pointer() {
  local id x y
  id=$(xdotool search --onlyvisible --classname '^wordlark$' | head -1)
  read -r x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')
  [ $((x - WORD_X)) -ge -2 ] && [ $((x - WORD_X)) -le 2 ] && [ $((y - WORD_Y)) -ge -2 ] &&
    [ $((y - WORD_Y)) -le 2 ] || fail "the menu opened at $x,$y, not at the pointer ($WORD_X,$WORD_Y)"
}

# A picture on the clipboard (from another program) survives a replacement, byte for byte.
image_on_clipboard_survives_gesture() {
  desktop_with_word_selected 'The quick brown fox'
  grim -g "0,0 64x48" "$WORK/picture.png"
  wl-copy --type image/png <"$WORK/picture.png"
  wait_until 5 sh -c "wl-paste --list-types | grep -qx image/png" || fail "wl-copy did not take the clipboard"
  gesture_on_word
  choose_first_synonym
  saved_file_is "$WORK/doc.txt" "The fast brown fox"
  wait_until 5 picture_back_on_clipboard || fail "the image on the clipboard changed"
}

picture_back_on_clipboard() {
  wl-paste --no-newline --type image/png >"$WORK/after.png" 2>/dev/null &&
    cmp -s "$WORK/picture.png" "$WORK/after.png"
}

# A right-click without Alt is the editor's: its own menu opens, ours does not.
plain_right_click_opens_editors_menu() {
  desktop_with_word_selected 'The quick brown fox'
  right_click "$WORD_X" "$WORD_Y"
  wait_until 5 editor_menu_open "$WORD_X" "$WORD_Y" || fail "the editor's own menu did not open"
  sleep 0.3
  our_menu_open && fail "our menu opened on a plain right-click"
  hands key Escape
  wait_until 5 area_plain "$WORD_X" "$WORD_Y" || fail "the editor's menu stayed open"
}

# After a replacement the user's keys reach the editor as typed: no modifier of ours is left
# held, nothing is typed twice or lost.
typing_after_gesture_reaches_editor() {
  desktop_with_word_selected 'The quick brown fox'
  gesture_on_word
  choose_first_synonym
  wait_until 5 editor_changed || fail "the synonym did not reach the editor"
  hands type "er"
  hands key End
  hands type " jumps"
  saved_file_is "$WORK/doc.txt" "The faster brown fox jumps"
}

# The binding runs `wordlark --gesture` while no Wordlark runs: the user is told, status 1.
gesture_without_running_program_is_told() {
  start_sway
  local status=0
  as_user "$WORDLARK" --gesture >"$WORK/out.log" 2>&1 || status=$?
  [ $status -eq 1 ] || fail "--gesture without a running program ended with $status"
  grep -qx "wordlark: Wordlark is not running: start it first" "$WORK/out.log" ||
    fail "--gesture said: $(cat "$WORK/out.log")"
}

case $NAME in
  mousepad_* | qt_*) "${NAME#*_}" ;;
  gesture_without_running_program_is_told) "$NAME" ;;
  *) echo "unknown scenario $NAME" >&2; exit 2 ;;
esac
echo "PASS: $NAME"
