#!/bin/bash
# The bash completion, driven as bash drives it: the line split into
# COMP_WORDS at blanks and at the word-break characters, COMP_CWORD the last
# word, the function called, and COMPREPLY read back. It completes from what
# the program in the build says, so a new command or option needs no change.
#
#   completion_test.sh PROGRAM COMPLETION_FILE BASH_COMPLETION
set -u
program="$(realpath "$1")"
completion="$2"
work="$(mktemp -d /tmp/merivane-completion-XXXXXX)"
trap 'rm -rf "$work"' EXIT
failures=0

# A print system with two queues, as lpstat -e lists them.
mkdir "$work/bin" "$work/home" "$work/here"
printf '#!/bin/sh\n[ "$1" = -e ] && printf "Office\\nHall\\n"\n' > "$work/bin/lpstat"
chmod +x "$work/bin/lpstat"
ln -s "$program" "$work/bin/merivane"
export PATH="$work/bin:$PATH" HOME="$work/home"

# A data folder with two archives (one named the older way, with a blank),
# and folders of another sort beside it.
mkdir -p "$work/here/school"
"$program" --data "$work/here/school" init >/dev/null 2>&1 || { echo "FAIL: init"; exit 1; }
mkdir -p "$work/here/school/archive/2026-06-20 15.42.07" "$work/here/school/archive/2026-09-01_08.10.55"
mkdir "$work/here/Reports" "$work/here/Rest"
touch "$work/here/marks.csv" "$work/here/-list.csv"

source "$3"
source "$completion"

# The replies to LINE, with the cursor at its end, sorted, on one line.
replies() {
  local line="$1" token
  COMP_LINE="$line"
  COMP_POINT=${#line}
  COMP_WORDS=()
  for token in $line; do
    # "--class=3" and "pdf:DIR" are three words each, as bash splits them.
    while [[ $token =~ ^([^=:]*)([=:])(.*)$ ]]; do
      [ -n "${BASH_REMATCH[1]}" ] && COMP_WORDS+=("${BASH_REMATCH[1]}")
      COMP_WORDS+=("${BASH_REMATCH[2]}")
      token="${BASH_REMATCH[3]}"
    done
    [ -n "$token" ] && COMP_WORDS+=("$token")
  done
  [[ $line == *" " || $line == *[=:] ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _merivane merivane "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' '
}

# LINE, the replies expected (sorted, blank-separated), and why.
cases=(
  "merivane im|import|a command from its first letters"
  "merivane |archives check delete export help import init restore sort|every command, from --help"
  "merivane delete --|--class --data --set|delete's options, from its usage line"
  "merivane delete --set |1 2 3 4 5 6 7 8|the report sets, from its help line's range"
  "merivane --|--data --help --init --paper --pdf-per-student --printer --version|the program's own options"
  "merivane export --|--bom --class --data --set|export's options, from its usage line"
  "merivane export -|--bom --class --data --set -o|a short option too"
  "merivane --data school export --s|--set|--data and its folder are passed over"
  "merivane export --class |1 2 3 4 5|the classes, from the help line's range"
  "merivane export --class=|1 2 3 4 5|the value of --class=N"
  "merivane export --set |1 2 3 4 5 6 7 8|the report sets"
  "merivane sort --by |first last|the words a usage line offers"
  "merivane --paper l|letter|the paper sizes"
  "merivane --printer |-list.csv Reports Rest lp lp: marks.csv pdf: school|a file, pdf:, lp and lp:"
  "merivane --printer pdf:Re|Reports Rest|pdf: and a folder, after the colon as bash replaces it"
  "merivane --printer lp:|Hall Office|the print queues"
  "merivane --printer=lp:O|Office|a queue after --printer="
  "merivane --data Re|Reports Rest|--data takes a folder"
  "merivane export -o m|marks.csv|-o takes a file"
  "merivane import |-list.csv Reports Rest marks.csv school|import takes a file"
  "merivane import marks.csv |nothing|one file only; the rest are options"
  "merivane import -- -|-list.csv|after --, a plain word even if it begins with -"
  "merivane help ex|export|help takes a command"
  "merivane check |nothing|check takes no words"
  "merivane --data school restore |2026-06-20 15.42.07 2026-09-01_08.10.55 Reports Rest school|the archives of the --data folder, or a folder"
  "merivane restore --data=school 2026-0|2026-06-20 15.42.07 2026-09-01_08.10.55|--data= after the command"
  "merivane restore --data school 2026-09|2026-09-01_08.10.55|one archive by its first letters"
)
cd "$work/here" || exit 1
for entry in "${cases[@]}"; do
  IFS='|' read -r line expected why <<<"$entry"
  [ "$expected" = nothing ] && expected=""
  got="$(replies "$line")"
  if [ "$got" != "$expected" ]; then
    echo "FAIL: \"$line\" ($why): got \"$got\", expected \"$expected\""
    failures=$((failures + 1))
  fi
done

# The archives of the data folder the program finds itself: the current one.
cd "$work/here/school" || exit 1
got="$(replies "merivane restore ")"
[[ $got == "2026-06-20 15.42.07 2026-09-01_08.10.55 archive" ]] ||
  { echo "FAIL: restore in the data folder: got \"$got\""; failures=$((failures + 1)); }

[ "$failures" = 0 ] || exit 1
echo "completion test passed"
