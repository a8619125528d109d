#!/bin/bash
# Prints a whole class through the real program to a CUPS PDF queue and
# checks the PDF: one page per student with a report, titled with the class,
# the report date and the kind of run. A queue that does not exist is
# refused at start-up; at a queue that refuses jobs the print system's
# reason is shown and Escape gives the run up, and once the queue takes jobs
# again a key sends the job, once. After each run the bottom row names the
# queue and the job, or says that the run was given up. Needs a running scheduler and a cups-pdf
# queue named by MERIVANE_CUPS_QUEUE; without them it is skipped (exit 77).
set -u
binary="$1"
queue="${MERIVANE_CUPS_QUEUE:-}"
if [ -z "$queue" ] || ! lpstat -p "$queue" >/dev/null 2>&1; then
  echo "no CUPS queue to print to: skipped"
  exit 77
fi
# cups-pdf writes into the PDF folder of the job owner's home.
pdf_dir="${MERIVANE_CUPS_PDF_DIR:-$(getent passwd "$(id -un)" | cut -d: -f6)/PDF}"
work="$(mktemp -d /tmp/merivane-cups-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/print_data.sh"
make_print_data "$work"

# A PDF written after this stamp is this run's (a reused job number makes
# cups-pdf replace an older file of the same name).
touch "$work/stamp"
start "$work" --printer "lp:$queue"
to_class_run
tmux_ send-keys -t t " "
wait_for "Print All Class Reports"
wait_for " as job "
notice="$(tmux_ capture-pane -p -t t | sed -n 25p | sed 's/ *$//')"
[[ "$notice" =~ ^"Sent 2 pages to $queue as job "([0-9]+)$ ]] || fail "row 25: $notice"
job="${BASH_REMATCH[1]}"
leave_from_report_menu
lpstat -W all -o "$queue" | grep -q "^$queue-$job " || fail "the print system has no job $queue-$job"

# The job goes through the scheduler and the PDF back end, and the PDF is
# whole once the PDF tools read it.
pdf=""
pdf_arrived() {
  pdf="$(find "$pdf_dir" -maxdepth 1 -name '*.pdf' -newer "$work/stamp" 2>/dev/null | head -1)"
  [ -n "$pdf" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && pdfinfo "$pdf" >/dev/null 2>&1
}
WAIT_LIMIT=60 poll_until "no PDF arrived in $pdf_dir" pdf_arrived
info="$(pdfinfo "$pdf")"
echo "$info" | grep -E '^(Title|Pages):'
echo "$info" | grep -qE '^Pages: +2$' || fail "expected 2 pages (students with a report)"
# cups-pdf puts the job title in brackets.
echo "$info" | grep -qE '^Title: +\(?Math 7 Jan 5,1994 reports\)?$' || fail "job title"

# A queue that does not exist: refused before the screen is taken over,
# naming the problem and the queues there are.
message="$(cd "$work" && ASAN_OPTIONS=detect_leaks=0 "$binary" --printer lp:merivane-no-such-queue 2>&1 </dev/null)"
status=$?
[ "$status" = 2 ] || fail "an unknown queue gave status $status"
echo "$message" | grep -qF 'there is no print queue named "merivane-no-such-queue"' || fail "message: $message"
echo "$message" | grep -qF "$queue" || fail "the queues are not listed: $message"

# A queue of its own that refuses jobs, so that nothing else printing at
# the same time is refused. Making one needs the rights of an administrator.
refusing="MerivaneRefusing$$"
if ! lpadmin -p "$refusing" -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null; then
  echo "cannot make a print queue here: the refusing queue is not tested"
  echo "cups test passed"
  exit 0
fi
trap 'lpadmin -x "$refusing" 2>/dev/null; cleanup' EXIT
cupsreject "$refusing" || fail "cupsreject"
jobs_of() { lpstat -W all -o "$refusing" 2>/dev/null | wc -l; }
start "$work" --printer "lp:$refusing"
to_class_run
tmux_ send-keys -t t " "
wait_for "        Please check printer/paper. Hit any key to continue"
wait_for "Destination \"$refusing\" is not accepting jobs."
tmux_ send-keys -t t Escape
wait_for "Print All Class Reports"
wait_for_row25 "Printing was given up; nothing was printed"
tmux_ capture-pane -p -t t | grep -qF "not accepting jobs" && fail "the reason stayed after Escape"
# The run given up is not sent when the queue takes jobs again: with the
# program settled at the menu, it sends nothing more.
cupsaccept "$refusing" || fail "cupsaccept"
settle
[ "$(jobs_of)" = 0 ] || fail "a job was sent for the run given up"
cupsreject "$refusing" || fail "cupsreject"
tmux_ send-keys -t t "2"
wait_for "Please make sure that the printer is ready."
tmux_ send-keys -t t " "
wait_for "not accepting jobs."
cupsaccept "$refusing" || fail "cupsaccept"
tmux_ send-keys -t t "k"
wait_for "Print All Class Reports"
wait_for " as job "
tmux_ capture-pane -p -t t | sed -n 25p | grep -qE "^Sent 2 pages to $refusing as job [0-9]+ *$" ||
  fail "row 25 after the retry: $(tmux_ capture-pane -p -t t | sed -n 25p)"
leave_from_report_menu
[ "$(jobs_of)" = 1 ] || fail "expected one job after the retry, found $(jobs_of)"
echo "cups test passed"
