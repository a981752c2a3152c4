# A reader that holds the pipe open but never reads: the program blocks on
# the full pipe, yet the break key (SIGINT) ends it at once with 255 and
# nothing on standard error, and SIGTERM with 143.
source "$HEADLESS_LIB"
mkfifo "$HL_DIR/stalled"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

for signal in INT TERM; do
  HL_CASE="sviluppo into a stalled pipe, SIG$signal"
  sleep 30 <"$HL_DIR/stalled" &
  reader=$!
  printf '1\n7\n2147483647\n' | "$BIN/sviluppo" >"$HL_DIR/stalled" 2>"$HL_ERR" &
  program=$!
  sleep 0.5
  start="$(now_ms)"
  kill "-$signal" "$program"
  HL_STATUS=0
  wait "$program" || HL_STATUS=$?
  took=$(($(now_ms) - start))
  kill "$reader"
  wait "$reader" 2>/dev/null || true
  case "$signal" in
    INT) hl_expect_status 255 ;;
    TERM) hl_expect_status 143 ;;
  esac
  [ "$took" -lt 1000 ] || hl_fail "ended $took ms after the signal"
  [ ! -s "$HL_ERR" ] || hl_fail "standard error: $(head -c 300 "$HL_ERR")"
done
