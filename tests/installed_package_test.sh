#!/bin/bash
# The installed package, as a teacher meets it: the desktop entry's command,
# in a terminal, starts the program (a first start in an empty home, so Y
# makes the installation and the date is asked); and the program prints a
# class to a PDF file with the printing module of the installation, not one
# of a build.
#
#   installed_package_test.sh DESKTOP_FILE
set -u
desktop="$1"
work="$(mktemp -d /tmp/merivane-installed-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/print_data.sh"

command_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ -n "$command_line" ] || fail "$desktop has no Exec line"
binary="$(command -v "$command_line")" || fail "the desktop entry's command $command_line is not on the PATH"
mkdir -p "$work/home" "$work/empty"
start "$work/empty"
wait_for "Make a new installation there? (Y/N)"
tmux_ send-keys -t t y
type_date
wait_for "Main Menu"
tmux_ send-keys -t t "9"
wait_for_exit
[ "$(cat "$work/status")" = "exit=0" ] || fail "the desktop entry's command: $(cat "$work/status")"
[ -f "$work/home/.local/share/merivane/mrv3.dat" ] || fail "no installation made in the home"

mkdir "$work/data"
make_print_data "$work/data"
start "$work/data" --printer "pdf:$work/pdfs"
wait_for "Please enter Todays Date"
shell="$(tmux_ display-message -p -t t '#{pane_pid}')"
pid="$(pgrep -P "$shell" -x merivane)" || fail "no running program found"
module="$(awk '$6 ~ /\/printing\.so$/ { print $6 }' "/proc/$pid/maps" | sort -u)"
library_folder="$(dirname "$(dirname "$(realpath "$binary")")")/lib"
case "$module" in
  "$library_folder"/*/merivane/printing.so) ;;
  *) fail "the printing module came from ${module:-nowhere}, not from $library_folder" ;;
esac
to_class_run
tmux_ send-keys -t t " "
wait_for "Print All Class Reports"
leave_from_report_menu
pdf="$work/pdfs/Math 7 Jan 5,1994 reports.pdf"
pdfinfo "$pdf" 2>/dev/null | grep -qE '^Pages: +2$' || fail "no PDF of 2 pages: $(ls -A "$work/pdfs" 2>&1)"
echo "installed package test passed"
