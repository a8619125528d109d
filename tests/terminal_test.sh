#!/bin/bash
# Runs the real program in a real terminal (tmux): types a date, checks the
# main menu's text and colours, ends with 9 and checks the exit status and
# that the terminal was given back. Also the missing-file stop, a window too
# small, terminals that cannot be used, SIGTERM and a crash, and typing on the
# keypad, with Alt and in accented letters.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-tmux-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"

mkdir "$work/data"
(cd "$work/data" && "$binary" --init) >/dev/null 2>&1 || fail "--init failed"
[ "$(ls "$work/data" | wc -l)" = 46 ] || fail "--init did not make 46 files"

start "$work/data"
wait_for "Please enter Todays Date"
wait_for "╔═════"
tmux_ send-keys -t t "Mar" Enter "05" Enter "1994" Enter
wait_for "Main Menu"
screen="$(tmux_ capture-pane -p -t t)"
echo "$screen" | grep -qF "Mar 05,1994" || fail "date not in the header"
echo "$screen" | grep -qF "5. Delete Class Information/Progress Reports" || fail "menu item 5"
echo "$screen" | grep -qF "──────────" || fail "header rule"
coloured="$(tmux_ capture-pane -p -e -t t)"
# Light cyan title and bright white item numbers, as the 16-colour palette.
echo "$coloured" | grep -qF $'\e[96mMain Menu' || fail "title is not light cyan"
echo "$coloured" | grep -qF $'\e[97m1. ' || fail "item number is not bright white"
[ "$(tmux_ display -p -t t '#{alternate_on}')" = 1 ] || fail "not on the full screen"
tmux_ send-keys -t t "9"
wait_for_exit
[ "$(cat "$work/status" 2>/dev/null)" = "exit=0" ] || fail "choice 9 did not exit 0"
[ "$(tmux_ display -p -t t '#{alternate_on}')" = 0 ] || fail "terminal not restored after 9"

# The missing-file stop: message readable afterwards, non-zero status.
mkdir "$work/empty"
touch "$work/empty/class1"
start "$work/empty"
wait_for "Please enter Todays Date"
tmux_ send-keys -t t "Jan" Enter "5" Enter "1994" Enter
wait_for_exit
[ "$(cat "$work/status" 2>/dev/null)" = "exit=1" ] || fail "missing file did not exit 1"
wait_for "You are missing a necessary file. Please check disk and manual"
[ "$(tmux_ display -p -t t '#{alternate_on}')" = 0 ] || fail "terminal not restored after the stop"

# A window smaller than 80x25 asks to be made larger; keys typed there do
# nothing, and the screen comes back whole when the window is large enough.
start "$work/data"
wait_for "Please enter Todays Date"
tmux_ resize-window -t t -x 70 -y 20
wait_for "Please make this window 5 rows taller and 10 columns wider."
tmux_ send-keys -t t "Jan" Enter
settle
tmux_ resize-window -t t -x 80 -y 25
wait_for "Please enter Todays Date"
tmux_ capture-pane -p -t t | grep -qF "Month Abbrev [$(LC_ALL=C date +%b)]" ||
  fail "keys typed while too small were taken"
tmux_ send-keys -t t Escape
wait_for_exit

# The date fields start with today's date, which Enter keeps.
start "$work/data"
wait_for "Please enter Todays Date"
tmux_ send-keys -t t Enter Enter Enter
wait_for "Main Menu"
today="$(LC_ALL=C date +'%b %-d,%Y')"
tmux_ capture-pane -p -t t | sed -n 1p | grep -qF "$today" || fail "row 1 does not show today, $today"
tmux_ send-keys -t t 9
wait_for_exit

# A desktop terminal's usual 80x24 is one row short, and the notice says
# so. Inside tmux no window operation is sent: the pane is not a window.
start "$work/data"
wait_for "Please enter Todays Date"
tmux_ pipe-pane -O -t t "cat > '$work/sent'"
tmux_ resize-window -t t -x 80 -y 24
wait_for "Please make this window 1 row taller."
tmux_ resize-window -t t -x 80 -y 25
wait_for "Please enter Todays Date"
tmux_ pipe-pane -t t
! grep -qF $'\e[8;25;80t' "$work/sent" || fail "a window operation was sent inside tmux"
tmux_ send-keys -t t Escape
wait_for_exit

# A terminal that cannot run a full-screen program is refused in words.
for type in dumb no-such-terminal; do
  message="$(cd "$work/data" && TERM=$type ASAN_OPTIONS=detect_leaks=0 "$binary" </dev/null 2>&1 >/dev/null)"
  status=$?
  [ "$status" = 1 ] || fail "TERM=$type: exit status $status, not 1"
  case "$type:$message" in
    dumb:*"cannot place the cursor"*) ;;
    no-such-terminal:*'"no-such-terminal" is not known'*) ;;
    *) fail "TERM=$type: message was: $message" ;;
  esac
done

# An ending signal and a crash give the terminal back too.
for signal_name in TERM SEGV; do
  start "$work/data"
  wait_for "Please enter Todays Date"
  shell_pid="$(tmux_ display -p -t t '#{pane_pid}')"
  program_pid="$(pgrep -P "$shell_pid" -x merivane)"
  [ -n "$program_pid" ] || fail "cannot find the program's process"
  kill -"$signal_name" "$program_pid"
  wait_for_exit
  [ "$(tmux_ display -p -t t '#{alternate_on}')" = 0 ] || fail "terminal not restored after SIG$signal_name"
done

# Typing as teachers type, in each terminal type the README names: keypad
# digits and Enter (application mode in the first three, numeric in linux),
# Alt-a, accented names and a letter code page 437 lacks. Beeps reach the
# terminal as BEL bytes; the pane's output is copied to a file to count them.
bells() { tr -cd '\007' < "$work/output" | wc -c; }
heard() { [ "$(bells)" -ge "$1" ]; }
wait_for_bells() { poll_until "TERM=$term: expected $1 beeps, heard $(bells)" heard "$1"; }
for term in tmux-256color screen-256color xterm-256color linux; do
  rm -rf "$work/keys" && mkdir "$work/keys"
  (cd "$work/keys" && "$binary" --init) >/dev/null 2>&1 || fail "--init failed"
  start "$work/keys"
  : > "$work/output"
  tmux_ pipe-pane -t t "cat >> '$work/output'"
  wait_for "Please enter Todays Date"
  tmux_ send-keys -t t "Mar" Enter KP0 KP5 KPEnter "1994" KPEnter
  wait_for "Mar 05,1994"

  # A new class: keypad Enter ends the class name and the names, Ł is
  # written as its nearest letter L, a character without one (中) beeps and
  # is left out, Alt-a beeps and leaves the field as it was.
  tmux_ send-keys -t t 2
  wait_for "1. Create a New Class"
  tmux_ send-keys -t t 1
  wait_for "Class/Subject Name"
  tmux_ send-keys -t t "Math" KPEnter
  wait_for "Student # 1"
  tmux_ send-keys -t t "Zoë Müller" Enter
  wait_for "Student # 2"
  tmux_ send-keys -t t "中"
  wait_for_bells 1
  tmux_ send-keys -t t "Łukasz"
  wait_for "Student # 2  [Lukasz"
  tmux_ send-keys -t t KPEnter
  wait_for "Student # 3"
  tmux_ send-keys -t t "Kim" M-a
  wait_for_bells 2
  wait_for "Student # 3  [Kim                      ]"
  tmux_ send-keys -t t KP1 KPEnter
  wait_for "Student # 4"
  tmux_ send-keys -t t Enter
  wait_for "2. Edit an Existing Class"
  printf '"Math","GRADES","","",100,0,0\r\n3\r\n"Zo\211 M\201ller"\r\n"Lukasz"\r\n"Kim1"\r\n\032' \
    | cmp -s - "$work/keys/class1" || fail "TERM=$term: class file: $(od -c "$work/keys/class1")"

  # The view screen shows the name as typed.
  tmux_ send-keys -t t 2
  wait_for "Select a class to edit"
  tmux_ send-keys -t t 1
  wait_for "1. View Class Information"
  tmux_ send-keys -t t 1
  wait_for " 1.   Zoë Müller"
  wait_for " 3.   Kim1"
  for screen in "1. View Class Information" "Select a class to edit" "2. Edit an Existing Class" \
    "Main Menu"; do
    tmux_ send-keys -t t Escape
    wait_for "$screen"
  done

  # Grades typed on the keypad; keypad Enter ends the comments, each grade
  # and the category.
  start_new_report_set
  tmux_ send-keys -t t A KPEnter KP9 KP0 KPEnter KP8 KP5 KPEnter KPEnter Enter
  wait_for "Is this data correct (Y/N)"
  tmux_ send-keys -t t Y
  wait_for "[Lukasz"
  tmux_ send-keys -t t S
  wait_for "Select a class"
  grep -q $'^"Zo\211 M\201ller","A"\r$' "$work/keys/class1.R1" || fail "TERM=$term: report names"
  grep -q $'^"90","",""\r$' "$work/keys/class1.R1" || fail "TERM=$term: first grade"
  grep -q $'^"85","",""\r$' "$work/keys/class1.R1" || fail "TERM=$term: second grade"

  tmux_ send-keys -t t Escape
  wait_for "Main Menu"
  tmux_ send-keys -t t 9
  wait_for_exit
  [ "$(cat "$work/status")" = "exit=0" ] || fail "TERM=$term: did not exit 0"
  # The mark that settling left behind the program's last output has been
  # copied too.
  poll_until "TERM=$term: the copy of the output never caught up" grep -qF "$mark" "$work/output"
  [ "$(bells)" = 2 ] || fail "TERM=$term: $(bells) beeps, not 2"
done

echo "terminal test passed"
