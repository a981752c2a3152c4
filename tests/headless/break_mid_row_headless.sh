# SIGINT while sviluppo writes the digits of 1/7, at whatever column of a row
# it comes: status 255, and the transcript ends with digits that go on row
# after row as 1/7's do (142857 again and again), the last of them right
# before "^C". Into a file, which takes everything at once, and into a pipe
# whose reader is slower than the program, so that the pipe is full when the
# break comes: the last screen, with its ^C, still reaches that reader.
source "$HEADLESS_LIB"

hl_input '1\n7\n2147483647\n'
cycle="$(printf '142857%.0s' $(seq 40))"
# About 800 KB a second, 4 KB at a time.
slow_reader() {
  /usr/bin/python3 -c '
import os, time
while block := os.read(0, 4096):
    os.write(1, block)
    time.sleep(0.005)'
}
# The program's process id in HL_DIR/pid; the status of the job (pipefail:
# the program's) is the status of $!.
start_into() {
  local program=(sh -c 'echo $$ >pid; exec "$0" <"$1" 2>"$2"' "$BIN/sviluppo" "$HL_IN" "$HL_ERR")
  case "$1" in
    file) (cd "$HL_DIR" && exec "${program[@]}" >"$HL_DIR/all") & ;;
    pipe) (cd "$HL_DIR" && exec "${program[@]}") | slow_reader >"$HL_DIR/all" & ;;
  esac
}
for output in file pipe; do
  for kilobytes in 100 300 700; do
    HL_CASE="sviluppo 1/7 into a $output, SIGINT after $kilobytes KB"
    HL_STATUS=0
    rm -f "$HL_DIR/pid"
    start_into "$output"
    job=$!
    # The signal once the digits flow.
    for _ in $(seq 1000); do
      [ -s "$HL_DIR/pid" ] && [ "$(stat -c %s "$HL_DIR/all" 2>/dev/null || echo 0)" -ge $((kilobytes * 1024)) ] && break
      sleep 0.01
    done
    kill -INT "$(cat "$HL_DIR/pid")"
    wait "$job" || HL_STATUS=$?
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
done
