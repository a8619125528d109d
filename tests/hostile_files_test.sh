#!/bin/bash
# Runs the real program in a real terminal (tmux) on data files that others
# may have tampered with: stale and planted aside files, a read-only file, a
# data file that is a link, a directory in a file's place, and a FIFO as the
# printer. Nothing may be written through a planted link, and no screen may
# trap the user.
set -u
binary="$(realpath "$1")"
work="$(mktemp -d /tmp/merivane-hostile-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"

fresh() {
  rm -rf "$work/$1"
  mkdir "$work/$1"
  (cd "$work/$1" && "$binary" --init) >/dev/null 2>&1 || fail "--init failed"
}
mode_of() { stat -c %a "$1"; }

# Leftovers of saves cut short go at the start; the settings file is
# read-only and the first class file lives elsewhere through a link.
fresh data
mkdir "$work/synced"
mv "$work/data/class1" "$work/synced/term1"
ln -s ../synced/term1 "$work/data/class1"
touch "$work/data/.class2.new" "$work/data/.class2.R4.merivane-AbC123" "$work/data/.notes.new"
chmod 444 "$work/data/mrv3.dat"
mkfifo "$work/printer"
start "$work/data" --printer "$work/printer"
wait_for "Please enter Todays Date"
[ -e "$work/data/.class2.new" ] && fail "a stale aside file was left"
[ -e "$work/data/.class2.R4.merivane-AbC123" ] && fail "a stale aside file was left"
[ -e "$work/data/.notes.new" ] || fail "a file not of the program's naming was removed"

# A link planted where saves once wrote aside is never written through.
echo precious > "$work/victim"
ln -s ../victim "$work/data/.mrv3.dat.new"
type_date
wait_for "Main Menu"

# Leaving set-up saves the settings: a read-only file is a disk fault,
# tried again after a key, and keeps its new mode.
tmux_ send-keys -t t "1" "1" "Ann Teacher" Enter "9"
wait_for "Please check disk/drive. Hit any key to continue"
[ "$(cat "$work/victim")" = precious ] || fail "written through a planted link"
chmod 640 "$work/data/mrv3.dat"
tmux_ send-keys -t t Space
wait_for "Ann Teacher"
wait_for "Main Menu"
grep -q "Ann Teacher" "$work/data/mrv3.dat" || fail "the settings were not saved"
[ "$(mode_of "$work/data/mrv3.dat")" = 640 ] || fail "the settings file lost its mode"
[ -L "$work/data/mrv3.dat" ] && fail "the settings file became a link"
[ "$(cat "$work/victim")" = precious ] || fail "written through a planted link"

# A new class in the linked slot: the link stays, its target is replaced.
tmux_ send-keys -t t "2" "1" "Math" Enter "Amy" Enter Enter
wait_for "Create/Edit Class Information/Student Data"
[ -L "$work/data/class1" ] || fail "the class file's link was replaced"
grep -q '"Math"' "$work/synced/term1" || fail "the link's target did not get the class"
[ "$(ls -A "$work/synced")" = term1 ] || fail "files were left beside the link's target"

# A report set, then its summary to a FIFO that nobody reads: the printer
# message, and after a key (with a reader there now) the summary.
tmux_ send-keys -t t "9"
wait_for "Main Menu"
tmux_ send-keys -t t "3" "1" "1" "A" Enter Enter Enter "Y"
wait_for "Create Progress Reports"
tmux_ send-keys -t t Escape
wait_for "Main Menu"
tmux_ send-keys -t t "4" "1" "1"
wait_for "Print Class Summary Report"
tmux_ send-keys -t t "3" Space
wait_for "Please check printer/paper. Hit any key to continue"
cat "$work/printer" > "$work/printed" &
reader=$!
# A reader waiting in its open of the FIFO is one the program can open it for.
reading_fifo() { [ "$(cat "/proc/$reader/wchan" 2>/dev/null)" = wait_for_partner ]; }
poll_until "the reader never opened the FIFO" reading_fifo
tmux_ send-keys -t t Space
wait_for "Print Class Summary Report"
wait "$reader"
grep -q "PROGRESS REPORT SUMMARY" "$work/printed" || fail "the summary did not reach the FIFO"
leave_from_report_menu

# A directory in a class file's place is a damaged file: named on row 25,
# then the main menu.
fresh directory
rm "$work/directory/class1"
mkdir "$work/directory/class1"
start "$work/directory"
type_date
wait_for "Main Menu"
tmux_ send-keys -t t "2" "2"
wait_for "File class1 is damaged and was not used. Hit any key to continue"
tmux_ send-keys -t t Space
wait_for "Main Menu"
tmux_ send-keys -t t "9"
wait_for_exit

# Without its settings the program cannot go on: it stops, and says why.
rm "$work/directory/mrv3.dat"
mkdir "$work/directory/mrv3.dat"
start "$work/directory"
type_date
wait_for_exit
[ "$(cat "$work/status")" = "exit=1" ] || fail "a directory as the settings file did not stop with 1"
wait_for "The file mrv3.dat is damaged. Please check disk and manual"

echo "hostile files test passed"
