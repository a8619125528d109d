#!/bin/bash
# The desktop menu's launcher opens the desktop's terminal at 80x25 with the
# program in it, for xterm and for sakura as x-terminal-emulator, and an
# xterm that allows window operations grows from 80x24 to 80x25 when the
# program asks. Runs under Xvfb; without Xvfb and xterm it is skipped
# (exit 77), and the sakura case is skipped alone when sakura is missing.
set -u
binary="$1"
launcher="$2"
for tool in Xvfb xterm; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
work="$(mktemp -d /tmp/merivane-window-XXXXXX)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A display of our own: Xvfb writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# A ready installation in the home's data folder, which a start from the
# menu uses.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" LANG=C.UTF-8
unset XDG_CONFIG_HOME NO_COLOR TMUX STY
mkdir -p "$HOME"
"$binary" init --data "$XDG_DATA_HOME/merivane" >/dev/null || fail "init failed"

# The program's process under the terminal PARENT, once it is blocked
# reading its keyboard at the title screen.
program_of() {
  local parent="$1" pid
  for _ in $(seq 150); do
    pid="$(pgrep -P "$parent" -x merivane | head -1)"
    if [ -n "$pid" ] && [ "$(cat "/proc/$pid/wchan" 2>/dev/null)" != 0 ] &&
       grep -q '^State:.*S (sleeping)' "/proc/$pid/status" 2>/dev/null; then
      echo "$pid"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Rows and columns of the terminal that process PID reads.
size_of() { stty -F "$(readlink "/proc/$1/fd/0")" size 2>/dev/null; }

# waits_for_size PID "25 80" SECONDS
waits_for_size() {
  local deadline=$((SECONDS + $3))
  while [ "$(size_of "$1")" != "$2" ]; do
    [ $SECONDS -le "$deadline" ] || return 1
    sleep 0.1
  done
}

from_menu() {
  local terminal="$1" path="$work/path-$1"
  mkdir -p "$path"
  ln -sf "$(command -v "$terminal")" "$path/x-terminal-emulator"
  PATH="$path:$PATH" "$launcher" 2>"$work/$terminal.err" &
  local launched=$!
  pids+=("$launched")
  local program
  program="$(program_of "$launched")" || { cat "$work/$terminal.err"; fail "$terminal: the program did not start"; }
  waits_for_size "$program" "25 80" 5 || fail "$terminal: the window is $(size_of "$program"), not 25 80"
  # The title screen waits for the month; Escape there ends the program.
  grep -q "merivane" "/proc/$program/cmdline" || fail "$terminal: another program ran"
  kill "$launched" 2>/dev/null
}

from_menu xterm
if command -v sakura >/dev/null; then
  from_menu sakura
else
  echo "no sakura: its case skipped"
fi

# An xterm that allows window operations, opened a row short, grows when
# the program asks it to.
xterm -xrm 'XTerm*allowWindowOps: true' -geometry 80x24 -e "$binary" 2>/dev/null &
terminal=$!
pids+=("$terminal")
program="$(program_of "$terminal")" || fail "the program did not start in xterm"
waits_for_size "$program" "25 80" 2 || fail "xterm stayed $(size_of "$program") after the request"
echo "ok"
