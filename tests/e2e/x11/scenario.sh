#!/usr/bin/env bash
# One end-to-end scenario of wordlark on a private X server: a tray host (trayer), a foreign
# editor (mousepad) and xdotool as the user's hands.
# Usage: scenario.sh PROGRAM TOOLS_DIR NAME
#   PROGRAM    the wordlark under test (libdsmouse.so beside it)
#   TOOLS_DIR  the folder of e2e_xtool and e2e_screenshot
#   SCREENSHOT_DIR (environment, optional): where the screenshots go
set -euo pipefail
WORDLARK=$(realpath -s "$1")
TOOLS=$(realpath "$2")
NAME=$3
HERE=$(dirname "$(realpath "$0")")
source "$HERE/lib.sh"

# --- The help window and the tray -----------------------------------------------------------

scenario_startup() {
  start_x
  start_tray
  make_thesaurus
  start_wordlark
  wait_until 10 help_window_shown || fail "no help window"
  wait_until 10 thesaurus_dialog || fail "no thesaurus dialog at startup"
  no_tray_icon || fail "the tray icon came before the startup dialog closed"
  xdotool windowfocus --sync "$(thesaurus_dialog)"
  xdotool key Escape
  wait_until 10 tray_icon_docked || fail "no tray icon after the startup dialog"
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

# exits_by_keys KEYS...: the keys, typed into the help window, end the program.
exits_by_keys() {
  start_x
  start_tray
  start_wordlark_ready
  xdotool windowfocus --sync "$(help_window)"
  xdotool key "$@"
  wait_until 5 wordlark_ended || fail "$* did not end the program"
  no_tray_icon || fail "the tray icon stayed"
}
scenario_alt_x_exits() { exits_by_keys alt+x; }
scenario_tab_then_enter_exits() { exits_by_keys Tab Return; }

scenario_contact_link_opens_page() {
  mkdir -p "$WORK/opener"
  cat >"$WORK/opener/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$#" "\$@" >"$WORK/opened"
OPENER
  chmod +x "$WORK/opener/xdg-open"
  export PATH="$WORK/opener:$PATH"
  start_x
  start_tray
  start_wordlark_ready
  # "contact me." is the window's blue text.
  local window x y w h link_x link_y
  window=$(help_window)
  read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$NF}
    /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}')
  read -r link_x link_y < <("$TOOLS/e2e_screenshot" --find 0000FF "$x" "$y" "$w" "$h" 2>/dev/null) ||
    fail "no blue link in the help window"
  xdotool mousemove --window "$window" "$link_x" "$link_y" click 1
  wait_until 5 test -s "$WORK/opened" || fail "the contact link opened nothing"
  [ "$(head -1 "$WORK/opened")" = 1 ] || fail "the address was not passed as one argument"
  grep -qx 'http://.*/files/contact\.html' "$WORK/opened" || fail "opened $(tail -1 "$WORK/opened")"
  help_window_shown || fail "the help window went away"
  no_message_box Error || fail "an error box appeared"
}

# The program running in the tray, its help window hidden by OK.
start_with_help_window_hidden() {
  start_x
  start_tray
  start_wordlark_ready
  xdotool windowfocus --sync "$(help_window)"
  xdotool key Return
  wait_until 5 help_window_hidden || fail "OK did not hide the help window"
}

scenario_tray_menu_help_and_exit() {
  start_with_help_window_hidden
  right_click_tray_icon
  menu_ready || fail "no tray menu after a right-click on the icon"
  screenshot_around tray-menu.png $(wordlark_popups) "$(tray_icon)"
  xdotool key h
  wait_until 5 help_window_shown || fail "the tray menu's Help did not restore the window"
  right_click_tray_icon
  menu_ready || fail "no tray menu the second time"
  xdotool key x
  wait_until 5 wordlark_ended || fail "the tray menu's Exit did not end the program"
  no_tray_icon || fail "the tray icon stayed after Exit"
}

# No tray host at first: the user is told once, on the error output and in a box that holds
# nothing up (the gesture works while it is open); the icon comes with a tray host.
scenario_no_tray_host_is_told_once() {
  start_x
  make_thesaurus
  start_wordlark
  close_startup_dialog
  wait_until 10 message_box Wordlark || fail "no box about the missing tray"
  screenshot_around no-tray.png "$(message_box Wordlark | head -1)"
  printf 'The quick brown fox\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  select_second_word
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu while the box is open"
  xdotool keyup alt
  xdotool key Down Down Return
  saved_file_is "$WORK/doc.txt" "The fast brown fox"
  start_tray
  wait_until 10 tray_icon_docked || fail "the icon did not come with the tray host"
  double_click_tray_icon
  wait_until 5 help_window_shown || fail "a double-click on the late icon did not show the window"
  [ "$(grep -c 'no notification area' "$WORDLARK_LOG")" -eq 1 ] ||
    fail "said on the error output: $(cat "$WORDLARK_LOG")"
  message_box Wordlark >/dev/null || fail "the box went away by itself"
}

# A second start while the program runs (the login start and then a manual one): it shows the
# running program's help window and ends; a start in the tray shows nothing; the running program
# stays the only one.
tray_icons() { local n=0; for id in $(xdotool search --classname '^wordlark$' 2>/dev/null); do
  xwininfo -children -id "$id" | grep -q 'Parent window id: .*(the root window)' && continue
  xwininfo -id "$id" | grep -q 'Map State: IsViewable' && n=$((n + 1)); done; echo "$n"; }

# start_again [OPTION]: another start of the program, which must end by itself with status 0.
start_again() {
  local status=0
  timeout 10 "$WORDLARK" "$@" >"$WORK/again.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "the second start ended with status $status: $(cat "$WORK/again.log")"
}

scenario_second_start_shows_the_running_help_window() {
  start_with_help_window_hidden
  start_again --tray
  sleep 0.5
  help_window_hidden || fail "a second start in the tray showed the help window"
  start_again
  grep -qx "Wordlark is running already: its help window is shown." "$WORK/again.log" ||
    fail "the second start said: $(cat "$WORK/again.log")"
  wait_until 5 help_window_shown || fail "the second start did not show the running help window"
  thesaurus_dialog_closed || fail "the second start opened a thesaurus dialog"
  [ "$(tray_icons)" -eq 1 ] || fail "$(tray_icons) tray icons"
  wordlark_running || fail "the running program ended"
  printf 'The quick brown fox\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  select_second_word
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  [ "$(wordlark_popups | wc -l)" -eq 1 ] || fail "$(wordlark_popups | wc -l) menus for one gesture"
  xdotool key Escape
  wait_until 5 no_popup_open || fail "Escape did not close the menu"
}

# The program did not end cleanly and left its socket behind: the next start is the first one.
scenario_start_after_a_killed_program_runs() {
  start_x
  start_tray
  start_wordlark_ready
  kill -KILL "$WORDLARK_PID"
  wait_until 5 wordlark_ended || fail "SIGKILL did not end the program"
  start_wordlark_ready
  wordlark_running || fail "the new start ended"
}

scenario_no_display_says_so() {
  start_x
  local status=0
  env -u DISPLAY "$WORDLARK" >"$WORK/out.txt" 2>&1 || status=$?
  [ "$status" -eq 1 ] || fail "ended with status $status without a display"
  grep -q "no X display" "$WORK/out.txt" || fail "said: $(cat "$WORK/out.txt")"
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

# --- Ended from outside (a logout, a shutdown, Ctrl+C in its terminal) in every state -------

# ends_cleanly_on SIGNAL: the signal ends the program with status 0 and no icon left behind.
ends_cleanly_on() {
  kill "-$1" "$WORDLARK_PID"
  wait_until 5 wordlark_ended || fail "SIG$1 did not end the program"
  local status=0
  wait "$WORDLARK_PID" || status=$?
  [ "$status" -eq 0 ] || fail "SIG$1 ended it with status $status"
  no_tray_icon || fail "the tray icon stayed after SIG$1"
  ! grep -q . "$WORDLARK_LOG" || fail "it said: $(cat "$WORDLARK_LOG")"
}

# The startup dialog's own loop is running: nothing of the startup may follow the signal.
ended_during_startup_dialog() {
  start_x
  start_tray
  make_thesaurus
  start_wordlark
  wait_until 10 thesaurus_dialog || fail "no thesaurus dialog at startup"
  ends_cleanly_on "$1"
}
scenario_sigterm_during_startup_dialog() { ended_during_startup_dialog TERM; }
scenario_sigint_during_startup_dialog() { ended_during_startup_dialog INT; }

scenario_sigterm_with_synonym_menu_open() {
  desktop_with_word_selected 'The quick brown fox'
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  ends_cleanly_on TERM
  saved_file_is "$WORK/doc.txt" "The quick brown fox"
}

scenario_sigterm_with_menus_thesaurus_dialog_open() {
  desktop_with_word_selected 'The quick brown fox'
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key t # "&Thesaurus..."
  wait_until 5 thesaurus_dialog || fail "no thesaurus dialog"
  ends_cleanly_on TERM
  saved_file_is "$WORK/doc.txt" "The quick brown fox"
}

# The program started from a folder without its hook library: the error box is up.
start_without_hook_library() {
  start_x
  start_tray
  mkdir -p "$WORK/alone"
  cp "$WORDLARK" "$WORK/alone/wordlark"
  make_thesaurus
  start_wordlark "$WORK/alone/wordlark"
  close_startup_dialog
  wait_until 10 message_box Error || fail "no error box for the missing hook library"
}

scenario_sigterm_with_error_box_open() {
  start_without_hook_library
  ends_cleanly_on TERM
}

scenario_hook_library_missing() {
  start_without_hook_library
  screenshot_around hook-missing.png "$(message_box Error | head -1)"
  help_window_shown || fail "no help window behind the box"
  tray_icon_docked || fail "no tray icon"
  xdotool windowfocus --sync "$(message_box Error | head -1)"
  xdotool key Return
  wait_until 5 no_message_box Error || fail "the box stayed"
  right_click_tray_icon
  menu_ready || fail "the tray menu does not work without the hook"
  xdotool key x
  wait_until 5 wordlark_ended || fail "Exit did not end the program"
}

scenario_tray_menu_thesaurus() {
  start_x
  start_tray
  start_wordlark_ready
  own_clipboard text/plain "kept"
  right_click_tray_icon
  menu_ready || fail "no tray menu"
  xdotool key t
  wait_until 5 thesaurus_dialog || fail "the tray menu's Thesaurus opened no dialog"
  xdotool windowfocus --sync "$(thesaurus_dialog)"
  xdotool key alt+w ctrl+a
  xdotool type quick
  xdotool key alt+l
  sleep 0.3
  screenshot_around thesaurus-dialog.png "$(thesaurus_dialog)"
  xdotool key Escape
  wait_until 5 thesaurus_dialog_closed || fail "Cancel did not close the dialog"
  [ "$(xclip -o -selection clipboard)" = "kept" ] || fail "the clipboard changed"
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

# The whole desktop with Wordlark ready, and mousepad showing LINE with its second word
# selected, in $WORK/doc.txt.
desktop_with_word_selected() {
  start_x
  start_tray
  start_wordlark_ready
  printf '%s\n' "$1" >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  select_second_word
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
  desktop_with_word_selected 'The quick brown fox'
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  screenshot_around synonym-menu.png "$MOUSEPAD_WINDOW" $(wordlark_popups)
  mousepad_menu_open && fail "mousepad's own menu opened too"
  xdotool key Down Down Return # the header, then the first synonym
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "The fast brown fox"
}

scenario_gesture_with_caps_lock_and_num_lock() {
  desktop_with_word_selected 'The quick brown fox'
  xdotool key Caps_Lock Num_Lock
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu with CapsLock and NumLock on"
  xdotool keyup alt
  mousepad_menu_open && fail "mousepad's own menu opened too"
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
  xdotool key Caps_Lock Num_Lock
  saved_file_is "$WORK/doc.txt" "The fast brown fox"
}

scenario_gesture_replaces_accented_word() {
  desktop_with_word_selected 'Un café noir'
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "Un cafétéria noir"
}

scenario_thesaurus_item_replaces_word() {
  desktop_with_word_selected 'The quick brown fox'
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key t # "&Thesaurus..."
  wait_until 5 thesaurus_dialog || fail "no thesaurus dialog"
  xdotool windowfocus --sync "$(thesaurus_dialog)"
  xdotool key alt+w ctrl+a
  xdotool type speedy
  xdotool key alt+r
  wait_until 5 thesaurus_dialog_closed || fail "Replace did not close the dialog"
  saved_file_is "$WORK/doc.txt" "The speedy brown fox"
}

# Wordlark in the tray, on the system's English thesaurus and dictionary.
start_with_system_english() {
  local data=/usr/share/mythes/th_en_US_v2.dat affix=/usr/share/hunspell/en_US.aff
  [ -f "$data" ] && [ -f "$affix" ] ||
    fail "$data or $affix is missing: scripts/install-deps.sh installs mythes-en-us and hunspell-en-us"
  start_x
  start_tray
  export WORDLARK_THESAURUS=$data
  start_wordlark
  close_startup_dialog
  wait_until 10 tray_icon_docked || fail "no tray icon"
}

# With the system's English thesaurus and dictionary, "walked" offers the verb sense in the
# past tense: the menu's first synonym and the dialog's first choice paste "traveled".
scenario_synonym_in_the_selections_form() {
  start_with_system_english
  printf 'We walked home\nwalked\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"

  select_second_word
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return # the header, then the first synonym
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "We traveled home"

  xdotool key ctrl+End Up Home shift+End # "walked" alone on the second line
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu for the second word"
  xdotool keyup alt
  xdotool key t # "&Thesaurus..."
  wait_until 5 thesaurus_dialog || fail "no thesaurus dialog"
  xdotool windowfocus --sync "$(thesaurus_dialog)"
  xdotool key alt+r # its first choice
  wait_until 5 thesaurus_dialog_closed || fail "Replace did not close the dialog"
  saved_file_is "$WORK/doc.txt" "traveled"
  grep -qxF "We traveled home" "$WORK/doc.txt" || fail "the first line changed: $(cat "$WORK/doc.txt")"
}

# An irregular form finds its base form: "went" offers the synonyms of "go" in the past tense,
# the first of them "traveled".
scenario_irregular_form_finds_its_base() {
  start_with_system_english
  printf 'We went home\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"

  select_second_word
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return # the header, then the first synonym
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "We traveled home"
}

# A word of another installed language: "Gebäude" is no English word, and the German thesaurus
# (mythes-de) answers in an English session; its first synonym "Bau" replaces it.
scenario_other_language_word_is_found() {
  local data=/usr/share/mythes/th_de_DE_v2.dat
  [ -f "$data" ] || fail "$data is missing: scripts/install-deps.sh installs mythes-de"
  start_x
  start_tray
  unset WORDLARK_THESAURUS LC_MESSAGES LANG
  export LC_ALL=C.UTF-8 # no language: English, the fallback
  start_wordlark
  close_startup_dialog
  wait_until 10 tray_icon_docked || fail "no tray icon"
  printf 'Das Gebäude steht\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"

  select_second_word
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return # the header, then the first synonym
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "Das Bau steht"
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
  menu_ready || fail "no synonym menu"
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
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "The fast brown fox"
  # The picture comes back a moment after the paste (the program keeps its text there that long).
  wait_until 5 picture_back_on_clipboard || fail "the image on the clipboard changed"
}

picture_back_on_clipboard() {
  xclip -o -selection clipboard -t image/png >"$WORK/after.png" 2>/dev/null &&
    cmp -s "$WORK/picture.png" "$WORK/after.png"
}

# A selection of a megabyte: it comes over in pieces; the menu opens, and its Thesaurus...
# cancelled pastes the whole selection back unchanged. Prints the program's memory before and
# after a plain gesture on it and one more on a word (a figure to read, not a check).
private_memory() { awk '/^Anonymous:/{print $2}' "/proc/$WORDLARK_PID/smaps_rollup"; }
scenario_megabyte_selection_comes_back_whole() {
  start_x
  start_tray
  start_wordlark_ready
  python3 -c "
line = ' '.join(['quick'] * 13) + '\n'
open('$WORK/doc.txt', 'w').write('The quick brown fox\n' + line * (2**20 // len(line) + 1))"
  cp "$WORK/doc.txt" "$WORK/original.txt"
  start_mousepad "$WORK/doc.txt"
  local before
  before=$(private_memory)
  xdotool key ctrl+a
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu for a megabyte"
  xdotool keyup alt
  xdotool key Escape
  wait_until 5 no_popup_open || fail "Escape did not close the menu"
  select_second_word
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu after the megabyte"
  xdotool keyup alt
  xdotool key Escape
  wait_until 5 no_popup_open || fail "Escape did not close the menu"
  sleep 0.5
  echo "private anonymous memory: $before kB before a gesture on a megabyte," \
    "$(private_memory) kB after it and one more gesture"
  xdotool key ctrl+a
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu for a megabyte"
  xdotool keyup alt
  xdotool key t # "&Thesaurus..."
  wait_until 10 thesaurus_dialog || fail "no thesaurus dialog"
  xdotool windowfocus --sync "$(thesaurus_dialog)"
  xdotool key Escape
  wait_until 10 thesaurus_dialog_closed || fail "Escape did not close the dialog"
  sleep 1
  xdotool key ctrl+s
  wait_until 10 cmp -s "$WORK/doc.txt" "$WORK/original.txt" || fail "the text changed"
}

# Another program owns the clipboard and never answers a request: a quick gesture, Alt let go
# half a second after the click, still opens the menu and replaces the word, by the clipboard's
# way (the synonym has a letter that the layout lacks); nothing is said.
scenario_hung_clipboard_owner_leaves_gesture_working() {
  desktop_with_word_selected 'Un café noir'
  "$TOOLS/e2e_xtool" hang CLIPBOARD >"$WORK/hang.txt" &
  OWN_PIDS+=($!)
  wait_until 5 grep -qx owned "$WORK/hang.txt" || fail "the hanging owner did not take the clipboard"
  xdotool mousemove --window "$MOUSEPAD_WINDOW" 200 120
  xdotool keydown alt mousedown 3
  sleep 0.1
  xdotool mouseup 3
  sleep 0.5
  xdotool keyup alt
  menu_ready || fail "no synonym menu while the clipboard's owner hangs"
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "Un cafétéria noir"
  no_message_box Error || fail "an error box appeared"
}

# After a gesture that went the clipboard's way (the synonym has a letter that the layout lacks)
# we own what the user had on the clipboard; when the program ends cleanly the desktop's
# clipboard manager takes it over, every format of it, and nothing is said.
# clipboard_kept_after ENDING TYPE DATA [PREPARE]: ENDING is "exit" (the tray menu's Exit after a
# replaced word) or "sigterm" (a logout while the next gesture's menu is open); PREPARE makes the
# data.
clipboard_kept_after() {
  local ending=$1 type=$2 data=$3 prepare=${4:-true}
  start_x
  "$prepare"
  start_tray
  start_clipboard_manager
  start_wordlark_ready
  printf 'Un café noir\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  own_clipboard "$type" "$data"
  select_second_word
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "Un cafétéria noir"
  if [ "$ending" = sigterm ]; then
    select_second_word
    alt_right_click_in_editor
    menu_ready || fail "no menu for the next gesture"
    xdotool keyup alt
    ends_cleanly_on TERM
  else
    right_click_tray_icon
    menu_ready || fail "no tray menu"
    xdotool key x
    wait_until 10 wordlark_ended || fail "Exit did not end the program"
    ! grep -q . "$WORDLARK_LOG" || fail "it said: $(cat "$WORDLARK_LOG")"
  fi
  xclip -o -selection clipboard -t "$type" >"$WORK/after" || fail "the clipboard is empty at the end"
  if [ -f "$data" ]; then
    cmp -s "$data" "$WORK/after" || fail "the clipboard's $type changed"
  else
    [ "$(cat "$WORK/after")" = "$data" ] || fail "the clipboard holds '$(cat "$WORK/after")'"
  fi
}
scenario_clipboard_manager_keeps_text_after_exit() {
  clipboard_kept_after exit text/plain "the user's own text"
}
scenario_clipboard_manager_keeps_text_after_sigterm() {
  clipboard_kept_after sigterm text/plain "the user's own text"
}
take_picture() { "$TOOLS/e2e_screenshot" "$WORK/picture.png" 0 0 64 48 2>/dev/null; }
scenario_clipboard_manager_keeps_picture_after_exit() {
  clipboard_kept_after exit image/png "$WORK/picture.png" take_picture
}

# A clipboard manager that never answers: the program still ends, and says plainly that what
# the clipboard held (the user's, given back after a gesture that borrowed it) is gone.
scenario_hung_clipboard_manager_is_told() {
  start_x
  start_tray
  "$TOOLS/e2e_xtool" hang CLIPBOARD_MANAGER >"$WORK/hang.txt" &
  OWN_PIDS+=($!)
  wait_until 5 grep -qx owned "$WORK/hang.txt" || fail "the hanging manager did not start"
  start_wordlark_ready
  printf 'Un café noir\n' >"$WORK/doc.txt" # the synonym goes the clipboard's way
  start_mousepad "$WORK/doc.txt"
  own_clipboard text/plain "the user's own text"
  select_second_word
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "Un cafétéria noir"
  right_click_tray_icon
  menu_ready || fail "no tray menu"
  xdotool key x
  wait_until 5 wordlark_ended || fail "Exit did not end the program"
  grep -qx "wordlark: the clipboard manager did not take the clipboard: what it held is gone" \
    "$WORDLARK_LOG" || fail "it said: $(cat "$WORDLARK_LOG")"
}

scenario_alt_let_go_first_leaves_right_button_working() {
  desktop_with_word_selected 'The quick brown fox'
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

# The hook library tells with each notification whether Alt was down when the button went down
# or up, also when the program handles it only later, after the user has changed the keys (a
# slow copy holds the program meanwhile).
scenario_hook_tells_alt_at_each_event() {
  start_x
  "$(dirname "$WORDLARK")/e2e_hook_probe" --busy >"$WORK/probe.txt" 2>&1 &
  OWN_PIDS+=($!)
  wait_until 5 grep -qx ready "$WORK/probe.txt" || fail "the hook probe did not start: $(cat "$WORK/probe.txt")"
  # Alt let go right after the gesture's release; the next press without Alt, Alt right after it.
  xdotool keydown alt mousedown 3 mouseup 3 keyup alt mousedown 3 keydown alt mouseup 3
  wait_until 5 sh -c "[ \$(grep -c '^right-' '$WORK/probe.txt') -ge 4 ]" ||
    fail "the probe saw: $(cat "$WORK/probe.txt")"
  xdotool keyup alt
  local seen
  seen=$(grep -o '^right-[a-z]* alt=[a-z]*' "$WORK/probe.txt" | paste -sd ' ')
  [ "$seen" = "right-down alt=down right-up alt=down right-down alt=up right-up alt=down" ] ||
    fail "the notifications said: $seen"
}

# Another program rewrites the thesaurus while Wordlark runs (`cp` over it shortens the file
# first, `truncate` leaves it so): the next lookup tells which file is damaged instead of ending
# the program, and once the file is whole again the gesture works as before.
scenario_thesaurus_rewritten_while_running() {
  local system=/usr/share/mythes/th_en_US_v2
  [ -f "$system.dat" ] || fail "$system.dat is missing: scripts/install-deps.sh installs mythes-en-us"
  cp "$system.dat" "$system.idx" "$WORK/"
  export WORDLARK_THESAURUS=$WORK/th_en_US_v2.dat
  start_x
  start_tray
  start_wordlark
  close_startup_dialog
  wait_until 10 tray_icon_docked || fail "no tray icon"
  printf 'We walked home\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  select_second_word
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Escape
  wait_until 5 no_popup_open || fail "Escape did not close the menu"

  truncate -s 4000000 "$WORDLARK_THESAURUS" # "walked" now lies past its end
  alt_right_click_in_editor
  xdotool keyup alt
  wait_until 10 message_box Error || fail "no message about the damaged file"
  wordlark_running || fail "the program ended: $(cat "$WORDLARK_LOG")"
  screenshot_around thesaurus-shortened.png "$(message_box Error | head -1)"
  xdotool windowfocus --sync "$(message_box Error | head -1)"
  xdotool key Return
  wait_until 5 no_message_box Error || fail "the box stayed"
  wait_until 5 no_popup_open || xdotool key Escape

  cp "$system.dat" "$WORDLARK_THESAURUS"
  xdotool windowfocus --sync "$MOUSEPAD_WINDOW"
  select_second_word
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu once the file is whole again"
  xdotool keyup alt
  xdotool key Down Down Return # the header, then the first synonym
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "We traveled home"
  tray_icon_docked || fail "the tray icon is gone"
}

# --- What the gesture leaves behind in the program under the pointer -----------------------

# The Qt editor with a menu bar, showing LINE with its second word selected; QT_EDITOR_WINDOW is
# its window, focused. It writes its text to $WORK/qt.txt at every change.
qt_editor_with_word_selected() {
  start_x
  start_tray
  start_wordlark_ready
  printf '%s' "$1" >"$WORK/qt.txt"
  "$TOOLS/e2e_qt_menu_editor" "$WORK/qt.txt" >"$WORK/qt_menu_editor.log" 2>&1 &
  OWN_PIDS+=($!)
  wait_until 10 xdotool search --onlyvisible --name '^qt\.txt$' || fail "the Qt editor did not start"
  QT_EDITOR_WINDOW=$(xdotool search --onlyvisible --name '^qt\.txt$' | head -1)
  xdotool windowfocus --sync "$QT_EDITOR_WINDOW"
  xdotool key ctrl+Home ctrl+Right shift+Right shift+Right shift+Right shift+Right shift+Right
}

qt_text_is() { [ "$(cat "$WORK/qt.txt")" = "$1" ]; }

# A letter typed after the gesture lands in the text: the editor's menu bar did not take the
# keyboard ("h" would open its Help menu).
letter_lands_in_qt_editor() {
  local expected=$1
  xdotool key h
  wait_until 5 qt_text_is "$expected" ||
    fail "after the gesture 'h' did not land in the text: it holds '$(cat "$WORK/qt.txt")'"
}

scenario_qt_menu_bar_stays_shut_after_a_chosen_synonym() {
  qt_editor_with_word_selected 'The quick brown fox'
  xdotool mousemove --window "$QT_EDITOR_WINDOW" 200 120
  xdotool keydown alt mousedown 3
  sleep 0.1
  xdotool mouseup 3
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
  wait_until 5 qt_text_is 'The fast brown fox' || fail "the editor holds '$(cat "$WORK/qt.txt")'"
  letter_lands_in_qt_editor 'The fasth brown fox'
}

scenario_qt_menu_bar_stays_shut_after_a_cancelled_menu() {
  qt_editor_with_word_selected 'The quick brown fox'
  xdotool mousemove --window "$QT_EDITOR_WINDOW" 200 120
  xdotool keydown alt mousedown 3
  sleep 0.1
  xdotool mouseup 3
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Escape
  wait_until 5 no_popup_open || fail "Escape did not close the menu"
  letter_lands_in_qt_editor 'The h brown fox'
}

# Alt let go before the right button: no menu, and the user's Alt release follows the Alt that
# the capture pressed again.
scenario_qt_menu_bar_stays_shut_after_alt_let_go_first() {
  qt_editor_with_word_selected 'The quick brown fox'
  xdotool mousemove --window "$QT_EDITOR_WINDOW" 200 120
  xdotool keydown alt mousedown 3
  sleep 0.3
  xdotool keyup alt
  sleep 0.1
  xdotool mouseup 3
  sleep 0.5
  popup_open && fail "our menu opened although Alt was let go first"
  letter_lands_in_qt_editor 'The h brown fox'
}

# saved_file_holds FILE TEXT: saves the editor's text and waits until the file is exactly TEXT
# and a final line break.
saved_file_holds() {
  local file=$1 expected=$2
  printf '%s\n' "$expected" >"$WORK/expected"
  xdotool key ctrl+s
  wait_until 5 cmp -s "$file" "$WORK/expected" || fail "the file holds '$(cat "$file")', not '$expected'"
}

# blanks_kept TEXT KEYS EXPECTED: mousepad shows TEXT, the KEYS after Ctrl+Home select a word
# with blanks around it, and the first synonym replaces it: the file then holds EXPECTED.
blanks_kept() {
  desktop_with_word_selected "$1"
  # shellcheck disable=SC2086
  xdotool key ctrl+Home $2
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  screenshot_around blanks-menu.png "$MOUSEPAD_WINDOW" $(wordlark_popups)
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_holds "$WORK/doc.txt" "$3"
}
shift_right() { printf 'shift+Right %.0s' $(seq "$1"); }
# The lookup leaves the blanks out; the paste keeps them around the synonym.
scenario_blanks_around_the_selection_stay() {
  blanks_kept 'The  quick  fox' "Right Right Right $(shift_right 9)" 'The  fast  fox'
}
scenario_line_break_ending_the_selection_stays() {
  blanks_kept $'The quick\nfox' "Right Right Right Right $(shift_right 6)" $'The fast\nfox'
}

# xterm running a command, a word of its output selected: the gesture neither interrupts the
# command nor types into it, and the chosen synonym is on the clipboard.
scenario_terminal_gets_the_synonym_on_the_clipboard() {
  start_x
  start_tray
  start_wordlark_ready
  own_clipboard text/plain "before the gesture"
  # The command reports how its sleep ended and then the line typed into it.
  xterm -geometry 60x8+0+0 -e sh -c "echo The quick brown fox; sleep 100;
    echo \$? >'$WORK/status'; read -r line; printf '%s' \"\$line\" >'$WORK/typed'" \
    >"$WORK/xterm.log" 2>&1 &
  OWN_PIDS+=($!)
  local terminal=$!
  wait_until 10 xdotool search --onlyvisible --class '^xterm$' || fail "xterm did not start"
  local window sleeper
  window=$(xdotool search --onlyvisible --class '^xterm$' | head -1)
  wait_until 10 pgrep -P "$(pgrep -P "$terminal" sh)" sleep || fail "the command did not start"
  sleeper=$(pgrep -P "$(pgrep -P "$terminal" sh)" sleep)
  xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" 40 9 click --repeat 2 --delay 80 1 # "quick"
  wait_until 5 sh -c '[ "$(xclip -o -selection primary)" = quick ]' ||
    fail "xterm's selection is '$(xclip -o -selection primary)', not 'quick'"
  xdotool keydown alt mousedown 3
  sleep 0.1
  xdotool mouseup 3
  menu_ready || fail "no synonym menu over xterm"
  xdotool keyup alt
  screenshot_around terminal-menu.png "$window" $(wordlark_popups)
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
  wait_until 5 sh -c '[ "$(xclip -o -selection clipboard)" = fast ]' ||
    fail "the clipboard holds '$(xclip -o -selection clipboard)', not the synonym"
  kill -0 "$sleeper" 2>/dev/null || fail "the gesture interrupted the command"
  kill "$sleeper"
  wait_until 5 test -s "$WORK/status" || fail "the command did not go on after its sleep"
  xdotool windowfocus --sync "$window"
  xdotool key Return
  wait_until 5 test -e "$WORK/typed" || fail "the command did not read its line"
  [ ! -s "$WORK/typed" ] || fail "the gesture typed '$(cat "$WORK/typed")' into the terminal"
}

# --- The desktop's keys and the focused program's selection ---------------------------------

# probe_says EXPECTED ARGS...: the desktop probe, run with ARGS, prints EXPECTED.
probe_says() {
  local expected=$1 said
  shift
  said=$("$TOOLS/e2e_desktop_probe" "$@" 2>&1) || fail "the probe failed: $said"
  [ "$said" = "$expected" ] || fail "'$*' gave '$said', not '$expected'"
}

# Text is typed by the keys of the layout and group the keyboard is in, Shift and AltGr held as
# each character needs (CapsLock on too); a text with a character the group lacks is refused.
scenario_keys_type_the_text_by_the_layout() {
  start_x
  printf 'x\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  xdotool key ctrl+a
  probe_says "cannot type" type "Grüße"
  probe_says "typed" type "Quick, (fast)! "
  setxkbmap -layout de
  probe_says "typed" type "Grüße ẞ@{} "
  xdotool key Caps_Lock
  probe_says "typed" type "Ab "
  xdotool key Caps_Lock
  setxkbmap -layout us,ru
  "$TOOLS/e2e_xtool" group 1
  probe_says "cannot type" type "quick"
  probe_says "typed" type "да"
  "$TOOLS/e2e_xtool" group 0
  saved_file_is "$WORK/doc.txt" "Quick, (fast)! Grüße ẞ@{} Ab да"
}

# The selection is the focused program's own where it owns PRIMARY (also when the keyboard
# follows the pointer); another program's PRIMARY is not the focused program's selection.
scenario_own_selection_is_the_focused_programs() {
  start_x
  printf 'The quick brown fox\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  select_second_word
  probe_says "quick" own-selection
  xdotool mousemove --window "$MOUSEPAD_WINDOW" 200 120
  "$TOOLS/e2e_xtool" focus-follows-pointer
  probe_says "quick" own-selection
  xdotool mousemove 1200 1000 # over no window
  probe_says "(nothing)" own-selection
  xdotool windowfocus --sync "$MOUSEPAD_WINDOW"
  printf 'elsewhere' | xclip -quiet -selection primary >/dev/null 2>&1 &
  OWN_PIDS+=($!)
  wait_until 5 sh -c '[ "$(xclip -o -selection primary)" = elsewhere ]' || fail "xclip did not take PRIMARY"
  probe_says "(nothing)" own-selection
}

# --- The clipboard is only borrowed ------------------------------------------------------------

clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# A program that reads the clipboard a second after Ctrl+V still pastes the synonym, and the
# user's clipboard comes back once it has read it. The synonym has a letter that the keyboard's
# layout lacks: it goes the clipboard's way.
scenario_slow_program_pastes_the_synonym() {
  start_x
  start_tray
  start_wordlark_ready
  own_clipboard text/plain "the user's own text"
  "$TOOLS/e2e_xtool" slow-editor café 1 "$WORK/pasted" >"$WORK/editor.txt" &
  OWN_PIDS+=($!)
  wait_until 5 grep -q . "$WORK/editor.txt" || fail "the slow editor did not start"
  local editor
  editor=$(head -1 "$WORK/editor.txt")
  xdotool windowfocus --sync "$editor"
  xdotool mousemove --window "$editor" 100 100
  xdotool keydown alt mousedown 3
  sleep 0.1
  xdotool mouseup 3
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return # the header, then the first synonym
  wait_until 5 test -s "$WORK/pasted" || fail "the slow editor pasted nothing"
  [ "$(cat "$WORK/pasted")" = cafétéria ] || fail "the slow editor pasted '$(cat "$WORK/pasted")'"
  wait_until 5 clipboard_holds "the user's own text" ||
    fail "the clipboard holds '$(xclip -o -selection clipboard)'"
}

# While our text is on the clipboard for a paste, only fetches of the text count as reads:
# requests for the list of types, the time or the managers' mark do not.
scenario_clipboard_counts_only_fetches_of_its_text() {
  start_x
  "$TOOLS/e2e_clipboard_reads" >"$WORK/reads.txt" 2>&1 || fail "$(cat "$WORK/reads.txt")"
}

# Bytes that are no UTF-8 under UTF8_STRING come back byte for byte after a gesture that went
# the clipboard's way.
scenario_invalid_utf8_on_clipboard_comes_back_raw() {
  desktop_with_word_selected 'Un café noir'
  printf 'caf\xe9 \xc3 na\xefve \xff\xfe\x80 r\xe9sum\xe9 \xed\xa0\x80!' >"$WORK/raw"
  [ "$(wc -c <"$WORK/raw")" -eq 28 ] || fail "the test's bytes"
  own_clipboard UTF8_STRING "$WORK/raw"
  alt_right_click_in_editor
  menu_ready || fail "no synonym menu"
  xdotool keyup alt
  xdotool key Down Down Return
  wait_until 5 no_popup_open || fail "the menu stayed open"
  saved_file_is "$WORK/doc.txt" "Un cafétéria noir"
  wait_until 5 raw_bytes_back || fail "the clipboard's UTF8_STRING is now $(wc -c <"$WORK/after") bytes"
}
raw_bytes_back() {
  xclip -o -selection clipboard -t UTF8_STRING >"$WORK/after" 2>/dev/null &&
    cmp -s "$WORK/raw" "$WORK/after"
}

# CopyQ as the desktop's clipboard manager, on the scenario's own settings. Debian's version
# honours the password managers' mark through an automatic command, the one its author gives
# for that (later versions do it by themselves).
start_copyq() {
  mkdir -p "$XDG_CONFIG_HOME/copyq"
  cat >"$XDG_CONFIG_HOME/copyq/copyq-commands.ini" <<'INI'
[Commands]
1\Automatic=true
1\Command=copyq ignore
1\Input=x-kde-passwordManagerHint
1\Name=Ignore secrets
1\Remove=true
size=1
INI
  copyq >"$WORK/copyq.log" 2>&1 &
  OWN_PIDS+=($!)
  wait_until 10 copyq count || fail "CopyQ did not start: $(cat "$WORK/copyq.log")"
}
copyq_history() {
  local i
  for ((i = 0; i < $(copyq count); i++)); do printf '%s|' "$(copyq read "$i")"; done
}
copyq_history_is() { [ "$(copyq_history)" = "$1" ]; }

# Ten gestures, each a synonym pasted: the manager's history holds only what the user copied,
# once.
scenario_clipboard_manager_records_only_what_the_user_copied() {
  start_x
  start_tray
  start_copyq
  start_wordlark_ready
  printf 'The quick brown fox\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  own_clipboard text/plain "the user's own text"
  wait_until 5 copyq_history_is "the user's own text|" ||
    fail "CopyQ did not record the user's copy: $(copyq_history)"
  local gesture
  for gesture in 1 2 3 4 5 6 7 8 9 10; do
    select_second_word
    alt_right_click_in_editor
    menu_ready || fail "no synonym menu at gesture $gesture"
    xdotool keyup alt
    xdotool key Down Down Return # "quick" and "fast" in turn
    wait_until 5 no_popup_open || fail "the menu stayed open"
    wait_until 5 clipboard_holds "the user's own text" || fail "the clipboard did not come back"
  done
  saved_file_is "$WORK/doc.txt" "The quick brown fox"
  sleep 1
  [ "$(copyq_history)" = "the user's own text|" ] || fail "CopyQ's history: $(copyq_history)"
}

"scenario_$NAME"
no_key_left_down
echo "PASS: $NAME"
