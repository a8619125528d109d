# Shared by the tests that drive the real program in tmux. The caller sets
# $work (a scratch directory, removed at the end) before sourcing this.
run=0
socket="merivane-$$-$run"
# Bytes the program had read before the last keys were typed; -1 when no
# keys were typed since it last settled.
typed_after=-1
marks=0
mark=""
# Every wait gives up after this many seconds: long enough for a sanitizer
# build on a busy machine, and never waited out when things go right.
WAIT_LIMIT=${WAIT_LIMIT:-30}

# tmux on this test's server. Typing notes what the program had read
# before, so that settle can tell that the keys reached it.
tmux_() {
  if [ "${1:-}" = send-keys ]; then
    local pid
    pid="$(program_pid)" && typed_after="$(bytes_read "$pid")"
  fi
  tmux -L "$socket" "$@"
}
cleanup() { tmux_ kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- screen:"; tmux_ capture-pane -p -t t 2>/dev/null; exit 1; }

# poll_until WHAT COMMAND...: runs COMMAND until it succeeds; fails the
# test with "WHAT" after $WAIT_LIMIT seconds.
poll_until() {
  local what="$1" end=$((SECONDS + WAIT_LIMIT))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "$what"
    sleep 0.02
  done
}

# The program's process in the pane, while it runs.
program_pid() {
  local shell
  shell="$(tmux -L "$socket" display -p -t t '#{pane_pid}' 2>/dev/null)" || return 1
  pgrep -P "$shell" -x "$(basename "$binary")"
}

# Bytes the process has read so far, from files and the keyboard alike.
bytes_read() {
  local name value
  while read -r name value; do
    [ "$name" = rchar: ] && { echo "$value"; return 0; }
  done <"/proc/$1/io" 2>/dev/null
  echo -1
}

# Bytes typed into the terminal TTY that no program has read yet.
# (0x541B is FIONREAD.)
unread_input() {
  perl -e 'use Fcntl; sysopen(my $t, $ARGV[0], O_RDONLY | O_NOCTTY | O_NONBLOCK) or exit 1;
           my $n = pack("i", 0); ioctl($t, 0x541B, $n) or exit 1; print unpack("i", $n)' "$1"
}

# Whether process PID waits in a read of the terminal TTY, every key typed
# since $typed_after read.
waiting_in_read() {
  local pid="$1" tty="$2" wchan number descriptor rest
  # Asleep in the terminal's read, not in a poll or select with a timeout.
  wchan="$(cat "/proc/$pid/wchan" 2>/dev/null)"  # which ends in no line end
  [[ "$wchan" =~ ^(n_tty_read|wait_woken)$ ]] || return 1
  # And on descriptor 0, where the system call is to be seen (a process
  # that is not this one's may hide it).
  if read -r number descriptor rest <"/proc/$pid/syscall" 2>/dev/null; then
    [ "$descriptor" = 0x0 ] || return 1
  fi
  # Keys typed reach its input a moment after tmux writes them: until its
  # count of bytes read has moved, a program asleep in a read has not seen
  # them yet.
  local read_now
  read_now="$(bytes_read "$pid")"
  { [ "$read_now" = -1 ] || [ "$read_now" -gt "$typed_after" ]; } && [ "$(unread_input "$tty")" = 0 ]
}

ended_or_waiting_in_read() {
  local state
  state="$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)"
  [ -z "$state" ] || [ "$state" = Z ] || waiting_in_read "$@"
}

# Writes a mark into the pane's terminal, behind everything the program
# wrote there: a title, which changes no cell. The mark is left in $mark.
mark_output() {
  marks=$((marks + 1))
  mark="merivane-mark-$$-$marks"
  printf '\033]2;%s\033\\' "$mark" >"$(tmux_ display -p -t t '#{pane_tty}')"
}
pane_title_is() { [ "$(tmux_ display -p -t t '#{pane_title}')" = "$1" ]; }
pane_shows() { tmux_ capture-pane -p -t t 2>/dev/null | grep -qF -- "$1"; }

# Waits until the program has read every key typed and waits in a read of
# the keyboard for more, and tmux has taken in all it wrote: the screen is
# settled, with no guess at how long that takes. Once the program has
# ended, only the last.
settle() {
  local pid tty
  if pid="$(program_pid)"; then
    tty="$(tmux_ display -p -t t '#{pane_tty}')"
    poll_until "the program never settled in a read of the keyboard" \
      ended_or_waiting_in_read "$pid" "$tty"
  fi
  typed_after=-1
  mark_output
  poll_until "tmux never took in the program's output" pane_title_is "$mark"
}

# Waits until the pane shows the text, and the screen has settled.
wait_for() {
  poll_until "never saw: $1" pane_shows "$1"
  settle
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
  typed_after=-1
  rm -f "$work/status"
  tmux_ -f /dev/null new-session -d -s t -x 80 -y 25 \
    "cd '$directory' && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u NO_COLOR -u LC_ALL HOME='$work/home' LANG=C.UTF-8 TERM=${term:-xterm-256color} ASAN_OPTIONS=detect_leaks=0 ${environment:-} '$binary' $*; echo \"exit=\$?\" > '$work/status'; exec sleep 60"
}

# Waits until row 25 of the pane reads TEXT, and nothing after it.
row25_is() { [ "$(tmux_ capture-pane -p -t t | sed -n 25p | sed 's/ *$//')" = "$1" ]; }
wait_for_row25() {
  poll_until "row 25 never read: $1" row25_is "$1"
  settle
}

# Waits until the program has ended and all it wrote is on the screen.
wait_for_exit() {
  poll_until "the program did not end" test -f "$work/status"
  settle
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
