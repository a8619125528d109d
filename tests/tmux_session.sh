# Shared by the tests that drive the real program in tmux. The caller sets
# $work (a scratch directory, removed at the end) before sourcing this.
run=0
socket="merivane-$$-$run"
tmux_() { tmux -L "$socket" "$@"; }
cleanup() { tmux_ kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- screen:"; tmux_ capture-pane -p -t t 2>/dev/null; exit 1; }

# Waits until the pane shows the text (up to 10 seconds).
wait_for() {
  for _ in $(seq 100); do
    tmux_ capture-pane -p -t t 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "never saw: $1"
}

# start DIR ARGS...: the program in DIR, in an 80x25 terminal of a fresh tmux
# server, as the terminal type $term (xterm-256color unless set), with the
# settings $environment (such as "NO_COLOR=1") added; its exit status lands
# in $work/status. Home is $work/home, so no test touches the real one.
start() {
  local directory="$1"
  shift
  tmux_ kill-server 2>/dev/null
  run=$((run + 1))
  socket="merivane-$$-$run"
  rm -f "$work/status"
  tmux_ -f /dev/null new-session -d -s t -x 80 -y 25 \
    "cd '$directory' && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u NO_COLOR -u LC_ALL HOME='$work/home' LANG=C.UTF-8 TERM=${term:-xterm-256color} ASAN_OPTIONS=detect_leaks=0 ${environment:-} '$binary' $*; echo \"exit=\$?\" > '$work/status'; exec sleep 60"
}

# Waits until row 25 of the pane reads TEXT, and nothing after it (up to 10
# seconds).
wait_for_row25() {
  for _ in $(seq 100); do
    [ "$(tmux_ capture-pane -p -t t | sed -n 25p | sed 's/ *$//')" = "$1" ] && return 0
    sleep 0.1
  done
  fail "row 25 never read: $1"
}

wait_for_exit() {
  for _ in $(seq 50); do [ -f "$work/status" ] && return 0; sleep 0.1; done
  fail "the program did not end"
}

# Waits for the title screen and types a date it takes (Jan 5,1994 unless
# MONTH DAY YEAR are given).
type_date() {
  wait_for "Please enter Todays Date"
  tmux_ send-keys -t t "${1:-Jan}" Enter "${2:-5}" Enter "${3:-1994}" Enter
}

# From the main menu: a new report set of class 1, up to its first A/R/S.
start_new_report_set() {
  tmux_ send-keys -t t 3
  wait_for "Select a class"
  tmux_ send-keys -t t 1
  wait_for "1. Create New Reports"
  tmux_ send-keys -t t 1
  wait_for "(A/R/S)"
}

# From the report menu back to the main menu and out of the program.
leave_from_report_menu() {
  tmux_ send-keys -t t Escape
  wait_for "Report Dates"
  tmux_ send-keys -t t Escape
  wait_for "Print Reports from a Class"
  tmux_ send-keys -t t Escape
  wait_for "Main Menu"
  tmux_ send-keys -t t "9"
  wait_for_exit
  [ "$(cat "$work/status")" = "exit=0" ] || fail "the program did not end with status 0"
}
