#!/usr/bin/env bash
# End-to-end scenarios of the gesture in programs other than the suite's editor, each on a
# private X server: what the user gets in LibreOffice Writer, l3afpad, Firefox's <textarea>,
# xterm under a class of its own, and with CopyQ recording the clipboard's history.
# Usage: programs.sh PROGRAM TOOLS_DIR NAME (as scenario.sh)
set -euo pipefail
WORDLARK=$(realpath -s "$1")
TOOLS=$(realpath "$2")
NAME=$3
HERE=$(dirname "$(realpath "$0")")
source "$HERE/lib.sh"

# The desktop with Wordlark ready and the user's picture on the clipboard ($WORK/picture.png).
desktop_with_picture_on_clipboard() {
  start_x
  start_tray
  start_wordlark_ready
  "$TOOLS/e2e_screenshot" "$WORK/picture.png" 0 0 64 48 2>/dev/null
  own_clipboard image/png "$WORK/picture.png"
}

# The primary selection is exactly TEXT (a final line break counts).
primary_is() { [ "$(xclip -o -selection primary 2>/dev/null; echo .)" = "$1." ]; }

# select_by_keys WINDOW TEXT KEYS...: the keys, typed into the window, select TEXT; they are
# typed again until the program's selection says so (a program still starting loses keys).
select_by_keys() {
  local window=$1 text=$2 deadline=$((SECONDS + 60))
  shift 2
  until primary_is "$text"; do
    [ $SECONDS -ge $deadline ] && fail "the keys did not select '$text': '$(xclip -o -selection primary)'"
    xdotool windowfocus --sync "$window"
    xdotool key "$@"
    wait_until 2 primary_is "$text" && break
  done
}

# The program no longer holds TEXT selected: the replacement has begun to land there. Keys of
# the test's own (a save) wait for it, so that they cannot fall among the replacement's.
primary_is_not() { ! primary_is "$1"; }
selection_gone() { wait_until 10 primary_is_not "$1" || fail "'$1' is still selected"; }

# Moves past N characters from the start, then selects the next M ones.
keys_select() { printf 'ctrl+Home '; printf 'Right %.0s' $(seq "$1"); printf 'shift+Right %.0s' $(seq "$2"); }

# --- LibreOffice Writer (its own X11 toolkit) ----------------------------------------------

# A profile of its own that shows no tip of the day and keeps the flat ODF file's format
# without asking.
libreoffice_profile() {
  mkdir -p "$WORK/lo/user"
  cat >"$WORK/lo/user/registrymodifications.xcu" <<'XCU'
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Save/Document"><prop oor:name="WarnAlienFormat" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Recovery/AutoSave"><prop oor:name="Enabled" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
XCU
}

write_fodt() {
  cat >"$1" <<FODT
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3"
  office:mimetype="application/vnd.oasis.opendocument.text">
 <office:body><office:text><text:p>$2</text:p></office:text></office:body>
</office:document>
FODT
}

# The text of the flat ODF document's paragraphs, one a line (spans and styles left out).
fodt_text() {
  python3 -c '
import sys, xml.etree.ElementTree as tree
ns = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"
for p in tree.parse(sys.argv[1]).iter(ns + "p"):
    print("".join(p.itertext()))' "$1" 2>/dev/null
}
fodt_holds() { fodt_text "$1" | grep -qxF "$2"; }

scenario_libreoffice_writer_gets_the_word_and_keeps_the_picture() {
  desktop_with_picture_on_clipboard
  libreoffice_profile
  write_fodt "$WORK/doc.fodt" 'The quick brown fox'
  SAL_USE_VCLPLUGIN=gen soffice "-env:UserInstallation=file://$WORK/lo" --norestore --nologo \
    --writer "$WORK/doc.fodt" >"$WORK/soffice.log" 2>&1 &
  OWN_PIDS+=($!)
  wait_until 150 xdotool search --onlyvisible --name '^doc\.fodt' ||
    fail "LibreOffice did not open the document: $(cat "$WORK/soffice.log")"
  local window
  window=$(xdotool search --onlyvisible --name '^doc\.fodt' | head -1)
  # shellcheck disable=SC2046
  select_by_keys "$window" quick $(keys_select 4 5)
  alt_right_click_over "$window" 300 300
  choose_first_synonym
  selection_gone quick
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+s
  wait_until 20 fodt_holds "$WORK/doc.fodt" 'The fast brown fox' ||
    fail "the document holds '$(fodt_text "$WORK/doc.fodt")'"
  wait_until 5 clipboard_is_file image/png "$WORK/picture.png" || fail "the picture on the clipboard changed"
}

# --- l3afpad (GTK 3; it takes the clipboard over when it pastes) -------------------------

# l3afpad showing TEXT from $WORK/doc.txt, KEYS selecting SELECTED; L3AFPAD_WINDOW is its window.
l3afpad_with_selection() {
  local text=$1 selected=$2
  shift 2
  printf '%s\n' "$text" >"$WORK/doc.txt"
  l3afpad "$WORK/doc.txt" >"$WORK/l3afpad.log" 2>&1 &
  OWN_PIDS+=($!)
  wait_until 10 xdotool search --onlyvisible --class '^l3afpad$' || fail "l3afpad did not start"
  L3AFPAD_WINDOW=$(xdotool search --onlyvisible --class '^l3afpad$' | head -1)
  select_by_keys "$L3AFPAD_WINDOW" "$selected" "$@"
}

# saved_by_keys FILE TEXT: Ctrl+S saves the focused editor's text; the file is then TEXT and a
# final line break.
saved_by_keys() {
  printf '%s\n' "$2" >"$WORK/expected"
  xdotool key ctrl+s
  wait_until 5 cmp -s "$1" "$WORK/expected" || fail "the file holds '$(cat "$1")', not '$2'"
}

# l3afpad_replacement TEXT SELECTED EXPECTED KEYS...: the first synonym replaces the selection;
# the saved file holds EXPECTED and the user's picture is back on the clipboard.
l3afpad_replacement() {
  local text=$1 selected=$2 expected=$3
  shift 3
  desktop_with_picture_on_clipboard
  l3afpad_with_selection "$text" "$selected" "$@"
  alt_right_click_over "$L3AFPAD_WINDOW" 200 100
  choose_first_synonym
  selection_gone "$selected"
  saved_by_keys "$WORK/doc.txt" "$expected"
  wait_until 5 clipboard_is_file image/png "$WORK/picture.png" || fail "the picture on the clipboard changed"
}

# shellcheck disable=SC2046
scenario_l3afpad_gets_the_word_and_keeps_the_picture() {
  l3afpad_replacement 'The quick brown fox' quick 'The fast brown fox' $(keys_select 4 5)
}

# Replacements that cannot be typed go through the clipboard, which l3afpad takes over with
# our text when it pastes: the text lands and the user's picture still comes back.
# shellcheck disable=SC2046
scenario_l3afpad_character_the_layout_lacks_lands() {
  THESAURUS_EXTRA=("tea|1
(noun)|茶|chai")
  l3afpad_replacement 'Hot tea now' tea 'Hot 茶 now' $(keys_select 4 3)
}
# shellcheck disable=SC2046
scenario_l3afpad_line_break_ending_the_selection_lands() {
  l3afpad_replacement $'The quick\nfox' $'quick\n' $'The fast\nfox' $(keys_select 4 6)
}

# --- Firefox's <textarea> -----------------------------------------------------------------

# A fresh profile that opens no first-run page, checks for nothing and calls no one.
firefox_profile() {
  mkdir -p "$WORK/firefox"
  local pref
  for pref in 'browser.shell.checkDefaultBrowser", false' \
    'browser.startup.homepage_override.mstone", "ignore"' \
    'startup.homepage_welcome_url", ""' 'startup.homepage_welcome_url.additional", ""' \
    'browser.aboutwelcome.enabled", false' 'datareporting.policy.firstRunURL", ""' \
    'datareporting.policy.dataSubmissionEnabled", false' \
    'datareporting.healthreport.uploadEnabled", false' \
    'toolkit.telemetry.reportingpolicy.firstRun", false' \
    'app.update.auto", false' 'app.update.enabled", false' 'app.normandy.enabled", false' \
    'extensions.update.enabled", false' 'extensions.getAddons.cache.enabled", false' \
    'browser.safebrowsing.malware.enabled", false' 'browser.safebrowsing.phishing.enabled", false' \
    'browser.safebrowsing.downloads.enabled", false' \
    'network.captive-portal-service.enabled", false' 'network.connectivity-service.enabled", false' \
    'network.dns.disablePrefetch", true' 'network.prefetch-next", false' \
    'browser.search.update", false' 'browser.region.update.enabled", false' \
    'media.gmp-manager.url", ""' 'browser.translations.enabled", false' \
    'browser.newtabpage.enabled", false' 'browser.sessionstore.resume_from_crash", false'; do
    printf 'user_pref("%s);\n' "$pref"
  done >"$WORK/firefox/user.js"
}

firefox_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep .; }

scenario_firefox_textarea_gets_the_word() {
  start_x
  start_tray
  start_wordlark_ready
  firefox_profile
  # The page's title follows the text, so the user's result can be read off the window.
  cat >"$WORK/page.html" <<'HTML'
<!DOCTYPE html><html><head><meta charset="utf-8"><title>page</title></head>
<body><textarea id="t" rows="4" cols="40" oninput="document.title = this.value"
>The quick brown fox</textarea>
<script>t.focus(); document.title = "ready";</script></body></html>
HTML
  firefox-esr --no-remote --profile "$WORK/firefox" "file://$WORK/page.html" \
    >"$WORK/firefox.log" 2>&1 &
  OWN_PIDS+=($!)
  wait_until 150 firefox_window '^ready' || fail "Firefox did not show the page: $(tail -5 "$WORK/firefox.log")"
  local window
  window=$(firefox_window '^ready')
  # shellcheck disable=SC2046
  select_by_keys "$window" quick $(keys_select 4 5)
  alt_right_click_over "$window" 100 60
  choose_first_synonym
  wait_until 5 firefox_window '^The fast brown fox' ||
    fail "the textarea holds '$(xdotool getwindowname "$window")'"
}

# --- mousepad, watched: the keys that reach the server and the clipboard's owners ----------

# The watcher's record from its start up to the editor's Ctrl+S, which the scenario sends last.
watched_until_save() { grep -q '^press [0-9]* s$' "$WORK/watch.txt"; }

# Ctrl+C, Ctrl+V, Ctrl+Insert and Shift+Insert in the watcher's record, one a line.
copy_or_paste_keys() {
  awk '$3 ~ /^Control_/ { ctrl = ($1 == "press") } $3 ~ /^Shift_/ { shift = ($1 == "press") }
       $1 == "press" && ctrl && ($3 == "c" || $3 == "v" || $3 == "Insert") { print "Ctrl+" $3 }
       $1 == "press" && shift && !ctrl && $3 == "Insert" { print "Shift+Insert" }' "$WORK/watch.txt"
}

scenario_mousepad_gets_no_copy_or_paste_keys() {
  start_x
  start_tray
  start_wordlark_ready
  own_clipboard text/plain "the user's own text"
  printf 'The quick brown fox\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  # shellcheck disable=SC2046
  select_by_keys "$MOUSEPAD_WINDOW" quick $(keys_select 4 5)
  "$TOOLS/e2e_xtool" watch >"$WORK/watch.txt" &
  OWN_PIDS+=($!)
  wait_until 5 grep -qx ready "$WORK/watch.txt" || fail "the watcher did not start"
  alt_right_click_over "$MOUSEPAD_WINDOW" 200 120
  choose_first_synonym
  selection_gone quick
  saved_by_keys "$WORK/doc.txt" 'The fast brown fox'
  wait_until 5 watched_until_save || fail "the watcher did not see the save"
  grep -q '^press [0-9]* Alt_L$' "$WORK/watch.txt" || fail "the watcher saw no keys: $(cat "$WORK/watch.txt")"
  [ -z "$(copy_or_paste_keys)" ] || fail "the gesture sent $(copy_or_paste_keys | paste -sd ' ')"
  ! grep -q '^owner' "$WORK/watch.txt" ||
    fail "the clipboard changed hands: $(grep '^owner' "$WORK/watch.txt" | paste -sd ' ')," \
      "our tray icon is $(tray_icon)"
  clipboard_holds_text "the user's own text" || fail "the clipboard holds '$(xclip -o -selection clipboard)'"
}
clipboard_holds_text() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# --- A terminal we do not know -------------------------------------------------------------

# xterm under names of its own (both strings of its class) is an editor to us: its command
# goes on running, and what the user had on the clipboard stays.
scenario_unknown_terminal_keeps_its_command() {
  start_x
  start_tray
  start_wordlark_ready
  own_clipboard text/plain "the user's own text"
  xterm -name myterm -class MyTerm -geometry 60x8+0+0 -e sh -c \
    "echo The quick brown fox; sleep 300; echo \$? >'$WORK/status'" >"$WORK/xterm.log" 2>&1 &
  OWN_PIDS+=($!)
  local terminal=$! window sleeper
  wait_until 10 xdotool search --onlyvisible --class '^MyTerm$' || fail "xterm did not start"
  window=$(xdotool search --onlyvisible --class '^MyTerm$' | head -1)
  xprop -id "$window" WM_CLASS | grep -qxF 'WM_CLASS(STRING) = "myterm", "MyTerm"' ||
    fail "xterm's class is $(xprop -id "$window" WM_CLASS)"
  wait_until 10 pgrep -P "$(pgrep -P "$terminal" sh)" sleep || fail "the command did not start"
  sleeper=$(pgrep -P "$(pgrep -P "$terminal" sh)" sleep)
  xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" 40 9 click --repeat 2 --delay 80 1 # "quick"
  wait_until 5 primary_is quick || fail "xterm's selection is '$(xclip -o -selection primary)'"
  alt_right_click_over "$window" 40 9
  choose_first_synonym
  kill -0 "$sleeper" 2>/dev/null || fail "the gesture interrupted the command"
  [ ! -e "$WORK/status" ] || fail "the command ended with status $(cat "$WORK/status")"
  wait_until 5 clipboard_holds_text "the user's own text" ||
    fail "the clipboard holds '$(xclip -o -selection clipboard)'"
}

# --- CopyQ as installed, recording the clipboard's history ---------------------------------

copyq_history() {
  local i
  for ((i = 0; i < $(copyq count); i++)); do printf '%s|' "$(copyq read "$i")"; done
}
copyq_history_is() { [ "$(copyq_history)" = "$1" ]; }

# Ten gestures add nothing to its history: after them the user's next copy is the only new
# entry (CopyQ records in order, so once it has that one it has seen everything before).
scenario_copyq_history_stays_as_the_user_made_it() {
  start_x
  start_tray
  copyq >"$WORK/copyq.log" 2>&1 &
  OWN_PIDS+=($!)
  COPYQ_PID=$!
  wait_until 20 copyq count || fail "CopyQ did not start: $(cat "$WORK/copyq.log")"
  start_wordlark_ready
  printf 'The quick brown fox\n' >"$WORK/doc.txt"
  start_mousepad "$WORK/doc.txt"
  own_clipboard text/plain "the user's own text"
  wait_until 10 copyq_history_is "the user's own text|" ||
    fail "CopyQ did not record the user's copy: $(copyq_history)"
  local word=quick synonym=fast
  for _ in {1..10}; do
    select_by_keys "$MOUSEPAD_WINDOW" "$word" ctrl+Home ctrl+Right ctrl+Right ctrl+shift+Left
    alt_right_click_over "$MOUSEPAD_WINDOW" 200 120
    choose_first_synonym
    selection_gone "$word"
    read -r word synonym <<<"$synonym $word"
  done
  saved_by_keys "$WORK/doc.txt" 'The quick brown fox'
  own_clipboard text/plain "the user's next copy"
  wait_until 10 sh -c 'copyq read 0 | grep -qx "the user.s next copy"' || fail "CopyQ missed the next copy"
  copyq_history_is "the user's next copy|the user's own text|" || fail "CopyQ's history: $(copyq_history)"
  # Asked to exit, CopyQ ends its clipboard monitor too, which a signal leaves writing its log.
  if copyq exit >/dev/null 2>&1; then wait "$COPYQ_PID" 2>/dev/null || true; fi
}

"scenario_$NAME"
no_key_left_down
echo "PASS: $NAME"
