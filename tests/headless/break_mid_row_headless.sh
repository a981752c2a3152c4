# SIGINT while sviluppo writes the digits of 1/7 into a pipe, at whatever
# column of a row it comes: status 255, and the transcript ends with digits
# that go on row after row as 1/7's do (142857 again and again), the last of
# them right before "^C".
source "$HEADLESS_LIB"

hl_input '1\n7\n2147483647\n'
cycle="$(printf '142857%.0s' $(seq 40))"
for wait in 0.1 0.2 0.3 0.4; do
  HL_CASE="sviluppo 1/7, SIGINT after $wait s"
  HL_STATUS=0
  (cd "$HL_DIR" && timeout --preserve-status -s INT "$wait" "$BIN/sviluppo" <"$HL_IN" 2>"$HL_ERR" |
     tail -n 4 >"$HL_OUT") || HL_STATUS=$?
  hl_expect_status 255
  [ ! -s "$HL_ERR" ] || hl_fail "standard error: $(head -c 300 "$HL_ERR")"
  # The last rows joined: the mark may have wrapped to a row of its own.
  joined="$(tail -n 3 "$HL_OUT" | tr -d '\n')"
  [[ "$joined" == *[0-9]'^C' ]] || hl_fail "no ^C right after a digit"
  digits="${joined%^C}"
  [ "${#digits}" -ge 160 ] || hl_fail "only ${#digits} digits before ^C"
  # Any 160 digits of 1/7 in a row lie in 166 of the cycle's.
  [[ "$cycle" == *"${digits: -160}"* ]] || hl_fail "the digits before ^C are not 1/7's: ${digits: -160}"
done
