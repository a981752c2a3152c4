#!/usr/bin/env bash
# check_pages.sh DIR BIN PAGE...: every generated manual page, Italian
# (DIR/it) and English (DIR/en), renders with man and groff without a single
# warning, has its name line, and states the same facts in both languages:
# the same numbers, options and capitalised names (variables, signals,
# files). Against the programs in BIN, each page must be true:
# - every example ("$ fattori 360", pipes and lists too) shows what it writes;
# - every message of DIAGNOSTICS is the program's own: its text is in the
#   program's executable (numbers and the data file's name aside, which the
#   code puts in);
# - every range of LIMITS ("from 1 to 92680", "up to 2147483647") holds on
#   the command line, the k-th range for the k-th argument: both ends are
#   taken, one past each end and a word are refused, with a message the page
#   lists.
set -euo pipefail
command -v man >/dev/null && command -v groff >/dev/null || { echo "man or groff missing"; exit 77; }
dir="$1"
bin="$2"
shift 2
failed=0
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "$*"
  failed=1
}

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

# The roff escapes the pages use, as the text they stand for.
unescape='{ gsub(/\\\(aq/, "\047"); gsub(/\\-/, "-"); gsub(/\\e/, "\\"); gsub(/\\&/, "") }'

# The examples of a page as "command<TAB>expected output" records, the output's
# lines joined by a vertical tab.
examples() {
  awk '
    /^\.EX$/ { inside = 1; next }
    /^\.EE$/ { flush(); inside = 0; next }
    !inside { next }
    '"$unescape"'
    /^\$ / { flush(); command = substr($0, 3); output = ""; started = 0; next }
    command != "" { output = output (started ? "\v" : "") $0; started = 1 }
    function flush() {
      if (command != "") printf "%s\t%s\n", command, output
      command = ""
    }
  ' "$1"
}

# The messages of DIAGNOSTICS, one a line: the tag of each item (.B or .BI
# right after .TP or .TQ), its parts joined by a unit separator, the bold
# ones first and at every other place, the italic placeholders between them.
messages() {
  awk '
    /^\.SH / { inside = $0 ~ /^\.SH "?DIAGNOSTICS/; next }
    !inside { next }
    /^\.T[PQ]$/ { tag = 1; next }
    tag && /^\.BI? / {
      '"$unescape"'
      italic = $0 ~ /^\.BI /
      text = substr($0, italic ? 5 : 4)
      n = 0
      while (text != "") {
        sub(/^ +/, "", text)
        if (text == "") break
        part = ""
        if (substr(text, 1, 1) == "\"") {
          text = substr(text, 2)
          while (text != "") {
            c = substr(text, 1, 1)
            if (c == "\"" && substr(text, 2, 1) == "\"") { part = part "\""; text = substr(text, 3) }
            else if (c == "\"") { text = substr(text, 2); break }
            else { part = part c; text = substr(text, 2) }
          }
        } else {
          match(text, /^[^ ]+/)
          part = substr(text, 1, RLENGTH)
          text = substr(text, RLENGTH + 1)
        }
        parts[++n] = part
      }
      line = ""
      if (italic) {
        for (k = 1; k <= n; k++) line = line (k > 1 ? "\037" : "") parts[k]
      } else {
        for (k = 1; k <= n; k++) line = line (k > 1 ? " " : "") parts[k]
      }
      print line
    }
    { tag = 0 }
  ' "$1"
}

# Whether the executable of a program holds a text, in UTF-8 or, as the
# screen's texts are kept, in CP437.
in_program() {
  local program=$1 text=$2 cp437
  LC_ALL=C grep -qaF -- "$text" "$bin/$program" && return 0
  cp437="$(printf '%s' "$text" | iconv -f UTF-8 -t CP437 2>/dev/null)" || return 1
  LC_ALL=C grep -qaF -- "$cp437" "$bin/$program"
}

# The ranges of LIMITS, one a line as "low high" ("- high" for "up to").
ranges() {
  render "$1" | sed -n '/^LIMITS/,/^[A-Z]/p' | sed '1d;$d' | tr '\n' ' ' | sed 's/−/-/g; s/  */ /g' |
    grep -oE -- 'from -?[0-9]+ to -?[0-9]+|up to -?[0-9]+' |
    sed -E 's/^from (-?[0-9]+) to (-?[0-9]+)$/\1 \2/; s/^up to (-?[0-9]+)$/- \1/'
}

# A number as an argument: the smallest 32-bit value has no decimal form the
# programs read, and is written in hex, as the pages say.
argument() {
  if [ "$1" = -2147483648 ]; then echo '$80000000'; else echo "$1"; fi
}

# check_limits PAGE: the ranges of its LIMITS against its command-line form.
check_limits() {
  local page=$1 count i k value status
  local -a lows highs fillers arguments listed
  mapfile -t listed < <(messages "$dir/en/$page.6" | grep -v $'\037')
  while read -r low high; do
    lows+=("$low")
    highs+=("$high")
    fillers+=("$([ "$low" = - ] && echo "$high" || echo "$low")")
  done < <(ranges "$dir/en/$page.6")
  count=${#lows[@]}
  [ "$count" -gt 0 ] || { fail "$page: no range in LIMITS"; return; }
  for ((k = 0; k < count; k++)); do
    try() {  # VALUE: the arguments with the k-th one VALUE
      arguments=()
      for ((i = 0; i < count; i++)); do
        if [ "$i" = "$k" ]; then arguments+=("$1"); else arguments+=("$(argument "${fillers[i]}")"); fi
      done
      status=0
      # The output refused: an answer ends at its first line, however long.
      (cd "$scratch" && timeout 30 "$bin/$page" "${arguments[@]}" >/dev/full 2>"$scratch/err") || status=$?
    }
    for value in "${lows[k]}" "${highs[k]}"; do
      [ "$value" != - ] || continue
      try "$(argument "$value")"
      [ "$status" = 0 ] || [ "$status" = 255 ] ||
        fail "$page: ${arguments[*]} is refused (status $status): $(head -c 200 "$scratch/err")"
    done
    local outside=(x "$((${highs[k]} + 1))")
    [ "${lows[k]}" = - ] || outside+=("$((${lows[k]} - 1))")
    for value in "${outside[@]}"; do
      try "$value"
      if [ "$status" != 1 ]; then
        fail "$page: ${arguments[*]} is not refused (status $status)"
        continue
      fi
      local said prefix="$page: $value: "
      said="$(head -n 1 "$scratch/err")"
      # grep reads the whole list: one that stops early would cut printf short,
      # which pipefail counts as a failure.
      if [[ "$said" != "$prefix"* ]] || ! printf '%s\n' "${listed[@]}" | grep -xF -- "${said#"$prefix"}" >/dev/null; then
        fail "$page: ${arguments[*]} is refused with a message DIAGNOSTICS does not list: $said"
      fi
    done
  done
}

for page in "$@"; do
  while IFS=$'\t' read -r command expected; do
    actual="$(cd "$bin" && LC_ALL=C.UTF-8 PATH="$bin:$PATH" bash -c "$command" 2>&1 | tr '\n' '\v')" || true
    if [ "${actual%$'\v'}" != "$expected" ]; then
      fail "$page: the example \"$command\" writes:"; tr '\v' '\n' <<<"$actual"
    fi
  done < <(examples "$dir/en/$page.6")

  while IFS=$'\037' read -ra parts; do
    for ((i = 0; i < ${#parts[@]}; i += 2)); do
      # "dei 4793 numeri primi" is made with the table's size.
      while IFS= read -r piece; do
        [ -z "$piece" ] || in_program "$page" "$piece" ||
          fail "$page: DIAGNOSTICS quotes \"$piece\", which $page does not write"
      done < <(sed -E 's/[0-9]+|numprimi\.fil/\n/g' <<<"${parts[i]}")
    done
  done < <(messages "$dir/en/$page.6")
  if "$bin/$page" --help | sed -n 1p | grep -F -- '--version | ' >/dev/null; then check_limits "$page"; fi

  for language in it en; do
    file="$dir/$language/$page.6"
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$language/$page.6:"$'\n'"$warnings"
    grep -q "^ *$page - " <(render "$file") || fail "$language/$page.6: no name line"
  done
  if ! difference="$(diff <(facts "$dir/it/$page.6") <(facts "$dir/en/$page.6"))"; then
    fail "$page: the Italian (<) and English (>) pages differ in:"$'\n'"$difference"
  fi
done
exit "$failed"
