#!/usr/bin/env bash
# One end-to-end scenario of wordlark on a private X server: a tray host (trayer), a foreign
# editor (mousepad) and xdotool as the user's hands.
# Usage: scenario.sh PROGRAM TOOLS_DIR NAME
#   PROGRAM    the wordlark under test (libdsmouse.so beside it)
#   TOOLS_DIR  the folder of e2e_xtool and e2e_screenshot
#   SCREENSHOT_DIR (environment, optional): where the screenshots go
set -euo pipefail
WORDLARK=$(realpath "$1")
TOOLS=$(realpath "$2")
NAME=$3
HERE=$(dirname "$(realpath "$0")")
source "$HERE/lib.sh"

# --- The help window and the tray -----------------------------------------------------------

scenario_startup() {
  start_x
  start_tray
  start_wordlark_ready
  [ "$(xdotool getwindowname "$(tray_icon)")" = "Wordlark 1.0" ] || fail "the tray icon's tip"
  screenshot_around help-window.png "$(help_window)"
  [ -z "$(wordlark_popups)" ] || fail "a box or menu appeared at startup"
}

scenario_ok_hides_and_double_click_restores() {
  start_x
  start_tray
  start_wordlark_ready
  xdotool windowfocus --sync "$(help_window)"
  xdotool key Return # the focus starts on OK
  wait_until 5 help_window_hidden || fail "OK did not hide the help window"
  tray_icon_docked || fail "the tray icon went away with the window"
  double_click_tray_icon
  wait_until 5 help_window_shown || fail "a double-click on the tray icon did not restore it"
  wordlark_running || fail "the program ended"
}

scenario_close_box_hides() {
  start_x
  start_tray
  start_wordlark_ready
  "$TOOLS/e2e_xtool" close "$(help_window)"
  wait_until 5 help_window_hidden || fail "the close box did not hide the help window"
  sleep 0.3
  wordlark_running || fail "the close box ended the program"
  tray_icon_docked || fail "the close box removed the tray icon"
}

scenario_escape_exits() {
  start_x
  start_tray
  start_wordlark_ready
  xdotool windowfocus --sync "$(help_window)"
  xdotool key Escape
  wait_until 5 wordlark_ended || fail "Escape did not end the program"
  no_tray_icon || fail "the tray icon stayed"
}

scenario_tray_menu_help_and_exit() {
  start_x
  start_tray
  start_wordlark_ready
  xdotool windowfocus --sync "$(help_window)"
  xdotool key Return
  wait_until 5 help_window_hidden || fail "OK did not hide the help window"
  right_click_tray_icon
  wait_until 5 popup_open || fail "no tray menu after a right-click on the icon"
  screenshot_around tray-menu.png $(wordlark_popups) "$(tray_icon)"
  xdotool key h
  wait_until 5 help_window_shown || fail "the tray menu's Help did not restore the window"
  right_click_tray_icon
  wait_until 5 popup_open || fail "no tray menu the second time"
  xdotool key x
  wait_until 5 wordlark_ended || fail "the tray menu's Exit did not end the program"
  no_tray_icon || fail "the tray icon stayed after Exit"
}

scenario_sigterm_ends() {
  start_x
  start_tray
  start_wordlark_ready
  kill -TERM "$WORDLARK_PID"
  wait_until 5 wordlark_ended || fail "SIGTERM did not end the program"
  wait "$WORDLARK_PID" && status=0 || status=$?
  [ "$status" -eq 0 ] || fail "ended with status $status, not by its own unload"
  no_tray_icon || fail "the tray icon stayed after SIGTERM"
}

scenario_hook_library_missing() {
  start_x
  start_tray
  mkdir -p "$WORK/alone"
  cp "$WORDLARK" "$WORK/alone/wordlark"
  start_wordlark "$WORK/alone/wordlark"
  wait_until 10 message_box Error || fail "no error box for the missing hook library"
  screenshot_around hook-missing.png "$(message_box Error | head -1)"
  help_window_shown || fail "no help window behind the box"
  tray_icon_docked || fail "no tray icon"
  xdotool windowfocus --sync "$(message_box Error | head -1)"
  xdotool key Return
  wait_until 5 no_message_box Error || fail "the box stayed"
  right_click_tray_icon
  wait_until 5 popup_open || fail "the tray menu does not work without the hook"
  xdotool key x
  wait_until 5 wordlark_ended || fail "Exit did not end the program"
}

# --- The gesture in a foreign program --------------------------------------------------------

scenario_plain_right_click_reaches_editor() {
  start_x
  start_tray
  start_wordlark_ready
  printf 'The quick brown fox\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  xdotool mousemove --window "$MOUSEPAD_WINDOW" 200 120 mousedown 3
  sleep 0.1
  xdotool mouseup 3
  wait_until 5 mousepad_menu_open || fail "mousepad's own menu did not open"
  popup_open && fail "our menu opened on a plain right-click"
  xdotool key Escape
  wait_until 5 mousepad_menu_closed || fail "mousepad's menu stayed open"
}

# Selects the second word of the first line: mousepad's Ctrl+Right goes to a word's end.
select_second_word() {
  xdotool key ctrl+Home ctrl+Right ctrl+Right ctrl+shift+Left
}

# Holds Alt, presses and releases the right button over the editor; Alt stays held.
alt_right_click_in_editor() {
  xdotool mousemove --window "$MOUSEPAD_WINDOW" 200 120
  xdotool keydown alt mousedown 3
  sleep 0.1
  xdotool mouseup 3
}

scenario_gesture_replaces_word() {
  start_x
  start_tray
  start_wordlark_ready
  printf 'The quick brown fox\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  select_second_word
  alt_right_click_in_editor
  wait_until 5 popup_open || fail "no synonym menu"
  xdotool keyup alt
  screenshot_around synonym-menu.png "$MOUSEPAD_WINDOW" $(wordlark_popups)
  mousepad_menu_open && fail "mousepad's own menu opened too"
  xdotool key Down Down Return # the header, then the first synonym
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "The fast brown fox"
}

scenario_cancelled_menu_changes_nothing() {
  start_x
  start_tray
  start_wordlark_ready
  printf 'The quick brown fox\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  own_clipboard text/plain "before the gesture"
  select_second_word
  alt_right_click_in_editor
  wait_until 5 popup_open || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Escape
  wait_until 5 no_popup_open || fail "Escape did not close the menu"
  saved_file_is "$WORK/doc.txt" "The quick brown fox"
  [ "$(xclip -o -selection clipboard)" = "before the gesture" ] ||
    fail "the clipboard holds '$(xclip -o -selection clipboard)'"
}

scenario_image_on_clipboard_survives_gesture() {
  start_x
  start_tray
  start_wordlark_ready
  printf 'The quick brown fox\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  "$TOOLS/e2e_screenshot" "$WORK/picture.png" 0 0 64 48 2>/dev/null
  own_clipboard image/png "$WORK/picture.png"
  select_second_word
  alt_right_click_in_editor
  wait_until 5 popup_open || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "The fast brown fox"
  xclip -o -selection clipboard -t image/png >"$WORK/after.png" || fail "no image on the clipboard"
  cmp -s "$WORK/picture.png" "$WORK/after.png" || fail "the image on the clipboard changed"
}

scenario_alt_let_go_first_leaves_right_button_working() {
  start_x
  start_tray
  start_wordlark_ready
  printf 'The quick brown fox\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  select_second_word
  xdotool mousemove --window "$MOUSEPAD_WINDOW" 200 120
  xdotool keydown alt mousedown 3
  sleep 0.3
  xdotool keyup alt
  sleep 0.1
  xdotool mouseup 3
  sleep 0.5
  popup_open && fail "our menu opened although Alt was let go first"
  mousepad_menu_open && fail "mousepad saw the gesture's click"
  xdotool mousedown 3
  sleep 0.1
  xdotool mouseup 3
  wait_until 5 mousepad_menu_open || fail "the right button no longer reaches mousepad"
  xdotool key Escape
  wait_until 5 mousepad_menu_closed || fail "mousepad's menu stayed open"
}

"scenario_$NAME"
no_key_left_down
echo "PASS: $NAME"
