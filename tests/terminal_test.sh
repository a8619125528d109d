#!/bin/bash
# Runs the real program in a real terminal (tmux): types a date, checks the
# main menu's text and colours, ends with 9 and checks the exit status and
# that the terminal was given back. Also the missing-file stop and SIGTERM.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-tmux-XXXXXX)"
run=0
socket="merivane-test-$$-$run"
tmux_() { tmux -L "$socket" "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- screen:"; tmux_ capture-pane -p -t t 2>/dev/null; exit 1; }

# Waits until the pane shows the text (up to 5 seconds).
wait_for() {
  for _ in $(seq 50); do
    tmux_ capture-pane -p -t t 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "never saw: $1"
}

start() {  # runs the program in directory $1 inside a fresh tmux server
  tmux_ kill-server 2>/dev/null
  run=$((run + 1))
  socket="merivane-test-$$-$run"
  tmux_ -f /dev/null new-session -d -s t -x 80 -y 25 \
    "cd '$1' && env LANG=C.UTF-8 TERM=xterm-256color ASAN_OPTIONS=detect_leaks=0 '$binary'; echo \"exit=\$?\" > '$work/status'; exec sleep 60"
}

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
for _ in $(seq 50); do [ -f "$work/status" ] && break; sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = "exit=0" ] || fail "choice 9 did not exit 0"
[ "$(tmux_ display -p -t t '#{alternate_on}')" = 0 ] || fail "terminal not restored after 9"

# The missing-file stop: message readable afterwards, non-zero status.
rm -f "$work/status"
mkdir "$work/empty"
start "$work/empty"
wait_for "Please enter Todays Date"
tmux_ send-keys -t t "Jan" Enter "5" Enter "1994" Enter
for _ in $(seq 50); do [ -f "$work/status" ] && break; sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = "exit=1" ] || fail "missing file did not exit 1"
wait_for "You are missing a necessary file. Please check disk and manual"
[ "$(tmux_ display -p -t t '#{alternate_on}')" = 0 ] || fail "terminal not restored after the stop"

# SIGTERM gives the terminal back too.
rm -f "$work/status"
start "$work/data"
wait_for "Please enter Todays Date"
shell_pid="$(tmux_ display -p -t t '#{pane_pid}')"
program_pid="$(pgrep -P "$shell_pid" -x merivane)"
[ -n "$program_pid" ] || fail "cannot find the program's process"
kill -TERM "$program_pid"
for _ in $(seq 50); do [ -f "$work/status" ] && break; sleep 0.1; done
[ -f "$work/status" ] || fail "SIGTERM did not end the program"
[ "$(tmux_ display -p -t t '#{alternate_on}')" = 0 ] || fail "terminal not restored after SIGTERM"

echo "terminal test passed"
