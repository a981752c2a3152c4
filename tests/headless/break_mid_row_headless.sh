# SIGINT while sviluppo writes the digits of 1/7, at whatever column of a row
# it comes: status 255, and the transcript ends with digits that go on row
# after row as 1/7's do (142857 again and again), the last of them right
# before "^C".
source "$HEADLESS_LIB"

hl_input '1\n7\n2147483647\n'
cycle="$(printf '142857%.0s' $(seq 40))"
# Into a file, which takes everything at once (a pipe that is full when the
# break comes drops what is left), and the signal once the digits flow.
for kilobytes in 100 300 700; do
  HL_CASE="sviluppo 1/7, SIGINT after $kilobytes KB"
  HL_STATUS=0
  (cd "$HL_DIR" && exec "$BIN/sviluppo" <"$HL_IN" >"$HL_DIR/all" 2>"$HL_ERR") &
  program=$!
  for _ in $(seq 1000); do
    [ "$(stat -c %s "$HL_DIR/all" 2>/dev/null || echo 0)" -lt $((kilobytes * 1024)) ] || break
    sleep 0.01
  done
  kill -INT "$program"
  wait "$program" || HL_STATUS=$?
  tail -n 4 "$HL_DIR/all" >"$HL_OUT"
  rm "$HL_DIR/all"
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
