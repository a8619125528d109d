#!/bin/bash
# Odd things in the data files' places and a standard output that cannot
# be written, in the real program (tmux where the terminal matters): a
# link that leads nowhere or a FIFO where a report file should be is named
# by Delete all, which finishes; the next start says nothing more of it; a
# restore names it and changes nothing; a file far larger than any data
# file is archived byte for byte; a FIFO as the erasing marker stops the
# start; a failed write of a command's output is its exit status.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-odd-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"

fresh() {
  rm -rf "$work/data" && mkdir "$work/data"
  (cd "$work/data" && "$binary" init) >/dev/null 2>&1 || fail "init failed"
}
data="$work/data"
snapshot() { (cd "$data" && find . -path ./archive -prune -o -print | sort | while read -r f; do
  printf '%s ' "$f"; if [ -f "$f" ] && [ ! -L "$f" ]; then md5sum < "$f"; else stat -c %F "$f"; fi
done); }

delete_all() {
  wait_for "Main Menu"
  tmux_ send-keys -t t "5"
  wait_for "WARNING"
  tmux_ send-keys -t t "y"
}

for odd in link fifo; do
  fresh
  rm "$data/class3.R4"
  if [ "$odd" = link ]; then ln -s /nowhere/x "$data/class3.R4"; else mkfifo "$data/class3.R4"; fi
  start "$data"
  type_date
  delete_all
  wait_for_row25 " class3.R4 is not a plain file and was skipped. Hit any key to continue"
  tmux_ send-keys -t t x
  wait_for "A copy is in archive/"
  [ ! -e "$data/mrv3.erasing" ] || fail "$odd: the erasing marker was left"
  archive="$(ls "$data/archive")"
  grep -qx "class3.R4" "$data/archive/$archive/left-out.txt" || fail "$odd: not listed as left out"
  tmux_ send-keys -t t x
  tmux_ send-keys -t t 9
  wait_for_exit
  # The next start shows nothing of it.
  start "$data"
  wait_for "Please enter Todays Date"
  [ -z "$(tmux_ capture-pane -p -t t | sed -n 25p | tr -d ' ')" ] || fail "$odd: row 25 after the erasing"
  tmux_ send-keys -t t Escape
  wait_for_exit
  # A restore names it and changes nothing.
  before="$(snapshot)"
  out="$(cd "$data" && "$binary" restore "$archive" 2>&1)"
  status=$?
  [ "$status" = 1 ] || fail "$odd: restore status $status"
  kind="a link that leads nowhere"; [ "$odd" = fifo ] && kind="a FIFO"
  case "$out" in *"class3.R4 ($kind)"*) ;; *) fail "$odd: restore said: $out" ;; esac
  [ "$(snapshot)" = "$before" ] || fail "$odd: the restore changed a file"
  [ ! -e "$data/mrv3.restoring" ] || fail "$odd: the restore left its marker"
  [ "$(ls "$data/archive" | wc -l)" = 1 ] || fail "$odd: the refused restore made an archive"
done

# A 300 KiB class1.R2: archived byte for byte, then erased.
fresh
head -c 307200 /dev/urandom > "$work/big"
cp "$work/big" "$data/class1.R2"
start "$data"
type_date
delete_all
wait_for "A copy is in archive/"
archive="$(ls "$data/archive")"
cmp -s "$work/big" "$data/archive/$archive/class1.R2" || fail "the oversize file was not archived as it was"
[ "$(ls "$data/archive/$archive" | wc -l)" = 46 ] || fail "the archive is not whole"
[ "$(tr -d '\r\032' < "$data/class1.R2")" = '"UNASSIGNED"' ] || fail "class1.R2 was not erased"
[ ! -e "$data/mrv3.erasing" ] || fail "the erasing marker was left"
tmux_ send-keys -t t x
tmux_ send-keys -t t 9
wait_for_exit

# A FIFO as the erasing marker: the start stops with status 1, naming it.
fresh
mkfifo "$data/mrv3.erasing"
before="$(snapshot)"
start "$data"
wait_for_exit
[ "$(cat "$work/status")" = "exit=1" ] || fail "the start with a FIFO marker: $(cat "$work/status")"
wait_for "mrv3.erasing is a FIFO"
[ "$(snapshot)" = "$before" ] || fail "a data file changed"
rm "$data/mrv3.erasing"

# Standard output that cannot be written.
(cd "$data" && "$binary" export > /dev/full 2> "$work/err")
[ $? = 1 ] || fail "export > /dev/full did not exit 1"
grep -qx "merivane: the output cannot be written: no space left on the device" "$work/err" ||
  fail "export > /dev/full said: $(cat "$work/err")"
(cd "$data" && "$binary" export >&- 2> "$work/err")
[ $? = 1 ] || fail "export >&- did not exit 1"
grep -qx "merivane: the output cannot be written: standard output is closed" "$work/err" ||
  fail "export >&- said: $(cat "$work/err")"
("$binary" --help > /dev/full 2>/dev/null)
[ $? = 1 ] || fail "--help > /dev/full did not exit 1"

# On a full file system, -o leaves no file of that name.
full="$work/full"
mkdir "$full"
if mount -t tmpfs -o size=32k tmpfs "$full" 2>/dev/null; then
  head -c 40000 /dev/zero > "$full/filler" 2>/dev/null
  (cd "$data" && "$binary" export -o "$full/x.csv" 2> "$work/err")
  status=$?
  umount_it() { umount "$full"; }
  [ -e "$full/x.csv" ] && { umount_it; fail "a failed export left x.csv"; }
  ls -A "$full" | grep -qv '^filler$' && { umount_it; fail "a failed export left: $(ls -A "$full")"; }
  umount_it
  [ "$status" = 1 ] || fail "export -o on a full disk: status $status"
  grep -q "no space left on the device" "$work/err" || fail "export -o on a full disk said: $(cat "$work/err")"
else
  echo "(no tmpfs could be mounted here: the full-disk case was not run)"
fi

echo "odd places test passed"
