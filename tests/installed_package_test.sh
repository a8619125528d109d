#!/bin/bash
# The installed package, as a teacher meets it: the desktop entry's command
# opens a terminal (xterm, as the desktop's x-terminal-emulator, in a
# virtual display) with the installed program in it, waiting at its title
# screen; and the program prints a class to a PDF file with the printing
# module of the installation, not one of a build.
#
#   installed_package_test.sh DESKTOP_FILE
set -u
desktop="$1"
work="$(mktemp -d /tmp/merivane-installed-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/print_data.sh"
display_pids=()
trap 'for pid in "${display_pids[@]}"; do kill "$pid" 2>/dev/null; done; cleanup' EXIT

command_line="$(sed -n 's/^Exec=//p' "$desktop")"
launcher="$(command -v "$command_line")" || fail "the desktop entry's command $command_line cannot be run"
binary="$(command -v merivane)" || fail "no merivane on the PATH"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
display_pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
mkdir -p "$work/home" "$work/terminal"
ln -s "$(command -v xterm)" "$work/terminal/x-terminal-emulator"
(cd "$work/home" && env HOME="$work/home" DISPLAY=":$(cat "$work/display")" \
  PATH="$work/terminal:$PATH" "$launcher" 2>"$work/launcher.err") &
display_pids+=($!)
program=""
for _ in $(seq 150); do
  for pid in $(pgrep -x merivane); do
    [ "$(readlink "/proc/$pid/exe")" = "$(realpath "$binary")" ] &&
      grep -q '^State:.*S (sleeping)' "/proc/$pid/status" && program="$pid"
  done
  [ -n "$program" ] && break
  sleep 0.1
done
[ -n "$program" ] || fail "the desktop entry's command started no program: $(cat "$work/launcher.err")"
grep -qx "HOME=$work/home" <(tr '\0' '\n' <"/proc/$program/environ") ||
  fail "another merivane than the one the desktop entry started"
display_pids+=("$(ps -o ppid= -p "$program" | tr -d ' ')")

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
