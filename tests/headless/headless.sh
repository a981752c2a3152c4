# Shared helpers for the headless fault tests: a built program run in a pipe,
# its transcript and exit status checked. Source it from a test script.
#
#   hl_input FORMAT...       the program's standard input (printf, so \0 and \xNN work)
#   hl_run PROGRAM           runs it in a scratch folder; sets HL_STATUS
#   hl_expect_status N
#   hl_expect_clean          nothing on standard error; the transcript is UTF-8,
#                            holds no control character and no row wider than 80
#   hl_expect_line TEXT      some row of the transcript is exactly TEXT
#   hl_expect_last_line TEXT the last row that is not blank is exactly TEXT
#   hl_latin1_locale         makes the Latin-1 locale it_IT.ISO-8859-1 in the
#                            scratch folder and exports LOCPATH to it
set -euo pipefail

: "${BIN:=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/default/bin}"
HL_DIR="$(mktemp -d)"
trap 'rm -rf "$HL_DIR"' EXIT
HL_IN="$HL_DIR/in"
HL_OUT="$HL_DIR/out"
HL_ERR="$HL_DIR/err"
HL_CASE=""
HL_STATUS=0

# The row on which each program that reads typed numbers types its first
# number, up to where the typing starts.
hl_prompt() {
  case "$1" in
    fattori) echo 'Che numero? (max=2147483647) ' ;;
    divisori) echo 'Quale numero ? (max=2147483647) ' ;;
    periodo | sviluppo) echo 'Numeratore? ' ;;
    diffquad) echo 'Che numero ? (max=92680) ' ;;
    quadcifre | cubicifre) echo 'Da che numero iniziamo? (max 7 cifre) ' ;;
    treenne) echo 'Con che numero proviamo? (max=2147483646) ' ;;
  esac
}

# The suite's programs that read typed numbers, from the build's list of
# programs: those that answer from arguments too. Each needs its prompt above.
HL_LINE_PROGRAMS=""
while read -r program; do
  if [ -n "$(hl_prompt "$program")" ]; then
    HL_LINE_PROGRAMS+=" $program"
  elif "$BIN/$program" --help | head -1 | grep -qF -- '--version | '; then
    echo "headless.sh: $program reads numbers, but hl_prompt has no prompt for it" >&2
    exit 1
  fi
done <"$BIN/../suite_programs.txt"

hl_fail() {
  echo "FAIL [$HL_CASE]: $*" >&2
  echo "---- end of the transcript ----" >&2
  tail -n 6 "$HL_OUT" >&2 || true
  exit 1
}

hl_input() {
  # shellcheck disable=SC2059
  printf "$@" >"$HL_IN"
}

hl_run() {
  HL_CASE="$1"
  HL_STATUS=0
  (cd "$HL_DIR" && timeout 30 "$BIN/$1" <"$HL_IN" >"$HL_OUT" 2>"$HL_ERR") || HL_STATUS=$?
}

hl_expect_status() {
  [ "$HL_STATUS" -eq "$1" ] || hl_fail "exit status $HL_STATUS, expected $1"
}

hl_expect_clean() {
  [ ! -s "$HL_ERR" ] || hl_fail "standard error: $(head -c 300 "$HL_ERR")"
  iconv -f UTF-8 -t UTF-8 "$HL_OUT" >/dev/null 2>&1 || hl_fail "the transcript is not UTF-8"
  local controls
  controls="$(LC_ALL=C tr -d '\n\040-\176\200-\377' <"$HL_OUT" | wc -c)"
  [ "$controls" -eq 0 ] || hl_fail "$controls control bytes in the transcript"
  local width
  width="$(LC_ALL=C.UTF-8 wc -L <"$HL_OUT")"
  [ "$width" -le 80 ] || hl_fail "a row $width columns wide"
}

hl_expect_line() {
  grep -qxF -- "$1" "$HL_OUT" || hl_fail "no row '$1'"
}

hl_expect_last_line() {
  local last
  last="$(grep -v '^ *$' "$HL_OUT" | tail -n 1)"
  [ "$last" = "$1" ] || hl_fail "last row '$last', expected '$1'"
}

hl_latin1_locale() {
  mkdir -p "$HL_DIR/locale"
  localedef -i it_IT -f ISO-8859-1 "$HL_DIR/locale/it_IT.ISO-8859-1" ||
    hl_fail "localedef cannot make it_IT.ISO-8859-1 (Debian package locales)"
  export LOCPATH="$HL_DIR/locale"
}
