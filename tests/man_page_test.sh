#!/bin/bash
# Renders the manual page with every groff warning turned on: any warning
# fails.
set -u
page="$1"
warnings="$(groff -man -ww -z "$page" 2>&1)"
status=$?
if [ "$status" != 0 ] || [ -n "$warnings" ]; then
  echo "FAIL: groff exit status $status, warnings:"
  echo "$warnings"
  exit 1
fi
echo "man page test passed"
