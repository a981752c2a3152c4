#!/usr/bin/env bash
# check_pages.sh DIR BIN PAGE...: every generated manual page, Italian
# (DIR/it) and English (DIR/en), renders with man and groff without a single
# warning, has its name line, and states the same facts in both languages:
# the same numbers, options and capitalised names (variables, signals,
# files). Each example that runs a program alone ("$ fattori 360") shows
# what the program in BIN writes.
set -euo pipefail
command -v man >/dev/null && command -v groff >/dev/null || { echo "man or groff missing"; exit 77; }
dir="$1"
bin="$2"
shift 2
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

# The examples of a page as "command<TAB>expected output" records, the output's
# lines joined by a vertical tab; only commands without pipes or lists.
examples() {
  awk '
    /^\.EX$/ { inside = 1; next }
    /^\.EE$/ { flush(); inside = 0; next }
    !inside { next }
    { gsub(/\\\(aq/, "\047"); gsub(/\\-/, "-"); gsub(/\\e/, "\\") }
    /^\$ / { flush(); command = substr($0, 3); output = ""; next }
    command != "" { output = output (output == "" ? "" : "\v") $0 }
    function flush() {
      if (command != "" && command !~ /[|;]/) printf "%s\t%s\n", command, output
      command = ""
    }
  ' "$1"
}

for page in "$@"; do
  while IFS=$'\t' read -r command expected; do
    actual="$(cd "$bin" && LC_ALL=C.UTF-8 PATH="$bin:$PATH" bash -c "$command" 2>&1 | tr '\n' '\v')" || true
    if [ "${actual%$'\v'}" != "$expected" ]; then
      echo "$page: the example \"$command\" writes:"; tr '\v' '\n' <<<"$actual"
      failed=1
    fi
  done < <(examples "$dir/en/$page.6")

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
