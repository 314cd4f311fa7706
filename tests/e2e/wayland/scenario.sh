#!/usr/bin/env bash
# One end-to-end scenario of wordlark under a private headless sway: the gesture bound as the
# program prints it, a native Wayland editor (mousepad, GTK 3, or a Qt 6 one), and a virtual
# pointer and keyboard as the user's hands.
# Usage: scenario.sh PROGRAM TOOLS_DIR NAME
#   PROGRAM    the wordlark under test
#   TOOLS_DIR  the folder of e2e_hands and e2e_qt_editor
#   SCREENSHOT_DIR (environment, optional): where the screenshots go
#   WORDLARK_DEBUG=1 (optional): the program's Wayland requests and events in its log
#   KEEP_WORK=1 (optional): the scenario's folder (logs, files) is kept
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

# A program that started before the seat had a pointer (a mouse plugged in later) opens its
# menu at the pointer, not in the middle of the screen.
menu_at_pointer_plugged_in_after_start() {
  HANDS_POINTER=later start_sway
  start_wordlark
  hands pointer
  printf '%s\n' 'The quick brown fox' >"$WORK/doc.txt"
  chown $USER_ID "$WORK/doc.txt"
  start_editor "$WORK/doc.txt"
  select_word
  gesture_on_word
  menu_at_pointer
  choose_first_synonym
  saved_file_is "$WORK/doc.txt" "The fast brown fox"
}

# Firefox's text box, twenty gestures in a row on the same word: "cafe" becomes "café" by the
# clipboard (the layout has no "é"; Firefox reads the clipboard late), "café" becomes "cafe"
# typed. Each lands, and the picture on the clipboard is back after each.
firefox_replaces_word_in_twenty_gestures() {
  WORDLARK_DEBUG=${WORDLARK_DEBUG:-1} # a failure here has been rare: its trace is kept
  start_sway
  start_wordlark
  cat >"$WORK/page.html" <<'PAGE'
<!doctype html><meta charset="utf-8"><title>-</title>
<body style="margin:0"><textarea id="text" autofocus spellcheck="false"
 style="font:40px monospace;border:0;padding:0;margin:0;width:100vw;height:100vh">The cafe brown fox</textarea>
<script>
  const text = document.getElementById("text");
  const show = () => { document.title = "[" + text.value + "]"; };
  text.addEventListener("input", show);
  show();
</script>
PAGE
  chmod a+r "$WORK/page.html"
  start_firefox "$WORK/page.html"
  WORD_X=150 WORD_Y=22
  grim -g "0,0 64x48" "$WORK/picture.png"
  wl-copy --type image/png <"$WORK/picture.png"
  wait_until 5 sh -c "wl-paste --list-types | grep -qx image/png" || fail "wl-copy did not take the clipboard"
  local i word=cafe synonym=café
  for ((i = 1; i <= 20; i++)); do
    select_word_in_firefox "$word"
    gesture_on_word
    choose_first_synonym
    wait_until 5 firefox_shows "The $synonym brown fox" ||
      fail "gesture $i of 20: Firefox shows '$(firefox_text)', not 'The $synonym brown fox'"
    wait_until 5 picture_back_on_clipboard || fail "gesture $i of 20: the picture on the clipboard changed"
    read -r word synonym <<<"$synonym $word"
  done
  echo "replaced in 20 of 20 gestures, the picture back after each"
}

# The text in Firefox's box, which its page shows in the window's title.
firefox_text() { focused_window | cut -f2 | sed -n 's/^\[\(.*\)\].*/\1/p'; }
firefox_shows() { [ "$(firefox_text)" = "$1" ]; }

select_word_in_firefox() {
  local attempt
  for attempt in 1 2 3; do
    sleep 0.6 # more than the double-click time: never a triple click
    double_click "$WORD_X" "$WORD_Y"
    wait_until 2 primary_is "$1" && return 0
  done
  fail "the double-click did not select '$1' in Firefox"
}

# A word selected in foot, which runs a command: the gesture's synonym goes onto the clipboard;
# the command goes on (no Ctrl+C) and no key reaches the terminal (its screen stays as it was).
foot_command_goes_on() {
  start_sway
  start_wordlark
  start_as_user "$WORK/editor.log" foot --font=monospace:size=20 \
    sh -c "echo \$\$ >'$WORK/home/command.pid'; echo The quick brown fox; exec sleep 300"
  wait_until 10 sh -c "swaymsg -t get_tree | jq -e '.. | select(.focused? == true and .app_id? == \"foot\")'" ||
    fail "foot did not start"
  wait_until 5 test -s "$WORK/home/command.pid" || fail "foot did not run its command"
  local command
  command=$(cat "$WORK/home/command.pid")
  WORD_X=105 WORD_Y=48
  sleep 0.5 # the first frame
  select_word
  # The lines below the text, where anything typed would show.
  grim -g "0,66 1280x200" "$WORK/below-before.png"
  gesture_on_word
  choose_first_synonym
  wait_until 5 clipboard_is fast || fail "the clipboard holds '$(wl-paste --no-newline 2>/dev/null)', not the synonym"
  kill -0 "$command" 2>/dev/null || fail "the command in foot was interrupted"
  wait_until 5 terminal_unchanged || fail "something reached the terminal"
  sleep 0.5
  kill -0 "$command" 2>/dev/null || fail "the command in foot ended"
  terminal_unchanged || fail "something reached the terminal"
}
clipboard_is() { [ "$(timeout 2 wl-paste --no-newline 2>/dev/null)" = "$1" ]; }
terminal_unchanged() {
  grim -g "0,66 1280x200" "$WORK/below-after.png" && cmp -s "$WORK/below-before.png" "$WORK/below-after.png"
}

# A word selected in another window is not the focused program's: the Qt editor's "cafe" was
# selected before mousepad's "quick"; back in the Qt editor (the focus moved by keys, its
# selection still shown) the gesture replaces "cafe", which it copies, not the other window's
# word. (mousepad, unlike Qt, drops its selection when another program takes the primary one.)
selection_of_another_window_is_not_taken() {
  start_sway
  start_wordlark
  printf '%s\n' 'The cafe brown fox' >"$WORK/a.txt"
  printf '%s\n' 'The quick brown fox' >"$WORK/b.txt"
  chown $USER_ID "$WORK/a.txt" "$WORK/b.txt"
  EDITOR=qt start_editor "$WORK/a.txt"
  local qt_title=$EDITOR_TITLE
  EDITOR=mousepad start_editor "$WORK/b.txt" # beside it: each has half the screen
  select_at 52 37 cafe
  select_at $((640 + 60)) 63 quick
  swaymsg focus left >/dev/null
  wait_until 5 sh -c "swaymsg -t get_tree | jq -e '.. | select(.focused? == true and .name? == \"$qt_title\")'" ||
    fail "the Qt editor did not get the focus back"
  WORD_X=52 WORD_Y=37
  gesture_on_word
  choose_first_synonym
  saved_file_is "$WORK/a.txt" "The café brown fox"
}

# select_at X Y WORD: a double-click there, until the primary selection holds the word.
select_at() {
  local attempt
  for attempt in 1 2 3; do
    sleep 0.6 # more than the double-click time: never a triple click
    double_click "$1" "$2"
    wait_until 2 primary_is "$3" && return 0
  done
  fail "the double-click at $1,$2 did not select '$3'"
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
  gesture_without_running_program_is_told | firefox_* | foot_* | selection_of_*) "$NAME" ;;
  *) echo "unknown scenario $NAME" >&2; exit 2 ;;
esac
echo "PASS: $NAME"
