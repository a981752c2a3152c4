# Output that cannot be written is never a success: a standard output that is
# full (/dev/full), closed (>&-) or a pipe nobody reads any more (| head -c 10)
# ends the program with status 255 and one Italian line on standard error,
# at once, even with endless input that would keep it computing.
source "$HEADLESS_LIB"

unwritable_line() { echo "$1: non si può scrivere sull'uscita standard."; }

hl_expect_unwritable() {
  hl_expect_status 255
  [ "$(cat "$HL_ERR")" = "$(unwritable_line "$1")" ] ||
    hl_fail "standard error: '$(head -c 300 "$HL_ERR")'"
}

# One pass of each program, answered yes at its end, repeated without end.
pass() {
  case "$1" in
    periodo) printf '1\n7\ns' ;;
    sviluppo) printf '1\n7\n100\ns' ;;
    indovina) printf 's' ;;
    *) printf '12\ns' ;;
  esac
}

# One pass answered no: the whole transcript is the final screen, written at the end.
hl_input '360\nn\n'
for target in /dev/full closed; do
  HL_CASE="fattori >$target"
  HL_STATUS=0
  if [ "$target" = closed ]; then
    (cd "$HL_DIR" && timeout 30 "$BIN/fattori" <"$HL_IN" >&- 2>"$HL_ERR") || HL_STATUS=$?
  else
    (cd "$HL_DIR" && timeout 30 "$BIN/fattori" <"$HL_IN" >"$target" 2>"$HL_ERR") || HL_STATUS=$?
  fi
  hl_expect_unwritable fattori
done

# The line follows the locale's character set, as every message does.
HL_CASE="fattori >/dev/full, LC_ALL=C"
HL_STATUS=0
(cd "$HL_DIR" && LC_ALL=C timeout 30 "$BIN/fattori" <"$HL_IN" >/dev/full 2>"$HL_ERR") || HL_STATUS=$?
hl_expect_status 255
[ "$(cat "$HL_ERR")" = "fattori: non si puo' scrivere sull'uscita standard." ] ||
  hl_fail "standard error: '$(head -c 300 "$HL_ERR")'"

# --help has nothing to hide either.
HL_CASE="--help >/dev/full"
HL_STATUS=0
"$BIN/treenne" --help >/dev/full 2>"$HL_ERR" || HL_STATUS=$?
hl_expect_unwritable treenne

for program in $HL_LINE_PROGRAMS indovina; do
  HL_CASE="$program | head"
  line="$(pass "$program")"
  set +e
  yes "$line" | (cd "$HL_DIR" && timeout 20 "$BIN/$program" 2>"$HL_ERR") | head -c 10 >"$HL_OUT"
  statuses=("${PIPESTATUS[@]}")
  set -e
  HL_STATUS="${statuses[1]}"
  hl_expect_unwritable "$program"
  [ "$(wc -c <"$HL_OUT")" -eq 10 ] || hl_fail "head did not get its 10 bytes"
done

# Long output with no input to wait for: sviluppo writing 2147483647 digits.
HL_CASE="sviluppo, long output"
set +e
printf '1\n7\n2147483647\n' | (cd "$HL_DIR" && timeout 20 "$BIN/sviluppo" 2>"$HL_ERR") | head -c 10 >/dev/null
statuses=("${PIPESTATUS[@]}")
set -e
HL_STATUS="${statuses[1]}"
hl_expect_unwritable sviluppo

# A program whose whole transcript went out before the reader left keeps its
# status: crivello writes it once, at the end, into the pipe's buffer.
HL_CASE="crivello"
set +e
yes x | (cd "$HL_DIR" && timeout 20 "$BIN/crivello" 2>"$HL_ERR") | head -c 10 >/dev/null
statuses=("${PIPESTATUS[@]}")
set -e
HL_STATUS="${statuses[1]}"
hl_expect_status 0
[ ! -s "$HL_ERR" ] || hl_fail "standard error: $(head -c 300 "$HL_ERR")"
