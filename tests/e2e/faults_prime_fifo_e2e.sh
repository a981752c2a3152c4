# A numprimi.fil that never delivers its data (a FIFO nobody writes) leaves
# the program listening: the loading screen is on the terminal, Ctrl-C ends
# it with "^C" and 255, Ctrl-\ and SIGTERM as those signals do, and the
# terminal comes back. A FIFO that is written is read like a file, the
# countdown following its data.
source "$E2E_LIB"
work="$(mktemp -d)"
fifo="$work/numprimi.fil"
trap 'rm -rf "$work"; e2e_cleanup' EXIT
mkfifo "$fifo"

loading='Per favore, attendi...   Devo leggere 4793 numeri primi!'

e2e_start
e2e_save_terminal
e2e_type "cd '$work'"
e2e_keys Enter

e2e_run_pid fattori
e2e_wait "$loading"
e2e_keys C-c
[ "$(e2e_exit_status 5)" = 255 ] || e2e_fail "Ctrl-C on the FIFO: the status is not 255"
e2e_screen | grep -qF 'numeri primi!^C' || e2e_fail "Ctrl-C on the FIFO: no ^C"
e2e_expect_terminal_restored "Ctrl-C on the FIFO"

e2e_run_pid divisori
e2e_wait "$loading"
kill -TERM "$(e2e_pid)"
[ "$(e2e_exit_status 5)" = 143 ] || e2e_fail "SIGTERM on the FIFO: the status is not 143"
e2e_expect_terminal_restored "SIGTERM on the FIFO"

e2e_run_pid fattori
e2e_wait "$loading"
e2e_keys 'C-\'
[ "$(e2e_exit_status 5)" = 131 ] || e2e_fail "Ctrl-\\ on the FIFO: the status is not 131"
e2e_expect_terminal_restored "Ctrl-\\ on the FIFO"

# Half the table, then a pause: the countdown shows what has come.
e2e_run_pid fattori
e2e_wait "$loading"
(head -c 8000 "$BIN/numprimi.fil"; sleep 2; tail -c +8001 "$BIN/numprimi.fil") >"$fifo" &
e2e_wait 'Devo leggere 2793 numeri primi!' 2
wait
e2e_wait 'Che numero? (max=2147483647)'
e2e_type 360
e2e_keys Enter
e2e_wait '360 = 2 *3 *5'
e2e_type n
[ "$(e2e_exit_status 5)" = 0 ] || e2e_fail "fattori on a written FIFO did not end with 0"
