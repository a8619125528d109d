#!/bin/bash
# Prints a class through the real program into PDF files and reads them
# back with the PDF tools: page count, paper, title and creator; the words
# of every page on the same lines and at the same columns as the file
# destination prints them, inside margins of 15 mm; a second run beside the
# first; and a directory that cannot be written, given up with Escape.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-pdf-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"
source "$(dirname "$0")/print_data.sh"
for tool in pdfinfo pdftotext; do
  command -v "$tool" >/dev/null || { echo "no $tool (poppler-utils): skipped"; exit 77; }
done
mkdir "$work/data"
make_print_data "$work/data"

# print_class ARGS...: a whole-class run of class 1 with these options.
print_class() {
  start "$work/data" "$@"
  to_class_run
  tmux_ send-keys -t t " "
  wait_for "Print All Class Reports"
  leave_from_report_menu
}

# The grid of the pages: 10 point DejaVu Sans Mono, lines 11.4 points
# apart, the first line's top 18 mm from the top of the sheet.
ADVANCE=6.0205078
PITCH=11.4
TOP=51.023622
MARGIN=42.519685  # 15 mm

# The printed text, page by page, as "=== page N" and its lines without
# trailing blanks, the empty lines at a page's end left out.
file_pages() {
  awk 'BEGIN { RS = "\f" }
       NR > 1 { sub(/^\n/, "") }
       $0 != "" || NR == 1 {
         print "=== page " NR
         n = split($0, lines, "\n"); last = 0
         for (i = 1; i <= n; i++) { sub(/ +$/, "", lines[i]); if (lines[i] != "") last = i }
         for (i = 1; i <= last; i++) print lines[i]
       }' "$1"
}

# The same, put together from the place of every word that pdftotext
# finds: its line from its top, its column from its left edge on the grid.
# Also fails when a word lies outside the margins.
pdf_pages() {
  pdftotext -bbox "$1" - | awk -v advance=$ADVANCE -v pitch=$PITCH -v top=$TOP -v margin=$MARGIN '
    function attribute(name,   s) {
      s = $0; sub(".*" name "=\"", "", s); sub("\".*", "", s); return s + 0
    }
    function flush(   r, c, line, at, text) {
      if (page == 0) return
      print "=== page " page
      for (r = 0; r <= lastRow; r++) {
        line = ""; at = 1
        for (c = 1; c <= 80; c++) {
          if (!((r, c) in words)) continue
          text = words[r, c]
          while (at < c) { line = line " "; at++ }
          line = line text
          at += length(text) - gsub(/[\200-\277]/, "", text)
        }
        print line
      }
      split("", words); lastRow = 0
    }
    /<page / { flush(); page++; width = attribute("width"); height = attribute("height")
               left = (width - 80 * advance) / 2 }
    /<word / {
      x = attribute("xMin"); y = attribute("yMin")
      if (x < margin || attribute("xMax") > width - margin || y < margin || attribute("yMax") > height - margin)
        { print "word outside the margins on page " page ": " $0; bad = 1 }
      text = $0; sub(/^.*">/, "", text); sub(/<\/word>.*$/, "", text)
      gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
      gsub(/&apos;|&#39;/, "\047", text); gsub(/&amp;/, "\\&", text)
      row = int((y - top) / pitch + 0.5); column = int((x - left) / advance + 0.5) + 1
      words[row, column] = text
      if (row > lastRow) lastRow = row
    }
    END { flush(); exit bad }'
}

# pdftotext -layout may space the words otherwise; its words and lines are
# still those printed.
words_of() { tr '\f' '\n' | sed 's/^ *//; s/ *$//; s/  */ /g' | grep -v '^$'; }

# What the file destination prints for the run.
print_class --printer printout.txt
file_pages "$work/data/printout.txt" > "$work/expected"
grep -qF "STUDENT :  Renée Lee" "$work/expected" || fail "the accented letter is not in the printed text"
[ "$(grep -c '^=== page' "$work/expected")" = 2 ] || fail "expected 2 printed pages"

check_pdf() {  # FILE PAPER-SIZE-TEXT
  local pdf="$1" size="$2" info
  [ -f "$pdf" ] || fail "no file $pdf"
  info="$(pdfinfo "$pdf")"
  echo "$info" | grep -qE '^Pages: +2$' || fail "$pdf: not 2 pages: $info"
  echo "$info" | grep -qE "^Page size: +$size" || fail "$pdf: page size: $info"
  echo "$info" | grep -qE '^Title: +Math 7 Jan 5,1994 reports$' || fail "$pdf: title: $info"
  echo "$info" | grep -qE '^Creator: +Merivane [0-9]' || fail "$pdf: creator: $info"
  pdf_pages "$pdf" > "$work/got" || fail "$pdf: $(grep outside "$work/got" | head -3)"
  diff "$work/expected" "$work/got" >&2 || fail "$pdf: the words and columns differ from the printed text"
  diff <(words_of < "$work/data/printout.txt") <(pdftotext -layout "$pdf" - | words_of) >&2 ||
    fail "$pdf: pdftotext -layout reads other words"
}

print_class --printer "pdf:$work/pdfs/reports"
check_pdf "$work/pdfs/reports/Math 7 Jan 5,1994 reports.pdf" "595.276 x 841.89 pts \(A4\)"
before="$(cksum < "$work/pdfs/reports/Math 7 Jan 5,1994 reports.pdf")"

# The same run again, on Letter: a new file beside the first.
print_class --printer "pdf:$work/pdfs/reports" --paper letter
check_pdf "$work/pdfs/reports/Math 7 Jan 5,1994 reports (2).pdf" "612 x 792 pts \(letter\)"
[ "$(cksum < "$work/pdfs/reports/Math 7 Jan 5,1994 reports.pdf")" = "$before" ] || fail "the first file was changed"
[ "$(ls -A "$work/pdfs/reports" | wc -l)" = 2 ] || fail "other files in the directory: $(ls -A "$work/pdfs/reports")"

# A directory that cannot be made (its parent is a file, which stops root
# too): the printer message, another attempt after a key, and Escape gives
# the run up and goes back to the report menu with nothing written.
printer_message="        Please check printer/paper. Hit any key to continue"
echo "not a directory" > "$work/blocker"
start "$work/data" --printer "pdf:$work/blocker/reports"
to_class_run
tmux_ send-keys -t t " "
wait_for "$printer_message"
tmux_ send-keys -t t "k"
sleep 0.3
wait_for "$printer_message"
tmux_ send-keys -t t Escape
wait_for "Print All Class Reports"
tmux_ capture-pane -p -t t | grep -qF "Please check printer/paper" && fail "the message stayed after Escape"
[ -z "$(find "$work" -name '*.pdf' -newer "$work/blocker")" ] || fail "a PDF was written for the run given up"
# Once the directory can be made, a key at the message writes the run, once.
tmux_ send-keys -t t "2"
wait_for "Please make sure that the printer is ready."
tmux_ send-keys -t t " "
wait_for "$printer_message"
rm "$work/blocker"
tmux_ send-keys -t t "k"
wait_for "Print All Class Reports"
leave_from_report_menu
[ "$(ls -A "$work/blocker/reports")" = "Math 7 Jan 5,1994 reports.pdf" ] ||
  fail "expected the one PDF: $(ls -A "$work/blocker/reports")"
pdf_pages "$work/blocker/reports/Math 7 Jan 5,1994 reports.pdf" | diff "$work/expected" - >&2 ||
  fail "the PDF written after the fault is not the run's"
echo "pdf test passed"
