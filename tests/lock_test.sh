#!/bin/bash
# One writer per data folder, in the real program in a real terminal (tmux):
# while the screens run, a second start and the commands that write are
# refused with one line naming the running copy, the commands that read
# still work, and once the screens end the folder is free again. A start
# that finds a restore cut short finishes it and says so on row 25.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-lock-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"

data="$work/data"
mkdir "$data"
(cd "$data" && "$binary" init) >/dev/null 2>&1 || fail "init failed"
printf 'name\nAmy Zhou\n' > "$work/list.csv"
mkdir "$work/before" && cp "$data"/* "$work/before/"
same_as_before() { for f in "$work/before"/*; do cmp -s "$f" "$data/$(basename "$f")" || return 1; done; }

start "$data"
wait_for "Please enter Todays Date"
first="$(pgrep -f -n -x "$binary" || true)"
[ -n "$first" ] || fail "the first copy is not running"
refusal="merivane is already running on $(cd "$data" && pwd -P) (process $first)"

# A second start, in a terminal of its own: refused before the screen.
tmux_ new-window -t t "cd '$data' && env LANG=C.UTF-8 TERM=xterm-256color ASAN_OPTIONS=detect_leaks=0 '$binary' 2>&1; echo \"exit=\$?\" > '$work/second'; exec sleep 60"
poll_until "the second start did not end" test -f "$work/second"
[ "$(cat "$work/second" 2>/dev/null)" = "exit=1" ] || fail "the second start was not refused with status 1"
[ "$(tmux_ capture-pane -p -J -t t:1 | sed '/^$/d')" = "$refusal" ] ||
  fail "the second start said: $(tmux_ capture-pane -p -t t:1)"
tmux_ kill-window -t t:1

# The commands that write, from a shell: the same line, status 1, nothing changed.
for command in "import $work/list.csv" "restore $data" "init" "delete --class 1"; do
  out="$(cd "$data" && $binary $command 2>&1)"
  status=$?
  [ "$status" = 1 ] || fail "$command while the screens run: status $status"
  [ "$out" = "$refusal" ] || fail "$command said: $out"
done
same_as_before || fail "a refused command changed a file"
[ ! -e "$data/archive" ] || fail "a refused restore made an archive"

# The commands that read take no lock.
(cd "$data" && "$binary" check) >/dev/null || fail "check failed while the screens run"
(cd "$data" && "$binary" export) >/dev/null || fail "export failed while the screens run"

tmux_ send-keys -t t Escape
wait_for_exit
(cd "$data" && "$binary" import "$work/list.csv") >/dev/null || fail "import after the screens ended"

# A restore cut short after its first copy: the next start finishes it
# before the title screen.
mkdir -p "$data/archive/2020-09-01 08.00.00"
cp "$work/before"/* "$data/archive/2020-09-01 08.00.00/"
printf '%s' "$data/archive/2020-09-01 08.00.00" > "$data/mrv3.restoring"
start "$data"
wait_for "Please enter Todays Date"
[ "$(tmux_ capture-pane -p -t t | sed -n 25p)" = \
  " Restoring 2020-09-01 08.00.00 was cut short last time; it is now finished." ] ||
  fail "row 25 does not say the restore was finished"
same_as_before || fail "the restore was not finished"
[ ! -e "$data/mrv3.restoring" ] || fail "the restore marker was left behind"
tmux_ send-keys -t t Escape
wait_for_exit

# A data folder that its owner cannot read (mode 0333): the lock file
# still guards it, so a second writer is refused while the screens run.
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
  chmod 755 "$work"
  shut="$work/shut"
  mkdir "$shut" "$work/nobody"
  (cd "$shut" && "$binary" init) >/dev/null 2>&1 || fail "init in the shut folder failed"
  rm -f "$shut/.merivane.lock"
  chmod 644 "$work/list.csv"
  chown -R nobody "$shut" "$work/nobody"
  chmod 333 "$shut"
  as_nobody="setpriv --reuid=$(id -u nobody) --regid=$(id -g nobody) --clear-groups env HOME=$work/nobody"
  # A copy that nobody can run, wherever the build folder is (a folder made
  # by mktemp, say, that only its owner may enter).
  cp "$binary" "$work/merivane"
  chmod 755 "$work/merivane"
  tmux_ kill-server 2>/dev/null
  run=$((run + 1))
  socket="merivane-$$-$run"
  tmux_ -f /dev/null new-session -d -s t -x 80 -y 25 \
    "cd '$shut' && $as_nobody LANG=C.UTF-8 TERM=xterm-256color ASAN_OPTIONS=detect_leaks=0 '$work/merivane'; exec sleep 60"
  wait_for "Please enter Todays Date"
  for command in "import $work/list.csv" ""; do
    out="$(cd "$shut" && $as_nobody ASAN_OPTIONS=detect_leaks=0 "$work/merivane" $command 2>&1 < /dev/null)"
    status=$?
    [ "$status" = 1 ] || fail "\"$command\" beside the screens in a 0333 folder: status $status"
    case "$out" in "merivane is already running on "*) ;; *) fail "\"$command\" said: $out" ;; esac
  done
  [ "$(tr -d '\r\032' < "$shut/class1")" = '"UNASSIGNED"' ] || fail "the refused import wrote class1"
  tmux_ send-keys -t t Escape
  chmod 755 "$shut"
fi

echo "lock test passed"
