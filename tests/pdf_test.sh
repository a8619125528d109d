#!/bin/bash
# Prints a class through the real program into PDF files and reads them
# back with the PDF tools: page count, paper, title and creator; the words
# of every page on the same lines and at the same columns as the file
# destination prints them, inside margins of 15 mm; a second run beside the
# first; a directory that cannot be written, given up with Escape; a file
# for each student, and a single student's page, named with the student;
# files a killed run left aside, removed at the next start unless another
# copy holds them. After every run the bottom row says where it went.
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

# print_class NOTICE ARGS...: a whole-class run of class 1 with these
# options, after which row 25 of the report menu reads NOTICE.
print_class() {
  local notice="$1"
  shift
  start "$work/data" "$@"
  to_class_run
  tmux_ send-keys -t t " "
  wait_for "Print All Class Reports"
  wait_for_row25 "$notice"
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
print_class "Added 2 pages to printout.txt" --printer printout.txt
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

# A file outside the current folder is named with its folder.
mkdir "$work/elsewhere"
print_class "Added 2 pages to $work/elsewhere/p.txt" --printer "$work/elsewhere/p.txt"
cmp -s "$work/elsewhere/p.txt" "$work/data/printout.txt" || fail "the file elsewhere differs"

print_class "Printed 2 pages to ~/r/Math 7 Jan 5,1994 reports.pdf" --printer "pdf:$work/home/r"
check_pdf "$work/home/r/Math 7 Jan 5,1994 reports.pdf" "595.276 x 841.89 pts \(A4\)"
before="$(cksum < "$work/home/r/Math 7 Jan 5,1994 reports.pdf")"

# The same run again, on Letter: a new file beside the first.
print_class "Printed 2 pages to ~/r/Math 7 Jan 5,1994 reports (2).pdf" \
  --printer "pdf:$work/home/r" --paper letter
check_pdf "$work/home/r/Math 7 Jan 5,1994 reports (2).pdf" "612 x 792 pts \(letter\)"
[ "$(cksum < "$work/home/r/Math 7 Jan 5,1994 reports.pdf")" = "$before" ] || fail "the first file was changed"
[ "$(ls -A "$work/home/r" | wc -l)" = 2 ] || fail "other files in the directory: $(ls -A "$work/home/r")"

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
wait_for "$printer_message"
tmux_ send-keys -t t Escape
wait_for "Print All Class Reports"
wait_for_row25 "Printing was given up; nothing was printed"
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

# One file per student, each holding that student's page as printed, and
# named with the student in UTF-8. A file that a killed run left aside is
# removed at the start; one that another running copy holds is not.
each="$work/home/each"
mkdir "$each"
echo "half" > "$each/.Math 7 Jan 5,1994 reports.merivane-k1lL3d"
echo "being written" > "$each/.Math 7 Jan 5,1994 summary.merivane-He1d00"
exec 9<"$each/.Math 7 Jan 5,1994 summary.merivane-He1d00"
flock 9 || fail "flock"
print_class "Printed 2 pages to 2 files in ~/each" --printer "pdf:$each" --pdf-per-student
exec 9<&-
expected_files=".Math 7 Jan 5,1994 summary.merivane-He1d00
Math 7 Jan 5,1994 Cy Dunn.pdf
Math 7 Jan 5,1994 Renée Lee.pdf"
[ "$(ls -A "$each" | LC_ALL=C sort)" = "$expected_files" ] || fail "files per student: $(ls -A "$each")"
awk '/^=== page 1/ { on = 1 } /^=== page 2/ { on = 0 } on' "$work/expected" > "$work/expected-1"
awk '/^=== page 2/ { on = 1 } on { sub(/page 2/, "page 1"); print }' "$work/expected" > "$work/expected-2"
pdf_pages "$each/Math 7 Jan 5,1994 Renée Lee.pdf" | diff "$work/expected-1" - >&2 || fail "Renée Lee's file"
pdf_pages "$each/Math 7 Jan 5,1994 Cy Dunn.pdf" | diff "$work/expected-2" - >&2 || fail "Cy Dunn's file"
pdftotext -layout "$each/Math 7 Jan 5,1994 Renée Lee.pdf" - | words_of | grep -qxF "STUDENT : Renée Lee" ||
  fail "pdftotext does not read the student's name"
pdfinfo "$each/Math 7 Jan 5,1994 Cy Dunn.pdf" | grep -qE '^Title: +Math 7 Jan 5,1994 Cy Dunn$' ||
  fail "the title of Cy Dunn's file"

# A run killed between two namings, as it leaves the files: one named, the
# next aside, the record of the run's names in the data folder. The next
# start, whatever its printer, names the rest and says so once the date is
# taken.
mv "$each/Math 7 Jan 5,1994 Cy Dunn.pdf" "$each/.Math 7 Jan 5,1994 Cy Dunn.merivane-AbCd3f"
printf 'merivane names these PDF files of a print run:\n%s\n%s\t%s\n%s\t%s\n' "$each" \
  ".Math 7 Jan 5,1994 Renée Lee.merivane-Zz9Yx8" "Math 7 Jan 5,1994 Renée Lee" \
  ".Math 7 Jan 5,1994 Cy Dunn.merivane-AbCd3f" "Math 7 Jan 5,1994 Cy Dunn" > "$work/data/mrv3.naming"
start "$work/data" --printer "$work/printout.txt"
wait_for "Please enter Todays Date"
[ -z "$(tmux_ capture-pane -p -t t | sed -n 25p | tr -d ' ')" ] || fail "row 25 before the date"
type_date
wait_for "Main Menu"
wait_for_row25 " Naming the PDF files of a print run was cut short; it is now finished."
[ "$(ls -A "$each" | LC_ALL=C sort)" = "$expected_files" ] || fail "after the naming: $(ls -A "$each")"
[ ! -e "$work/data/mrv3.naming" ] || fail "the record of the run was left"
tmux_ send-keys -t t 9
wait_for_exit

# A single student's page is named with the student, per-student or not.
start "$work/data" --printer "pdf:$work/home/s"
to_class_run
tmux_ send-keys -t t Escape
wait_for "Print All Class Reports"
tmux_ send-keys -t t "1"
wait_for "Select a student #"
tmux_ send-keys -t t "1" Enter
wait_for "Print another (Y/N) ?"
wait_for_row25 "Printed 1 page to ~/s/Math 7 Jan 5,1994 Renée Lee.pdf"
tmux_ send-keys -t t "n"
leave_from_report_menu
[ "$(ls -A "$work/home/s")" = "Math 7 Jan 5,1994 Renée Lee.pdf" ] || fail "single page: $(ls -A "$work/home/s")"

# The option is for PDF files only.
message="$("$binary" --printer "$work/x.txt" --pdf-per-student 2>&1 </dev/null)"
[ $? = 2 ] || fail "--pdf-per-student with a file printer was not a usage error"
[[ "$message" == "merivane: --pdf-per-student needs --printer pdf:DIR"* ]] || fail "message: $message"
echo "pdf test passed"
