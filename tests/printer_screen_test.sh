#!/bin/bash
# The printer chosen on the set-up menu's item 7 of the real program: PDF
# files in the default folder take the next print run at once; the config
# file gets its printer line and keeps every other byte; a restart prints
# there again. The text file takes the line out again; --printer wins for
# its run; a print queue is chosen when a scheduler has MERIVANE_CUPS_QUEUE.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-printer-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/print_data.sh"
mkdir -p "$work/data" "$work/home/.config/merivane"
make_print_data "$work/data"
config="$work/home/.config/merivane/merivane.conf"
printf '# Set by hand, kept by the program\r\npaper = letter\n\n   # indented comment\npdf-per-student = no' >"$config"
cp "$config" "$work/config.before"
folder="$work/home/Documents/Merivane"

# From the main menu to the printer screen.
to_printer_screen() {
  tmux_ send-keys -t t 1
  wait_for "Initial Set Up Procedure"
  tmux_ send-keys -t t 7
  wait_for "9. Return to Set Up Menu"
}

# A whole-class run from the main menu; row 25 then says where it went.
print_class_from_main_menu() {
  tmux_ send-keys -t t 4
  wait_for "Print Reports from a Class"
  tmux_ send-keys -t t 1
  wait_for "Report Dates"
  tmux_ send-keys -t t 1
  wait_for "Print All Class Reports"
  tmux_ send-keys -t t 2
  wait_for "Please make sure that the printer is ready."
  tmux_ send-keys -t t " "
  wait_for "Print All Class Reports"
  wait_for "$1"
}

pdf_count() { find "$folder" -name '*.pdf' 2>/dev/null | wc -l; }

start "$work/data"
type_date
wait_for "Main Menu"
to_printer_screen
wait_for "Pages go to: the text file printout.txt"
wait_for "1. PDF files in a folder"
wait_for "2. The text file printout.txt in the data folder"
tmux_ send-keys -t t 1
wait_for "Folder for PDF files (Enter keeps it, Escape goes back):"
wait_for "[~/Documents/Merivane"
tmux_ send-keys -t t Enter
wait_for_row25 "Pages now go to PDF files in ~/Documents/Merivane"
[ "$(grep -c '^printer = ' "$config")" = 1 ] || fail "no printer line: $(cat "$config")"
grep -qx "printer = pdf:$folder" "$config" || fail "printer line: $(grep '^printer' "$config")"
# The file ended without a line end: the new line comes after one, of the
# kind its lines before had.
expected="$(cat "$work/config.before"; printf '\nprinter = pdf:%s\n' "$folder")"
[ "$(cat "$config")" = "$expected" ] || fail "config file: $(od -c "$config" | tail -4)"
tmux_ send-keys -t t 9
wait_for "Main Menu"
print_class_from_main_menu "to ~/Documents/Merivane/"
[ "$(pdf_count)" = 1 ] || fail "no PDF file in $folder"
leave_from_report_menu

# A restart prints there again.
start "$work/data"
type_date
wait_for "Main Menu"
print_class_from_main_menu "to ~/Documents/Merivane/"
[ "$(pdf_count)" = 2 ] || fail "the restart did not print into $folder"
leave_from_report_menu

# --printer wins for its run; the choice is kept for the next start.
grep -av '^printer = ' "$config" >"$work/config.without"
start "$work/data" --printer out.txt
type_date
wait_for "Main Menu"
to_printer_screen
wait_for "Pages go to: the text file out.txt"
wait_for "--printer wins for this run; a choice is kept for next start"
tmux_ send-keys -t t 2
wait_for_row25 "Kept for the next start; this run prints as --printer says"
# The text file is the default: no printer line, every other byte as it was.
cmp -s "$config" "$work/config.without" || fail "config file after the text file: $(od -c "$config")"
tmux_ send-keys -t t 9
wait_for "Main Menu"
print_class_from_main_menu "to out.txt"
[ -s "$work/data/out.txt" ] || fail "--printer did not win for its run"
leave_from_report_menu

queue="${MERIVANE_CUPS_QUEUE:-}"
if [ -n "$queue" ] && lpstat -p "$queue" >/dev/null 2>&1; then
  start "$work/data"
  type_date
  wait_for "Main Menu"
  to_printer_screen
  wait_for "Print queue $queue"
  key="$(tmux_ capture-pane -p -t t | sed -n "s/^ *\([3-8]\)\. Print queue $queue\( (default)\)\? *$/\1/p")"
  [ -n "$key" ] || fail "no item for the queue $queue"
  tmux_ send-keys -t t "$key"
  wait_for_row25 "Pages now go to the print queue $queue"
  grep -qx "printer = lp:$queue" "$config" || fail "queue line: $(cat "$config")"
  tmux_ send-keys -t t 9
  wait_for "Main Menu"
  tmux_ send-keys -t t 9
  wait_for_exit
else
  echo "no print queue MERIVANE_CUPS_QUEUE: the queue choice is not tried"
fi
echo "printer screen test passed"
