#!/bin/bash
# Start-up looks at the data files together: up to the title screen, no data
# file is named in more than 2 system calls, counting every spelling tried,
# whether it is spelt as the program spells it, otherwise, or is a link.
set -u
binary="$1"
work="$(mktemp -d /tmp/merivane-start-calls-XXXXXX)"
source "$(dirname "$0")/tmux_session.sh"

data="$work/data"
mkdir "$data" "$work/elsewhere"
(cd "$data" && "$binary" init) >/dev/null 2>&1 || fail "init failed"
mv "$data/class2" "$data/CLASS2"
mv "$data/class3.R4" "$work/elsewhere/term4"
ln -s ../elsewhere/term4 "$data/class3.R4"
mv "$data/class4.R1" "$data/CLASS4.r1"

environment="strace -f -e trace=file,desc -o $work/trace" start "$data"
wait_for "Please enter Todays Date"
tmux_ kill-server

[ -s "$work/trace" ] || fail "no trace was written"
names=(mrv3.dat)
for c in 1 2 3 4 5; do
  names+=("class$c")
  for r in 1 2 3 4 5 6 7 8; do names+=("class$c.r$r"); done
done
worst=0
for name in "${names[@]}"; do
  # A path that ends in the name, in any letter case.
  calls="$(grep -ciE "\"([^\"]*/)?${name//./\\.}\"" "$work/trace")"
  [ "$calls" -le 2 ] || fail "$name is named in $calls system calls: $(grep -iE "/${name//./\\.}\"" "$work/trace")"
  [ "$calls" -gt "$worst" ] && worst="$calls"
done
echo "PASS (at most $worst system calls name a data file)"
