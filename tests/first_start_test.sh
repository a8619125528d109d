#!/bin/bash
# The first start of the real program in a real terminal (tmux): an empty
# home gets the question of a new installation (Y makes it, N and Escape
# end with the command that would); a folder short of one file stops and
# names it; the config file chooses the data folder, the printer and the
# paper, and a wrong line in it is named; NO_COLOR and a locale that is not
# UTF-8 keep the screens readable.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-first-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/print_data.sh"

home="$work/home"
config="$home/.config/merivane/merivane.conf"
mkdir -p "$home" "$work/empty"
data_home="$home/.local/share/merivane"

# No data anywhere: the question on the rows under the title's frame.
for answer in N Escape; do
  start "$work/empty" "2>'$work/err'"
  wait_for "Make a new installation there? (Y/N)"
  screen="$(tmux_ capture-pane -p -t t)"
  [ "$(sed -n 22p <<<"$screen")" = " There is no Merivane data in" ] || fail "row 22"
  [ "$(sed -n 23p <<<"$screen")" = " $data_home" ] || fail "row 23 does not name $data_home"
  grep -qF "Please enter Todays Date" <<<"$screen" || fail "not on the title screen"
  tmux_ send-keys -t t "$answer"
  wait_for_exit
  [ "$(cat "$work/status")" = "exit=1" ] || fail "$answer did not end with status 1"
  grep -qxF "merivane: to make a new installation there: merivane init --data $data_home" \
    "$work/err" || fail "$answer: stderr was: $(cat "$work/err")"
  [ ! -e "$home/.local" ] || fail "$answer made something"
done

# Y makes the installation, folders too, and goes on to the date.
start "$work/empty"
wait_for "Make a new installation there? (Y/N)"
tmux_ send-keys -t t y
type_date
wait_for "Main Menu"
[ "$(ls "$data_home" | wc -l)" = 46 ] || fail "Y did not make 46 data files in $data_home"
[ -z "$(ls "$work/empty")" ] || fail "Y wrote into the current folder"
tmux_ send-keys -t t 9
wait_for_exit
[ "$(cat "$work/status")" = "exit=0" ] || fail "the run after Y did not end with 0"

# 45 of the 46 files: the missing-file stop as ever, and stderr names the
# file and the way back.
rm "$data_home/mrv3.dat"
start "$work/empty" "2>'$work/err'"
type_date
wait_for_exit
[ "$(cat "$work/status")" = "exit=1" ] || fail "a missing file did not end with 1"
wait_for "You are missing a necessary file. Please check disk and manual"
grep -qxF "merivane: 1 of the 46 data files is missing in $data_home: mrv3.dat" "$work/err" ||
  fail "stderr did not list the missing file: $(cat "$work/err")"
grep -qF "merivane restore" "$work/err" || fail "stderr did not name merivane restore"

# The config file: every key, "~" for home; a class run goes to a PDF file
# on Letter paper in ~/Reports, from the data folder ~/school.
mkdir -p "$home/school" "$(dirname "$config")"
make_print_data "$home/school"
printf '%s\n' "# kept between starts" "data = ~/school" "printer = pdf:~/Reports" \
  "paper = letter" "pdf-per-student = no" > "$config"
start "$work/empty"
to_class_run
tmux_ send-keys -t t " "
wait_for "Print All Class Reports"
leave_from_report_menu
pdf="$(ls "$home/Reports"/*.pdf 2>/dev/null | head -1)"
[ -n "$pdf" ] || fail "no PDF file in ~/Reports"
if command -v pdfinfo >/dev/null; then
  pdfinfo "$pdf" | grep -q "612 x 792 pts" || fail "the PDF is not on Letter paper"
fi

# Without a printer chosen, printing goes to printout.txt in the data folder.
printf 'data = ~/school\n' > "$config"
start "$work/empty"
to_class_run
tmux_ send-keys -t t " "
wait_for "Print All Class Reports"
leave_from_report_menu
grep -q "Math 7" "$home/school/printout.txt" || fail "nothing printed to ~/school/printout.txt"
[ ! -e "$work/empty/printout.txt" ] || fail "printed into the current folder"

# A wrong line stops the start, naming the file and the line.
printf 'data = ~/school\npaper = letter\ncolour = blue\n' > "$config"
start "$work/empty" "2>'$work/err'"
wait_for_exit
[ "$(cat "$work/status")" = "exit=2" ] || fail "a wrong config line did not end with 2"
[ "$(cat "$work/err")" = "merivane: $config, line 3: unknown key \"colour\"" ] ||
  fail "a wrong config line said: $(cat "$work/err")"
rm "$config"

# The screens without a terminal on standard input or output say so and
# point to the commands.
message="$(cd "$home/school" && HOME="$home" "$binary" </dev/null 2>&1 >/dev/null)"
[ $? = 1 ] || fail "standard input from /dev/null did not end with 1"
[ "$message" = "merivane: standard input is not a terminal, and the screens need one; merivane help lists the commands, which need none" ] ||
  fail "standard input from /dev/null said: $message"
start "$home/school" ">'$work/out' 2>'$work/err'"
wait_for_exit
[ "$(cat "$work/status")" = "exit=1" ] || fail "standard output to a file did not end with 1"
grep -qF "standard output is not a terminal" "$work/err" || fail "stdout to a file said: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "the screens wrote to a file"

# NO_COLOR: no colour at all; bright text is bold.
environment="NO_COLOR=1" start "$home/school"
type_date
wait_for "Main Menu"
coloured="$(tmux_ capture-pane -p -e -t t)"
grep -qE $'\e\\[([0-9;]*;)?(3[0-7]|9[0-7]|38)[;m]' <<<"$coloured" && fail "NO_COLOR still shows colours"
grep -qF $'\e[1mMain Menu' <<<"$coloured" || fail "the light cyan title is not bold under NO_COLOR"
# The grade slots' numbers stand in a reverse bar.
start_new_report_set
tmux_ send-keys -t t A Enter
wait_for "Additional Comment"
coloured="$(tmux_ capture-pane -p -e -t t)"
grep -qF $'GRADES          \e[7m 1' <<<"$coloured" || fail "no reverse bar under NO_COLOR: $(grep GRADES <<<"$coloured" | cat -v)"
grep -qE $'\e\\[([0-9;]*;)?(3[0-7]|9[0-7]|38)[;m]' <<<"$coloured" && fail "NO_COLOR shows colours"

# Outside UTF-8 the frame and the big letters come from the terminal's
# line-drawing set (tmux marks them as such), not from '+', '-' and '|'.
environment="LC_ALL=C" start "$home/school"
wait_for "Please enter Todays Date"
drawn="$(tmux_ capture-pane -p -e -t t | sed -n 2p)"
grep -qF $'\x0elwklqkwqkww' <<<"$drawn" || fail "the big letters are not line drawing: $drawn"
tmux_ send-keys -t t Escape
wait_for_exit
echo "first start test passed"
