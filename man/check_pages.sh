#!/usr/bin/env bash
# check_pages.sh DIR PAGE...: every generated manual page, Italian (DIR/it)
# and English (DIR/en), renders with man and groff without a single warning,
# has its name line, and states the same facts in both languages: the same
# numbers, options and capitalised names (variables, signals, files).
set -euo pipefail
command -v man >/dev/null && command -v groff >/dev/null || { echo "man or groff missing"; exit 77; }
dir="$1"
shift
failed=0

render() {
  LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$1" 2>/dev/null
}

# The facts of a rendered page, one a line. The section names are the
# language's own words, and so are the cross-references to them.
facts() {
  local text headings
  text="$(render "$1")"
  headings="$(grep -E '^[A-Z]' <<<"$text" | tr ' ' '\n' | grep .)"
  grep '^ ' <<<"$text" |
    grep -oE -- '(^|[ ([])--?[a-z][a-z-]*|[0-9]+|\b[A-Z][A-Z_]{2,}\b' |
    sed 's/^[ ([]//' | grep -vxF "$headings" | sort -u
}

for page in "$@"; do
  for language in it en; do
    file="$dir/$language/$page.6"
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)"
    if [ -n "$warnings" ]; then
      echo "$language/$page.6:"; echo "$warnings"
      failed=1
    fi
    grep -q "^ *$page - " <(render "$file") || { echo "$language/$page.6: no name line"; failed=1; }
  done
  if ! difference="$(diff <(facts "$dir/it/$page.6") <(facts "$dir/en/$page.6"))"; then
    echo "$page: the Italian (<) and English (>) pages differ in:"; echo "$difference"
    failed=1
  fi
done
exit "$failed"
