# Signals from outside: every terminating signal ends a program with status
# 128 + the signal and gives the terminal back as it was (the same stty modes,
# the cursor visible, the normal screen, the shell's line in its own
# colours); SIGINT is the break key, acted on at once even while the program
# waits for a key; Ctrl-\ is SIGQUIT.
source "$E2E_LIB"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

check_signal() {
  local signal="$1" status="$2"
  kill "-$signal" "$(e2e_pid)"
  [ "$(e2e_exit_status 5)" = "$status" ] || e2e_fail "after SIG$signal the status is not $status"
  # The shell's line in the terminal's own colours, with no PC black beside it.
  if e2e_screen_colours | grep -F "[stato $status]" | grep -q $'\e\\[40m'; then
    e2e_fail "SIG$signal: the shell's line has the PC background beside it"
  fi
  e2e_expect_terminal_restored "SIG$signal"
}

e2e_start
e2e_save_terminal

# SIGTERM while fattori waits for a number.
e2e_run_pid fattori
e2e_wait 'Che numero? (max=2147483647)'
e2e_type '12'
check_signal TERM 143

# SIGHUP while sviluppo writes a long expansion.
e2e_run_pid sviluppo
e2e_sviluppo_long_expansion
check_signal HUP 129

# The signals whose default would leave the cursor hidden, at a key wait and
# during long output.
e2e_run_pid treenne
e2e_wait 'Con che numero proviamo?'
check_signal USR1 138
e2e_run_pid sviluppo
e2e_sviluppo_long_expansion
check_signal ALRM 142
e2e_run_pid diffquad
e2e_wait 'Che numero ? (max=92680)'
check_signal XCPU 152

# SIGINT from outside while the program waits for a key: the break mark and 255 at once.
e2e_run_pid indovina
e2e_wait 'poi premi un tasto'
start="$(now_ms)"
kill -INT "$(e2e_pid)"
[ "$(e2e_exit_status 5)" = 255 ] || e2e_fail "SIGINT at a key wait: the status is not 255"
took=$(($(now_ms) - start))
[ "$took" -lt 1000 ] || e2e_fail "SIGINT at a key wait: ended after $took ms"
e2e_screen | tr -d '\n' | grep -qF '^C[stato 255]' || e2e_fail "SIGINT at a key wait: no ^C"
e2e_expect_terminal_restored "SIGINT"

# Ctrl-\ is the terminal's quit key: SIGQUIT, in a program and at the menu.
e2e_run fattori
e2e_wait 'Che numero? (max=2147483647)'
e2e_keys 'C-\'
[ "$(e2e_exit_status 5)" = 131 ] || e2e_fail "Ctrl-\\ in fattori: the status is not 131"
e2e_expect_terminal_restored "Ctrl-\\"
e2e_run numeri
e2e_wait 'Premi il tasto del programma che vuoi usare'
e2e_keys 'C-\'
[ "$(e2e_exit_status 5)" = 131 ] || e2e_fail "Ctrl-\\ at the menu: the status is not 131"
e2e_expect_terminal_restored "Ctrl-\\ at the menu"
