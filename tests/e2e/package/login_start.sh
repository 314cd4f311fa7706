#!/usr/bin/env bash
# The start at login: --autostart on writes the user's autostart entry, the entry's command
# starts the program in the tray only (the tray icon, no help window, no thesaurus dialog),
# and --autostart off removes the entry. On a private X server with a tray host.
# Usage: login_start.sh PROGRAM TOOLS_DIR
#   PROGRAM    the installed wordlark (its folder is put first on the path, as the session's is)
#   TOOLS_DIR  the folder of e2e_xtool and e2e_screenshot
set -euo pipefail
WORDLARK=$(realpath -s "$1")
TOOLS=$(realpath "$2")
source "$(dirname "$(realpath "$0")")/../x11/lib.sh"

start_x
start_tray
make_thesaurus
unset XDG_CONFIG_HOME # the entry goes to ~/.config/autostart without it
entry=$HOME/.config/autostart/wordlark.desktop
"$WORDLARK" --autostart on >/dev/null || fail "--autostart on failed"
[ -f "$entry" ] || fail "--autostart on wrote no $entry"
grep -qx 'Exec=wordlark --tray' "$entry" || fail "the entry runs $(grep '^Exec=' "$entry")"
desktop-file-validate "$entry" || fail "the entry is no valid desktop entry"

# The session runs the entry's command as it stands, through the path.
command=$(sed -n 's/^Exec=//p' "$entry")
WORDLARK_LOG="$WORK/wordlark.log"
PATH="$(dirname "$WORDLARK"):$PATH" $command >"$WORDLARK_LOG" 2>&1 &
WORDLARK_PID=$!
OWN_PIDS+=($WORDLARK_PID)
wait_until 10 tray_icon_docked || fail "no tray icon after the login start"
sleep 1 # a window that came late would show now
help_window_hidden || fail "the help window came at the login start"
thesaurus_dialog_closed || fail "the thesaurus dialog came at the login start"
[ -z "$(wordlark_popups)" ] || fail "a box or menu came at the login start"
double_click_tray_icon
wait_until 5 help_window_shown || fail "a double-click on the tray icon did not show the help window"
kill -TERM "$WORDLARK_PID"
wait_until 5 wordlark_ended || fail "SIGTERM did not end the program"

"$WORDLARK" --autostart off >/dev/null || fail "--autostart off failed"
[ ! -e "$entry" ] || fail "--autostart off left $entry"
