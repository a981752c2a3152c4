# A standard output that nobody reads any more (| head -c 10) stops a running
# program at once, as the break key does: status 255, nothing on standard
# error, even with endless input that would keep it computing.
source "$HEADLESS_LIB"

# One pass of each program, answered yes at its end, repeated without end.
pass() {
  case "$1" in
    periodo) printf '1\n7\ns' ;;
    sviluppo) printf '1\n7\n100\ns' ;;
    indovina) printf 's' ;;
    *) printf '12\ns' ;;
  esac
}

for program in $HL_LINE_PROGRAMS indovina; do
  HL_CASE="$program"
  line="$(pass "$program")"
  set +e
  yes "$line" | (cd "$HL_DIR" && timeout 20 "$BIN/$program" 2>"$HL_ERR") | head -c 10 >"$HL_OUT"
  statuses=("${PIPESTATUS[@]}")
  set -e
  HL_STATUS="${statuses[1]}"
  hl_expect_status 255
  [ ! -s "$HL_ERR" ] || hl_fail "standard error: $(head -c 300 "$HL_ERR")"
  [ "$(wc -c <"$HL_OUT")" -eq 10 ] || hl_fail "head did not get its 10 bytes"
done

# Long output with no input to wait for: sviluppo writing 2147483647 digits.
HL_CASE="sviluppo, long output"
set +e
printf '1\n7\n2147483647\n' | (cd "$HL_DIR" && timeout 20 "$BIN/sviluppo" 2>"$HL_ERR") | head -c 10 >/dev/null
statuses=("${PIPESTATUS[@]}")
set -e
HL_STATUS="${statuses[1]}"
hl_expect_status 255

# A program that has already ended keeps its status: crivello writes its
# transcript once, at the end.
HL_CASE="crivello"
set +e
yes x | (cd "$HL_DIR" && timeout 20 "$BIN/crivello" 2>"$HL_ERR") | head -c 10 >/dev/null
statuses=("${PIPESTATUS[@]}")
set -e
HL_STATUS="${statuses[1]}"
hl_expect_status 0
[ ! -s "$HL_ERR" ] || hl_fail "standard error: $(head -c 300 "$HL_ERR")"
