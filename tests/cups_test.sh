#!/bin/bash
# Prints a whole class through the real program to a CUPS PDF queue and
# checks the PDF: one page per student with a report, titled with the class
# and the report date. Needs a running scheduler and a cups-pdf queue named
# by MERIVANE_CUPS_QUEUE; without them it is skipped (exit 77).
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

cd "$work" && "$binary" --init >/dev/null 2>&1 || fail "--init"
crlf() { for line in "$@"; do printf '%s\r\n' "$line"; done; printf '\032'; }
crlf '"Math 7","GRADES","","",100,0,0' '3' '"Ann Lee"' '"Bo Park"' '"Cy Dunn"' > class1
marks='*0*0000000000000000000000000'
grades() { printf '"%s","",""\n' "$@" | head -8; for _ in $(seq $((8 - $#))); do echo '"","",""'; done; }
{
  echo '"Jan 5,1994","Hill School","Ms Grey","Line one","Line two","Line three","1993-94","555-1234"'
  for k in $(seq 28); do echo "\"Comment number $k\""; done
  echo '"Math 7","GRADES","","",100,0,0'
  echo '3'
  echo '"Ann Lee","A"'; echo "\"$marks\""; grades 90 80; echo '"Good work",""'
  echo '"Bo Park","R"'
  echo '"Cy Dunn","A"'; echo "\"$marks\""; grades 70; echo '"",""'
} | sed 's/$/\r/' > class1.R1
printf '\032' >> class1.R1

# A PDF written after this stamp is this run's (a reused job number makes
# cups-pdf replace an older file of the same name).
touch "$work/stamp"
start "$work" --printer "lp:$queue"
wait_for "Please enter Todays Date"
tmux_ send-keys -t t "Jan" Enter "5" Enter "1994" Enter
wait_for "Main Menu"
tmux_ send-keys -t t "4"
wait_for "Print Reports from a Class"
tmux_ send-keys -t t "1"
wait_for "Report Dates"
tmux_ send-keys -t t "1"
wait_for "Print All Class Reports"
tmux_ send-keys -t t "2"
wait_for "Please make sure that the printer is ready."
tmux_ send-keys -t t " "
wait_for "Print All Class Reports"
tmux_ send-keys -t t Escape
wait_for "Report Dates"
tmux_ send-keys -t t Escape
wait_for "Print Reports from a Class"
tmux_ send-keys -t t Escape
wait_for "Main Menu"
tmux_ send-keys -t t "9"
wait_for_exit

# The job goes through the scheduler and the PDF back end.
pdf=""
for _ in $(seq 300); do
  newest="$(find "$pdf_dir" -maxdepth 1 -name '*.pdf' -newer "$work/stamp" 2>/dev/null | head -1)"
  if [ -n "$newest" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then
    pdf="$newest"
    break
  fi
  sleep 0.2
done
[ -n "$pdf" ] || fail "no PDF arrived in $pdf_dir"
sleep 1
info="$(pdfinfo "$pdf")"
echo "$info" | grep -E '^(Title|Pages):'
echo "$info" | grep -qE '^Pages: +2$' || fail "expected 2 pages (students with a report)"
echo "$info" | grep -qE '^Title: +\(?Math 7 Jan 5,1994\)?$' || fail "job title"
echo "cups test passed"
