# A launcher that ends however it ends (kill -9 here) takes the program it runs
# with it: within a second no process of the suite is left, the program draws
# nothing on the shell's screen afterwards, and the cursor is back.
source "$E2E_LIB"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
running() { kill -0 "$1" 2>/dev/null && ! ps -o stat= -p "$1" | grep -q '^Z'; }

e2e_start
e2e_save_terminal
e2e_run_pid numeri
e2e_wait 'Premi il tasto del programma che vuoi usare'
launcher="$(e2e_pid)"
e2e_type 4
e2e_sviluppo_long_expansion
child="$(pgrep -P "$launcher" sviluppo)" || e2e_fail "no sviluppo under the launcher"

start="$(now_ms)"
kill -KILL "$launcher"
while running "$child"; do
  [ $(($(now_ms) - start)) -lt 1000 ] || e2e_fail "sviluppo still runs 1 s after the launcher was killed"
  sleep 0.05
done
# Joined rows: the shell writes where the program left the cursor.
killed_seen() { e2e_tmux capture-pane -p -J -t "$E2E_TARGET" | grep -qF '[stato 137]'; }
e2e_poll 5 "the shell did not see the launcher killed" killed_seen
before="$(e2e_screen)"
sleep 1
[ "$(e2e_screen)" = "$before" ] || e2e_fail "the screen changed after the launcher was gone"
e2e_expect_terminal_restored "after kill -9 of the launcher"
