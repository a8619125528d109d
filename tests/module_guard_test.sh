#!/bin/bash
# A printing module built from a changed source (one more member at the
# start of the record of a print run) is refused beside the program that
# was not: status 2 and a message naming the module, before the screen is
# taken over, never a crash. The module of the same build is taken. The
# set-up menu's printer screen says why in one line and offers only the
# text file.
#
#   module_guard_test.sh PROGRAM VARIANT_MODULE CMAKE BUILD_FOLDER
set -u
variant="$2"
cmake="$3"
build="$4"
work="$(mktemp -d /tmp/merivane-guard-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
program="$work/prefix/bin/merivane"
module="$(find "$work/prefix" -name printing.so)"
[ -n "$module" ] || fail "the installed module not found"
mkdir "$work/data" "$work/config" "$work/pdfs"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"

# No terminal: the destination is checked before the screen is taken, so
# a refusal ends the run there, and a module that is taken gets as far as
# the terminal, which is missing.
attempt() { "$program" --data "$work/data" --printer "pdf:$work/pdfs" </dev/null 2>&1 >/dev/null; }

said="$(attempt)"
status=$?
[ "$status" != 2 ] || fail "the module of the same build was refused: $said"

cp "$variant" "$module"
said="$(attempt)"
status=$?
[ "$status" = 2 ] || fail "the changed module: status $status, not 2: $said"
start="merivane: printing to pdf:$work/pdfs needs the printing module, which cannot be loaded: "
end=" belongs to another build of merivane"
[[ "$said" == "$start"*"$end" ]] || fail "the changed module: $said"
named="${said#"$start"}"
named="${named%"$end"}"
[ "$(realpath "$named")" = "$(realpath "$module")" ] || fail "the message names $named, not $module"
if command -v tmux >/dev/null; then
  binary="$program"
  source "$(dirname "$0")/tmux_session.sh"
  "$program" --data "$work/data" --init >/dev/null 2>&1 || fail "--init"
  start "$work/data" --data "$work/data"
  type_date
  wait_for "Main Menu"
  tmux_ send-keys -t t 1
  wait_for "Initial Set Up Procedure"
  tmux_ send-keys -t t 7
  wait_for "9. Return to Set Up Menu"
  why="$(tmux_ capture-pane -p -t t | sed -n 20p | sed 's/ *$//')"
  [[ "$why" == "No PDF files or print queues: "*"belongs to another build of merivane" ]] ||
    fail "row 20 of the printer screen: $why"
  [ "${#why}" -le 80 ] || fail "the reason is more than one line: $why"
  tmux_ capture-pane -p -t t | grep -q "PDF files in a folder\|Print queue" &&
    fail "PDF files or queues offered without the module"
  wait_for "2. The text file printout.txt in the data folder"
fi
echo "module guard test passed"
