#!/bin/bash
# The reason of a fault, in the real program: each message names what is
# really wrong, with the path it concerns, and never a bare number. The
# permission cases run as another user (root may write anywhere), the
# read-only one on a read-only bind mount of the data folder.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-faults-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"
chmod 755 "$work"
mkdir "$work/home"
# A copy that another user can run, wherever the build folder is (a folder
# made by mktemp, say, that only its owner may enter).
cp "$binary" "$work/merivane"
chmod 755 "$work/merivane"
binary="$work/merivane"

as_other=""
[ "$(id -u)" = 0 ] && as_other="setpriv --reuid=nobody --regid=nogroup --clear-groups"

data="$work/data"
mkdir "$data"
(cd "$data" && "$binary" init) >/dev/null 2>&1 || fail "init failed"
mkdir "$work/out"
ln -s /nowhere/x "$work/out/link.csv"
mkdir -m 700 "$work/closed-home"
[ "$(id -u)" = 0 ] || chmod 000 "$work/closed-home"

# Commands: what stderr says, and the status.
check_command() {
  local why="$1" expected_status="$2" expected="$3"
  shift 3
  local err status
  err="$(cd "$data" && "$@" 2>&1 >/dev/null)"
  status=$?
  [ "$status" = "$expected_status" ] || fail "$why: status $status, not $expected_status ($err)"
  [ "$err" = "$expected" ] || fail "$why: said \"$err\", not \"$expected\""
}
check_command "an export through a dangling link" 1 \
  "merivane: $work/out/link.csv cannot be written: no such file or folder: /nowhere/x" \
  env HOME="$work/home" "$binary" export -o "$work/out/link.csv"
[ ! -e /nowhere/x ] || fail "the dangling link was written through"
check_command "a new installation where no file can be made" 1 \
  "merivane: cannot write the data files: no such file or folder: /proc/mrv3.dat" \
  env HOME="$work/home" "$binary" --data /proc init
check_command "a config file below a home that cannot be searched" 2 \
  "merivane: $work/closed-home/.config/merivane/merivane.conf: permission denied on $work/closed-home" \
  env HOME="$work/closed-home" $as_other "$binary" check
chmod 700 "$work/closed-home"

# The first start in /proc: Y, and the reason after the screen.
start "$work" --data /proc
wait_for "(Y/N)"
tmux_ send-keys -t t y
wait_for_exit
[ "$(cat "$work/status")" = "exit=1" ] || fail "the start in /proc: $(cat "$work/status")"
tmux_ capture-pane -p -t t | grep -qxF \
  "merivane: cannot write the data files: no such file or folder: /proc/mrv3.dat" ||
  fail "the start in /proc did not name the reason"

# Delete all where archive/ cannot be made: the row-25 notice says why.
delete_all_refused() {
  local why="$1" reason="$2"
  wait_for "Please enter Todays Date"
  type_date
  wait_for "Main Menu"
  tmux_ send-keys -t t 5
  wait_for "WARNING"
  tmux_ send-keys -t t y
  wait_for_row25 "Cannot copy to archive/: $reason. N gives up, any other key tries again"
  tmux_ send-keys -t t n
  wait_for_row25 "Nothing was erased: the copy in archive/ could not be made ($reason)."
  tmux_ send-keys -t t 9
  wait_for_exit
  [ ! -e "$data/archive" ] || fail "$why: an archive folder was made"
}
chmod 555 "$data"
chown -R root "$data" 2>/dev/null
environment="$as_other" start "$data"
delete_all_refused "an unwritable data folder" "not writable"
chmod 755 "$data"

# The program's working folder must be the mount, not the folder under it.
printf '#!/bin/sh\nmount --bind "%s" "%s" && mount -o remount,bind,ro "%s" && cd "%s" && exec "$@"\n' \
  "$data" "$data" "$data" "$data" > "$work/read-only"
chmod 755 "$work/read-only"
if [ "$(id -u)" = 0 ] && unshare -m "$work/read-only" true 2>/dev/null; then
  environment="unshare -m $work/read-only" start "$data"
  delete_all_refused "a read-only data folder" "read-only folder"
else
  echo "a read-only data folder: not tried (no mount namespace here)"
fi
echo "PASS"
