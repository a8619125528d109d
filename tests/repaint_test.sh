#!/bin/bash
# The real program in a real terminal (tmux) sends only what changed on
# each key. Whatever a run of such partial updates leaves on the terminal
# must be the very screen (text and colours) that a full repaint draws; a
# resize to too small and back repaints every cell.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-repaint-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"

mkdir "$work/data"
(cd "$work/data" && "$binary" --init) >/dev/null 2>&1 || fail "--init failed"

# The screen with its colours. A foreground colour that only blanks carry
# cannot be seen (the terminal's own erasing leaves it either way), so it
# is left out.
seen() {
  tmux_ capture-pane -p -e -t t |
    perl -pe 's/\e\[(?:3[0-9]|9[0-7])m(?=( *)(?:\e\[|$))//g'
}

# The screen as the partial updates left it must survive a full repaint.
same_after_full_repaint() {
  local partial full
  partial="$(seen)"
  tmux_ resize-window -t t -x 70 -y 20
  wait_for "Please make this window 5 rows taller and 10 columns wider."
  tmux_ resize-window -t t -x 80 -y 25
  wait_for "$1"
  full="$(seen)"
  [ "$partial" = "$full" ] || {
    diff <(echo "$partial") <(echo "$full") | cat -v
    fail "partial updates left another screen than a full repaint: $2"
  }
}

start "$work/data"
type_date Mar 05 1994
wait_for "Main Menu"
# The set-up menu over the main menu, a name typed, rubbed out in part and
# typed again, then back: each step changes only some cells.
tmux_ send-keys -t t "1"
wait_for "Initial Set Up Procedure"
tmux_ send-keys -t t "1"
settle
tmux_ send-keys -t t "Ms Tamsin Okafor" BSpace BSpace BSpace "fur"
wait_for "Tamsin Okafur"
same_after_full_repaint "Tamsin Okafur" "in a field after typing and Backspace"
tmux_ send-keys -t t Enter
settle
tmux_ send-keys -t t Escape
wait_for "Main Menu"
tmux_ send-keys -t t "2"
wait_for "Create/Edit Class Information"
tmux_ send-keys -t t Escape
wait_for "Main Menu"
same_after_full_repaint "Main Menu" "the main menu after two sub-menus"
tmux_ send-keys -t t "9"
wait_for_exit
[ "$(cat "$work/status")" = "exit=0" ] || fail "the program did not end with status 0"
echo "ok"
