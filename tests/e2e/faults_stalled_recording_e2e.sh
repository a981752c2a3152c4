# Recording into a pipe whose reader holds it open but reads nothing (as a
# pager may): once the program has ended on the terminal, its transcript
# cannot go out, yet the break key ends it at once with 255, and SIGTERM
# with 143, rather than leaving it deaf in its last write.
source "$E2E_LIB"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
running() { kill -0 "$1" 2>/dev/null; }

mkfifo "$E2E_DIR/stalled"
sleep 120 <"$E2E_DIR/stalled" &
reader=$!
trap 'kill "$reader" 2>/dev/null; e2e_cleanup' EXIT

e2e_start
for ending in C-c TERM; do
  rm -f "$E2E_DIR/pid"
  e2e_run "bash -c 'echo \$\$ >$E2E_DIR/pid; exec sviluppo' >$E2E_DIR/stalled"
  program="$(e2e_pid)"
  e2e_wait 'Premi un tasto'
  e2e_type 1
  e2e_wait 'Numeratore?'
  e2e_type 1
  e2e_keys Enter
  e2e_wait 'Denominatore?'
  e2e_type 7
  e2e_keys Enter
  e2e_type 300000
  e2e_keys Enter
  e2e_wait 'Ancora? (s/n)'
  # Far more than the pipe holds is left to write: the program waits on it.
  e2e_keys n
  sleep 0.5
  running "$program" || e2e_fail "$ending: sviluppo did not wait for the stalled reader"
  start="$(now_ms)"
  if [ "$ending" = C-c ]; then e2e_keys C-c; else kill -TERM "$program"; fi
  while running "$program"; do
    [ $(($(now_ms) - start)) -lt 1000 ] || e2e_fail "$ending: sviluppo still runs 1 s later"
    sleep 0.01
  done
  status="$(e2e_exit_status)"
  case "$ending" in
    C-c) [ "$status" = 255 ] || e2e_fail "Ctrl-C: exit status $status, not 255" ;;
    TERM) [ "$status" = 143 ] || e2e_fail "SIGTERM: exit status $status, not 143" ;;
  esac
  if e2e_screen | grep -q 'non si può scrivere'; then e2e_fail "$ending: reported as unwritable"; fi
done
