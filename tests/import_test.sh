#!/bin/bash
# Class lists in the real program in a real terminal (tmux): the class
# menu's import lists the lists of the data folder, the home folder,
# Downloads and Documents by number, newest first, and imports the one
# picked; `merivane sort` puts a class with an open report set in order,
# leaves the set as it was, and the set can be continued.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-import-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"
# The screens look in the home folder: a scratch one.
export HOME="$work/home"
mkdir -p "$HOME/Downloads" "$HOME/Documents"

row() { tmux_ capture-pane -p -t t | sed -n "$1p" | sed 's/ *$//'; }

data="$work/data"
mkdir "$data"
(cd "$data" && "$binary" init) >/dev/null 2>&1 || fail "init failed"
printf 'Student Name;Room\r\nZo\xeb M\xfcller;4\r\nAl Wu;4\r\nBo Lee;4\r\n' > "$HOME/Downloads/Math 7.csv"
printf 'Surname,Given name\nLind,Cy\n' > "$HOME/Documents/Art 8.csv"
touch -d '2 days ago' "$HOME/Documents/Art 8.csv"
printf 'Shopping list\nmilk\n' > "$HOME/notes.txt"
printf 'name\nprinted page\n' > "$data/printout.txt"

start "$data"
type_date
wait_for "Main Menu"
tmux_ send-keys -t t 2
wait_for "3. Import a Class List"
tmux_ send-keys -t t 3
wait_for "Which class list would you like to import?"
[ "$(row 11)" = "                      1. Math 7.csv                        Downloads" ] ||
  fail "row 11: $(row 11)"
[ "$(row 12)" = "                      2. Art 8.csv                         Documents" ] ||
  fail "row 12: $(row 12)"
[ "$(row 13)" = "" ] || fail "a file without a name column, or the printer's file, was listed"
# Not UTF-8: the screen asks which character set, showing the names both ways.
tmux_ send-keys -t t 1
wait_for "Which character set was this list saved in?"
[ "$(row 12)" = "                         Zoë Müller" ] || fail "row 12: $(row 12)"
tmux_ send-keys -t t 1
wait_for "class 1: Math 7, 3 students"
[ "$(row 23)" = "class 1: Math 7, 3 students" ] || fail "row 23: $(row 23)"
[ "$(row 24)" = "read as Windows-1252, since Math 7.csv is not UTF-8" ] || fail "row 24: $(row 24)"
[ "$(row 22)" = "                        Choice" ] || fail "row 22: $(row 22)"
printf '"Math 7","GRADES","","",100,0,0\r\n3\r\n"Zo\211 M\201ller"\r\n"Al Wu"\r\n"Bo Lee"\r\n\032' |
  cmp -s - "$data/class1" || fail "class1: $(od -c "$data/class1")"
# Twice: the question, and N imports nothing.
tmux_ send-keys -t t 1
wait_for "Which character set was this list saved in?"
tmux_ send-keys -t t 1
wait_for "Class 1 already holds this list. Import it again? (Y/N)"
tmux_ send-keys -t t n
settle
[ "$(head -c 12 "$data/class2")" = '"UNASSIGNED"' ] || fail "N imported the list again"
tmux_ send-keys -t t Escape
wait_for "2. Edit an Existing Class"

# An open set of the class: the first student's report, then S.
tmux_ send-keys -t t Escape
wait_for "Main Menu"
start_new_report_set
tmux_ send-keys -t t A Enter 9 0 Enter Enter Enter
wait_for "Is this data correct (Y/N)"
tmux_ send-keys -t t Y
wait_for "[Al Wu"
tmux_ send-keys -t t S
wait_for "Select a class"
tmux_ send-keys -t t Escape
wait_for "Main Menu"
tmux_ send-keys -t t 9
wait_for_exit
grep -q '^"INC ' "$data/class1.R1" || fail "the set was not left open"
cp "$data/class1.R1" "$work/set-before"

out="$(cd "$data" && "$binary" sort --class 1)" || fail "sort failed"
[ "$out" = "class 1: Math 7, 3 students in order of last name
its report set (1 of them open) keeps the order it was made in, since each set holds its own copy of the list" ] ||
  fail "sort said: $out"
printf '"Math 7","GRADES","","",100,0,0,3\r\n"Bo Lee"\r\n"Zo\211 M\201ller"\r\n"Al Wu"\r\n\032' |
  cmp -s - "$data/class1" || fail "sorted class1: $(od -c "$data/class1")"
cmp -s "$work/set-before" "$data/class1.R1" || fail "sort changed the open set"

# The set goes on where it stopped, with its own list.
start "$data"
type_date
wait_for "Main Menu"
tmux_ send-keys -t t 3
wait_for "Select a class"
tmux_ send-keys -t t 1
wait_for "2. Continue with Previous Set of Reports"
tmux_ send-keys -t t 2
wait_for "Select a report to complete"
tmux_ send-keys -t t 1
wait_for "[Al Wu"
tmux_ send-keys -t t A Enter 8 0 Enter Enter Enter
wait_for "Is this data correct (Y/N)"
tmux_ send-keys -t t Y
wait_for "[Bo Lee"
tmux_ send-keys -t t S
wait_for "Select a class"
tmux_ send-keys -t t Escape
wait_for "Main Menu"
tmux_ send-keys -t t 9
wait_for_exit
grep -q $'^"Al Wu","A"\r$' "$data/class1.R1" || fail "the continued set lost its second student"
grep -q $'^"80","",""\r$' "$data/class1.R1" || fail "the continued set lost the new grade"

# A Central European list whose file name is too long for a class name:
# read as Windows-1250, the nearest letters asked about, the class name
# typed with letters the code page lacks.
printf 'Name\r\n\243ukasz Nowak\r\nAnna Wu\r\n' > "$HOME/Downloads/Klasa 6B - eksport z dziennika.csv"
start "$data"
type_date
wait_for "Main Menu"
tmux_ send-keys -t t 2
wait_for "3. Import a Class List"
tmux_ send-keys -t t 3
wait_for "1. Klasa 6B - eksport z dziennika... Downloads"
tmux_ send-keys -t t 1
wait_for "Which character set was this list saved in?"
[ "$(row 12)" = "                         £ukasz Nowak" ] || fail "row 12: $(row 12)"
[ "$(row 15)" = "                         Lukasz Nowak" ] || fail "row 15: $(row 15)"
tmux_ send-keys -t t 2
wait_for "1 name needs the nearest letters: Lukasz Nowak. Write it so? (Y/N)"
tmux_ send-keys -t t y
wait_for "Class name (20 char's) [Klasa 6B - eksport z]"
tmux_ send-keys -t t BSpace "Łódź 6B" Enter
wait_for "class 2: Lódz 6B, 2 students"
[ "$(row 24)" = "read as Windows-1250, since Klasa 6B - eksport z dziennika.csv is not UTF-8" ] ||
  fail "row 24: $(row 24)"
printf '"L\242dz 6B","GRADES","","",100,0,0\r\n2\r\n"Lukasz Nowak"\r\n"Anna Wu"\r\n\032' |
  cmp -s - "$data/class2" || fail "class2: $(od -c "$data/class2")"
tmux_ send-keys -t t Escape
wait_for "2. Edit an Existing Class"
tmux_ send-keys -t t Escape
wait_for "Main Menu"
tmux_ send-keys -t t 9
wait_for_exit

echo "import test passed"
