#!/bin/bash
# The printing libraries are loaded only to print to PDF files or a queue:
# the program at its main menu with a file printer has mapped none of them.
# Installed with cmake --install into a fresh prefix, the program finds its
# printing module there, loads it at start for pdf:DIR and prints a class
# into a PDF; without the module, pdf:DIR and lp are refused at start with
# status 2, and a file printer still works.
#
#   print_module_test.sh PROGRAM CMAKE BUILD_FOLDER
set -u
binary="$(realpath "$1")"
cmake="$2"
build="$3"
work="$(mktemp -d /tmp/merivane-module-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/print_data.sh"
PRINTING_LIBRARIES='/(libcairo|libfontconfig|libcups)[^/]*\.so|/printing\.so'

# The shared objects the program in the tmux pane has mapped.
mapped() {
  local shell pid
  shell="$(tmux_ display-message -p -t t '#{pane_pid}')"
  pid="$(pgrep -P "$shell" -x merivane)" || fail "no running program found"
  awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" | sort -u
}

mkdir "$work/data"
make_print_data "$work/data"
start "$work/data"
type_date
wait_for "Main Menu"
loaded="$(mapped)"
echo "$loaded" | grep -q 'libncursesw' || fail "the maps show no libraries at all: $loaded"
echo "$loaded" | grep -E "$PRINTING_LIBRARIES" && fail "printing libraries loaded for a file printer"
tmux_ send-keys -t t "9"
wait_for_exit

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
binary="$prefix/bin/merivane"
start "$work/data" --printer "pdf:$work/pdfs"
wait_for "Please enter Todays Date"
module="$(mapped | grep '/printing\.so$')" || fail "the printing module was not loaded at start"
case "$module" in
  "$(realpath "$prefix")"/*) ;;
  *) fail "the module came from outside the installed prefix: $module" ;;
esac
mapped | grep -q '/libcairo' || fail "cairo was not loaded with the module"
to_class_run
tmux_ send-keys -t t " "
wait_for "Print All Class Reports"
[ "$(mapped | grep '/printing\.so$')" = "$module" ] || fail "the module did not stay loaded"
leave_from_report_menu
pdf="$work/pdfs/Math 7 Jan 5,1994 reports.pdf"
[ "$(head -c 5 "$pdf" 2>/dev/null)" = "%PDF-" ] || fail "no PDF: $(ls -A "$work/pdfs" 2>&1)"
if command -v pdfinfo >/dev/null; then
  pdfinfo "$pdf" | grep -qE '^Pages: +2$' || fail "the PDF does not have 2 pages"
fi

# Without the module: refused at start, in words, before the screen is
# taken over.
rm "$prefix/$(cd "$prefix" && find . -name printing.so)" || fail "the installed module not found"
for destination in "pdf:$work/pdfs" lp lp:Office; do
  start "$work/data" --printer "$destination"
  wait_for_exit
  [ "$(cat "$work/status")" = "exit=2" ] ||
    fail "--printer $destination without the module: $(cat "$work/status")"
  tmux_ capture-pane -p -J -t t | tr -d '\n' |
    grep -qF "merivane: printing to $destination needs the printing module, which cannot be loaded: " ||
    fail "--printer $destination without the module: no message"
done
start "$work/data" --printer out.txt
type_date
wait_for "Main Menu"
tmux_ send-keys -t t "9"
wait_for_exit
[ "$(cat "$work/status")" = "exit=0" ] || fail "a file printer did not work without the module"
echo "print module test passed"
