#!/bin/bash
# --help begins with the usage, a wrong option prints the same usage, and
# the manual page is of this version and describes, in its OPTIONS and
# COMMANDS sections, every option and command that --help lists.
set -u
binary="$1"
page="$2"
fail() { echo "FAIL: $*"; exit 1; }

help="$("$binary" --help)" || fail "--help exit status $?"
[[ "$help" == "Usage: merivane "* ]] || fail "--help does not begin with \"Usage:\": ${help%%$'\n'*}"
usage="${help%%$'\n\n'*}"
wrong="$("$binary" --no-such-option 2>&1 >/dev/null)"
status=$?
[ "$status" = 2 ] || fail "a wrong option exited $status, not 2"
[ "$wrong" = "merivane: unknown option --no-such-option"$'\n'"$usage" ] || fail "a wrong option printed: $wrong"

version="$("$binary" --version)"
grep -qE "^\.TH MERIVANE 1 \"[^\"]*\" \"$version\"" "$page" || fail "the man page is not of $version"

# The page as plain text; a section runs from its heading to the next one.
text="$(groff -man -Tascii -P-cbou "$page" 2>/dev/null)"
section() { awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside' <<<"$text"; }
options="$(section OPTIONS)"
commands="$(section COMMANDS)"

# Items are described in tagged paragraphs: the tag starts at column 8.
described() { grep -qE -- "^ {7}([^ ].*, )?$2([ ,=]|\$)" <<<"$1"; }
# Options of the program are listed under "Options:"; commands, with the
# options of their own, under "Commands".
block() { sed -n "/^$1/,/^\$/p" <<<"$help"; }
words_like_options() { tr -s ' [](),|' '\n' | grep -E '^--?[[:alpha:]][[:alnum:]-]*$' | sort -u; }
listed_options="$(block Options: | words_like_options)"
listed_commands="$(block Commands | grep -E '^  [a-z]' | awk '{ print $1 }')"
command_options="$( (block Commands; grep -E '^ *(Usage: )?merivane [a-z]' <<<"$usage") | words_like_options)"
[ -n "$listed_options" ] || fail "found no options in --help"
[ -n "$listed_commands" ] || fail "found no commands in --help"
for option in $listed_options; do
  described "$options" "$option" || fail "the man page's OPTIONS do not describe $option"
done
for command in $listed_commands; do
  described "$commands" "$command" || fail "the man page's COMMANDS do not describe $command"
done
for option in $command_options; do
  grep -qE -- "(^|[[ ])$option([] ,=]|\$)" <<<"$commands" || fail "the man page's COMMANDS do not name $option"
done
echo "help test passed:" $listed_options $listed_commands $command_options
