#!/usr/bin/env bash
# check_pages.sh DIR PAGE...: every generated manual page renders with man
# and groff without a single warning.
set -euo pipefail
command -v man >/dev/null && command -v groff >/dev/null || { echo "man or groff missing"; exit 77; }
dir="$1"
shift
failed=0
for page in "$@"; do
  file="$dir/$page.6"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)"
  if [ -n "$warnings" ]; then
    echo "$page.6:"; echo "$warnings"
    failed=1
  fi
  # The page must have become text: its name line and no stray @VARIABLE@.
  text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$file" 2>/dev/null)"
  grep -q "^ *$page - " <<<"$text" || { echo "$page.6: no NOME line"; failed=1; }
  if grep -q '@[A-Z_]*@' "$file"; then echo "$page.6: unreplaced variable"; failed=1; fi
done
exit "$failed"
