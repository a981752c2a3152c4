# The command-line form: numbers as arguments, one answer a line, the exit
# statuses, the ASCII marks where the locale cannot show the others, a reader
# that stops early and an output that refuses every write.
source "$HEADLESS_LIB"

export LC_ALL=C.UTF-8

# run PROGRAM ARGUMENT...: sets HL_STATUS, HL_OUT and HL_ERR; standard input
# is endless, and the form must not read it.
run() {
  HL_CASE="$*"
  HL_STATUS=0
  (cd "$HL_DIR" && timeout 30 "$BIN/$1" "${@:2}" </dev/zero >"$HL_OUT" 2>"$HL_ERR") || HL_STATUS=$?
}

# expect_lines FILE WHAT LINE...: FILE holds exactly these lines.
expect_lines() {
  local file=$1 what=$2 expected
  shift 2
  expected="$(printf '%s\n' "$@")"
  [ "$(cat "$file")" = "$expected" ] || hl_fail "$what:
$(cat "$file")
expected:
$expected"
}
expect_out() { expect_lines "$HL_OUT" "standard output" "$@"; }
expect_err() { expect_lines "$HL_ERR" "standard error" "$@"; }

# Every example of every --help gives the output shown beside it, in a UTF-8
# locale and in the C locale, where both are written with ASCII marks.
for locale in C.UTF-8 C; do
  export LC_ALL=$locale
  for program in $HL_LINE_PROGRAMS; do
    HL_CASE="LC_ALL=$locale $program --help"
    "$BIN/$program" --help >"$HL_DIR/help"
    grep -qF "Uso: $program [--accessibile] [--help | --version | " "$HL_DIR/help" || hl_fail "no usage line for the form"
    command="" expected="" examples=0
    check_example() {
      [ -n "$command" ] || return 0
      eval "run $command"
      hl_expect_status 0
      expect_out "${expected%$'\n'}"
      examples=$((examples + 1))
    }
    while IFS= read -r line; do
      if [[ "$line" =~ ^\ \ ($program(\ [^ ]+)+)\ {3,}(.*)$ ]]; then
        check_example
        command="${BASH_REMATCH[1]}" expected="${BASH_REMATCH[3]}"$'\n'
      elif [[ -n "$command" && "$line" =~ ^\ {20,}(.*)$ ]]; then
        expected+="${BASH_REMATCH[1]}"$'\n'
      else
        check_example
        command=""
      fi
    done < <(sed -n '/^Esempi:/,/^$/p' "$HL_DIR/help")
    check_example
    [ "$examples" -eq 2 ] || hl_fail "$examples examples in --help, expected 2"
  done
done
export LC_ALL=C.UTF-8

# A bad argument: the dialogue's message after the program and the argument,
# the others still answered, status 1.
run fattori 12 tredici 13
hl_expect_status 1
expect_out "12 = 2² · 3" "13 = 13"
expect_err "fattori: tredici: Deve essere un numero naturale non superiore a 2147483647."

# Where the dialogue's fixed line would be false for 0, the line form says the range.
run diffquad 0
hl_expect_status 1
expect_err "diffquad: 0: Deve essere un numero naturale da 1 a 92680."
run fattori 0 1
hl_expect_status 0
expect_out "0: non ha una scomposizione in fattori primi, perché nessun prodotto di numeri primi vale 0." "1 = 1"

run periodo 1 64001
hl_expect_status 1
[ ! -s "$HL_OUT" ] || hl_fail "an answer for a refused fraction"
expect_err "periodo: 64001: Troppo grande! Non deve superare 64000..."

# An argument longer than a typed word is refused whole, never cut to 6.
run divisori 00000000000000000000000000000006junk
hl_expect_status 1
[ ! -s "$HL_OUT" ] || hl_fail "an answer for a long argument"
expect_err "divisori: 00000000000000000000000000000006junk: Deve essere un numero naturale non superiore a 2147483647."

# A wrong number of arguments: the usage line and status 2.
for arguments in "periodo 1" "periodo 1 2 3" "sviluppo 1 7" "diffquad 15 16"; do
  # shellcheck disable=SC2086
  run $arguments
  hl_expect_status 2
  program="${arguments%% *}"
  grep -qxF "Uso: $program [--accessibile] [--help | --version | [--svg FILE] $(case $program in periodo) echo 'N D' ;; sviluppo) echo 'N D K' ;; *) echo N ;; esac)]" "$HL_ERR" ||
    hl_fail "no usage line: $(cat "$HL_ERR")"
done

# The interactive programs and the launcher take no numbers.
for program in crivello indovina; do
  run "$program" 5
  hl_expect_status 2
  [ "$(wc -l <"$HL_ERR")" -eq 1 ] || hl_fail "more than one line on standard error"
  grep -q "^$program: non accetta argomenti: avvialo senza argomenti\.$" "$HL_ERR" || hl_fail "$(cat "$HL_ERR")"
done
run numeri 5
hl_expect_status 2
run numeri --version
hl_expect_status 0

# Where the locale cannot show superscripts, "·", "−" and "→": ASCII marks.
HL_CASE="LC_ALL=C"
LC_ALL=C run fattori 360
expect_out "360 = 2^3 * 3^2 * 5"
LC_ALL=C run diffquad 3
expect_out "3 = 2^2 - 1^2" "Ho trovato 1 espressione di 3 come differenza di due quadrati."
LC_ALL=C run treenne 4 2147483647
expect_out "4 -> 2 -> 1" "2147483647 (Si supera MaxLongInt)"

# Each line goes out as it ends: a reader that takes one line and goes ends
# the program at once, and a reader that has gone is a failed write.
HL_CASE="| head -1"
set +e
first="$(cd "$HL_DIR" && timeout 10 "$BIN/fattori" 12 360 2>"$HL_ERR" | head -1)"
[ "$first" = "12 = 2² · 3" ] || hl_fail "first line '$first'"
# shellcheck disable=SC2046
(cd "$HL_DIR" && timeout 10 "$BIN/divisori" $(seq 2000000000 2000030000) 2>"$HL_ERR") | head -1 >"$HL_OUT"
statuses=("${PIPESTATUS[@]}")
set -e
HL_STATUS="${statuses[0]}"
hl_expect_status 255
expect_err "divisori: non si può scrivere sull'uscita standard."
HL_CASE="sviluppo streamed"
set +e
(cd "$HL_DIR" && timeout 10 "$BIN/sviluppo" 1 7 2147483647 2>"$HL_ERR") | head -c 20 >"$HL_OUT"
statuses=("${PIPESTATUS[@]}")
set -e
HL_STATUS="${statuses[0]}"
hl_expect_status 255
[ "$(cat "$HL_OUT")" = "1/7 = 0,142857142857" ] || hl_fail "the expansion did not start at once"

# An output that refuses every write.
for arguments in "fattori 12" "periodo 1 7" "quadcifre 7"; do
  HL_CASE="$arguments >/dev/full"
  HL_STATUS=0
  # shellcheck disable=SC2086
  (cd "$HL_DIR" && timeout 10 "$BIN/"$arguments >/dev/full 2>"$HL_ERR") || HL_STATUS=$?
  hl_expect_status 255
  expect_err "${arguments%% *}: non si può scrivere sull'uscita standard."
done

# --svg FILE: the line, and the answer's picture in FILE, a whole SVG
# document; a picture is of one answer, and is not written without one.
svg_root() { /usr/bin/python3 -c 'import sys, xml.dom.minidom as m; print(m.parse(sys.argv[1]).documentElement.tagName)' "$1"; }
for arguments in "fattori 360" "divisori 360" "periodo 1 7" "sviluppo 22 7 5" "diffquad 15" \
                 "quadcifre 89" "cubicifre 3" "treenne 27"; do
  # shellcheck disable=SC2086
  run ${arguments%% *} --svg picture.svg ${arguments#* }
  hl_expect_status 0
  [ "$(wc -l <"$HL_OUT")" -ge 1 ] || hl_fail "no line"
  [ "$(svg_root "$HL_DIR/picture.svg")" = svg ] || hl_fail "not an SVG document"
  rm -f "$HL_DIR/picture.svg"
done
run treenne --svg picture.svg 27 28
hl_expect_status 2
grep -qxF "treenne: con --svg si disegna una risposta sola." "$HL_ERR" || hl_fail "$(cat "$HL_ERR")"
run divisori --svg picture.svg 0
hl_expect_status 1
[ ! -e "$HL_DIR/picture.svg" ] || hl_fail "a picture for an answer without one"
expect_err "divisori: questa risposta non ha un disegno: picture.svg non è scritto."
run fattori --svg missing/picture.svg 360
hl_expect_status 255
expect_err "fattori: non si può scrivere il disegno in missing/picture.svg."
run fattori --svg picture.svg tredici
hl_expect_status 1
[ ! -e "$HL_DIR/picture.svg" ] || hl_fail "a picture for a refused number"
