#!/bin/bash
# The report-entry screen and Delete all in the real program in a real
# terminal (tmux): the grade rows are named by their categories and row 23
# explains the A/R/S keys; the warning says that a copy is kept and the main
# menu then names it; a copy that cannot be made can be given up with N,
# erasing nothing; a pipe in a report file's place is skipped, and the next
# start does not erase the class made after it.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-entry-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"

row() { tmux_ capture-pane -p -t t | sed -n "${1}p"; }
expect_row() { [ "$(row "$1")" = "$2" ] || fail "row $1 is not: $2"; }
erased() { [ "$(cat "$1")" = $'"UNASSIGNED"\r\n\x1a' ]; }

data="$work/data"
mkdir "$data"
(cd "$data" && "$binary" init) >/dev/null 2>&1 || fail "init failed"
printf '"Math 7","Tests","Homework","Projects",50,30,20,2\r\n"Ann Lee"\r\n"Bo Park"\r\n\x1a' \
  > "$data/class1"

# Report entry: the three category names and the key hint, gone after A.
start "$data"
type_date
wait_for "Main Menu"
start_new_report_set
expect_row 18 "Tests"
expect_row 19 "Homework"
expect_row 20 "Projects"
expect_row 23 "A/Enter: write report   R: no report   S: stop, keep for later   Esc: cancel"
tmux_ send-keys -t t A
wait_for "(A/R/S)A"
expect_row 23 ""
tmux_ send-keys -t t Enter Enter Enter Enter Enter
wait_for "Is this data correct (Y/N)"
tmux_ send-keys -t t Y
wait_for "Bo Park"
expect_row 23 "A/Enter: write report   R: no report   S: stop, keep for later   Esc: cancel"
tmux_ send-keys -t t Escape
wait_for "Do you want to cancel this set of reports (Y/N) ?"
tmux_ send-keys -t t Y
wait_for "Select a class"
tmux_ send-keys -t t Escape
wait_for "Main Menu"

# Delete all with `archive` a plain file: the copy fails, N gives up.
printf 'not a folder\n' > "$data/archive"
cp "$data/class1" "$work/class1.before"
tmux_ send-keys -t t 5
wait_for "WARNING"
expect_row 18 "         A copy of every file is kept in archive/ before anything is erased."
tmux_ send-keys -t t y
wait_for "Cannot copy to archive/: not a folder. N gives up, any other key tries again"
tmux_ send-keys -t t x
wait_for "Cannot copy to archive/: not a folder. N gives up, any other key tries again"
tmux_ send-keys -t t n
wait_for "Main Menu"
expect_row 25 "Nothing was erased: the copy in archive/ could not be made (not a folder)."
cmp -s "$work/class1.before" "$data/class1" || fail "class1 was erased"
[ ! -e "$data/mrv3.erasing" ] || fail "an erasing was begun"

# With the archive folder back, Delete all names its copy on row 25.
rm "$data/archive"
tmux_ send-keys -t t 5
wait_for "WARNING"
tmux_ send-keys -t t y
wait_for "; merivane restore brings it back"
archive="$(basename "$(find "$data/archive" -mindepth 1 -maxdepth 1 -type d)")"
expect_row 25 "A copy is in archive/$archive; merivane restore brings it back"
row 7 | grep -qF "Main Menu" || fail "the notice is not on the main menu"
erased "$data/class1" || fail "class1 was not erased"
cmp -s "$work/class1.before" "$data/archive/$archive/class1" || fail "the copy of class1 differs"
tmux_ send-keys -t t 9
wait_for_exit

# A pipe in class5.R8: named and skipped, the marker goes, and a class made
# afterwards outlives the next start.
rm "$data/class5.R8"
mkfifo "$data/class5.R8"
start "$data"
type_date
wait_for "Main Menu"
tmux_ send-keys -t t 5
wait_for "WARNING"
tmux_ send-keys -t t y
wait_for "class5.R8 is not a plain file and was skipped. Hit any key to continue"
tmux_ send-keys -t t x
wait_for "; merivane restore brings it back"
[ ! -e "$data/mrv3.erasing" ] || fail "the erasing marker was left behind"
[ -p "$data/class5.R8" ] || fail "the pipe was touched"
tmux_ send-keys -t t 2
wait_for "1. Create a New Class"
tmux_ send-keys -t t 1
wait_for "Class/Subject Name"
tmux_ send-keys -t t "Art" Enter
wait_for "Student # 1"
tmux_ send-keys -t t "Cy Dunn" Enter
wait_for "Student # 2"
tmux_ send-keys -t t Enter
wait_for "2. Edit an Existing Class"
tmux_ send-keys -t t Escape
wait_for "Main Menu"
tmux_ send-keys -t t 9
wait_for_exit
head -c 5 "$data/class1" | grep -qF '"Art"' || fail "the new class was not saved"
cp "$data/class1" "$work/art"
start "$data"
wait_for "Please enter Todays Date"
[ "$(row 25)" = "" ] || fail "the start said: $(row 25)"
tmux_ send-keys -t t Escape
wait_for_exit
cmp -s "$work/art" "$data/class1" || fail "the next start erased the new class"

echo "entry and erasing test passed"
