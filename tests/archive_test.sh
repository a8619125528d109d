#!/bin/bash
# "Delete all" in the real program in a real terminal (tmux): it archives
# every data file before erasing, N archives nothing, `merivane restore`
# puts the archive back byte for byte, and a start that finds the marker of
# an erasing cut short finishes it and says so on the title screen.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-archive-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"

data="$work/data"
mkdir "$data"
(cd "$data" && "$binary" init) >/dev/null 2>&1 || fail "init failed"
printf 'name\nAmy Zhou\nJos\xc3\xa9 Ruiz\n' > "$work/Math 7.csv"
(cd "$data" && "$binary" import "$work/Math 7.csv") >/dev/null || fail "import failed"
printf '"Art","GRADES","","",100,0,0,1\r\n"Bo"\r\n\x1a' > "$data/class3"
mkdir "$work/before" && cp "$data"/* "$work/before/"
same_as_before() { for f in "$work/before"/*; do cmp -s "$f" "$1/$(basename "$f")" || return 1; done; }
archives() { find "$data/archive" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | wc -l; }

# N: back to the main menu, nothing archived.
start "$data"
type_date Mar 5 1994
wait_for "Main Menu"
tmux_ send-keys -t t "5"
wait_for "WARNING"
tmux_ send-keys -t t "n"
wait_for "Main Menu"
[ "$(archives)" = 0 ] || fail "N made an archive"
same_as_before "$data" || fail "N changed a file"

# Y: an archive of every file, then every class and report set is free.
tmux_ send-keys -t t "5"
wait_for "WARNING"
tmux_ send-keys -t t "y"
wait_for "Main Menu"
tmux_ send-keys -t t "9"
wait_for_exit
[ "$(archives)" = 1 ] || fail "Y did not make exactly one archive"
archive="$(find "$data/archive" -mindepth 1 -maxdepth 1 -type d)"
[[ "$(basename "$archive")" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}\.[0-9]{2}\.[0-9]{2}$ ]] ||
  fail "archive name: $archive"
[ "$(ls "$archive" | wc -l)" = 46 ] || fail "the archive does not hold 46 files"
same_as_before "$archive" || fail "the archive differs from the files before"
for f in "$data"/class*; do
  [ "$(cat "$f")" = $'"UNASSIGNED"\r\n\x1a' ] || fail "$(basename "$f") was not erased"
done
[ ! -e "$data/mrv3.erasing" ] || fail "the erasing marker was left behind"

# Restore: every file byte-equal to before the deletion.
(cd "$data" && "$binary" restore "archive/$(basename "$archive")") >/dev/null 2>&1 || fail "restore failed"
same_as_before "$data" || fail "restore did not bring back every file"
[ "$(archives)" = 2 ] || fail "restore did not archive the erased files first"

# A marker left by an erasing cut short: finished before the title screen.
printf 'cut short\r\n' > "$data/mrv3.erasing"
start "$data"
wait_for "Please enter Todays Date"
wait_for "Erasing all classes and reports was cut short last time; it is now finished."
[ "$(tmux_ capture-pane -p -t t | sed -n 25p)" = \
  " Erasing all classes and reports was cut short last time; it is now finished." ] ||
  fail "the notice is not on row 25"
[ "$(cat "$data/class1")" = $'"UNASSIGNED"\r\n\x1a' ] || fail "the erasing was not finished"
[ ! -e "$data/mrv3.erasing" ] || fail "the marker was not removed"
cmp -s "$work/before/mrv3.dat" "$data/mrv3.dat" || fail "the settings were touched"
tmux_ send-keys -t t Escape
wait_for_exit

echo "archive test passed"
