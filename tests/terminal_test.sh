#!/bin/bash
# Runs the real program in a real terminal (tmux): types a date, checks the
# main menu's text and colours, ends with 9 and checks the exit status and
# that the terminal was given back. Also the missing-file stop, a window too
# small, terminals that cannot be used, SIGTERM and a crash.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-tmux-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"

mkdir "$work/data"
(cd "$work/data" && "$binary" --init) >/dev/null 2>&1 || fail "--init failed"
[ "$(ls "$work/data" | wc -l)" = 46 ] || fail "--init did not make 46 files"

start "$work/data"
wait_for "Please enter Todays Date"
wait_for "╔═════"
tmux_ send-keys -t t "Mar" Enter "05" Enter "1994" Enter
wait_for "Main Menu"
screen="$(tmux_ capture-pane -p -t t)"
echo "$screen" | grep -qF "Mar 05,1994" || fail "date not in the header"
echo "$screen" | grep -qF "5. Delete Class Information/Progress Reports" || fail "menu item 5"
echo "$screen" | grep -qF "──────────" || fail "header rule"
coloured="$(tmux_ capture-pane -p -e -t t)"
# Light cyan title and bright white item numbers, as the 16-colour palette.
echo "$coloured" | grep -qF $'\e[96mMain Menu' || fail "title is not light cyan"
echo "$coloured" | grep -qF $'\e[97m1. ' || fail "item number is not bright white"
[ "$(tmux_ display -p -t t '#{alternate_on}')" = 1 ] || fail "not on the full screen"
tmux_ send-keys -t t "9"
wait_for_exit
[ "$(cat "$work/status" 2>/dev/null)" = "exit=0" ] || fail "choice 9 did not exit 0"
[ "$(tmux_ display -p -t t '#{alternate_on}')" = 0 ] || fail "terminal not restored after 9"

# The missing-file stop: message readable afterwards, non-zero status.
mkdir "$work/empty"
start "$work/empty"
wait_for "Please enter Todays Date"
tmux_ send-keys -t t "Jan" Enter "5" Enter "1994" Enter
wait_for_exit
[ "$(cat "$work/status" 2>/dev/null)" = "exit=1" ] || fail "missing file did not exit 1"
wait_for "You are missing a necessary file. Please check disk and manual"
[ "$(tmux_ display -p -t t '#{alternate_on}')" = 0 ] || fail "terminal not restored after the stop"

# A window smaller than 80x25 asks to be made larger; keys typed there do
# nothing, and the screen comes back whole when the window is large enough.
start "$work/data"
wait_for "Please enter Todays Date"
tmux_ resize-window -t t -x 70 -y 20
wait_for "Please make this window larger."
tmux_ send-keys -t t "Jan" Enter
sleep 0.3
tmux_ resize-window -t t -x 80 -y 25
wait_for "Please enter Todays Date"
tmux_ capture-pane -p -t t | grep -qF "Month Abbrev [   ]" || fail "keys typed while too small were taken"
tmux_ send-keys -t t Escape
wait_for_exit

# A terminal that cannot run a full-screen program is refused in words.
for type in dumb no-such-terminal; do
  message="$(cd "$work/data" && TERM=$type ASAN_OPTIONS=detect_leaks=0 "$binary" </dev/null 2>&1 >/dev/null)"
  status=$?
  [ "$status" = 1 ] || fail "TERM=$type: exit status $status, not 1"
  case "$type:$message" in
    dumb:*"cannot place the cursor"*) ;;
    no-such-terminal:*'"no-such-terminal" is not known'*) ;;
    *) fail "TERM=$type: message was: $message" ;;
  esac
done

# An ending signal and a crash give the terminal back too.
for signal_name in TERM SEGV; do
  start "$work/data"
  wait_for "Please enter Todays Date"
  shell_pid="$(tmux_ display -p -t t '#{pane_pid}')"
  program_pid="$(pgrep -P "$shell_pid" -x merivane)"
  [ -n "$program_pid" ] || fail "cannot find the program's process"
  kill -"$signal_name" "$program_pid"
  wait_for_exit
  [ "$(tmux_ display -p -t t '#{alternate_on}')" = 0 ] || fail "terminal not restored after SIG$signal_name"
done

echo "terminal test passed"
