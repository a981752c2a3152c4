# Ctrl-Z stops a program and gives the shell back; fg draws its screen again
# as it was, and the dialogue goes on.
source "$E2E_LIB"
e2e_start
e2e_run 'diffquad'
e2e_wait 'Che numero ? (max=92680)'
e2e_type '15'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
before="$(e2e_screen)"
e2e_keys C-z
e2e_wait 'Stopped'
# The stopped job left its command line: fg reports the status instead.
e2e_type 'clear; fg; echo "[stato $?]"'
e2e_keys Enter
e2e_wait 'Ho trovato 2 espressioni di 15'
[ "$(e2e_screen)" = "$before" ] || e2e_fail "the screen after fg is not the one before Ctrl-Z"
e2e_keys n
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status is not 0"

# The launcher, at its menu and while a program runs: the shell gets the
# terminal back with its own modes, and fg brings back what was there.
e2e_save_terminal
e2e_run numeri
e2e_wait 'Premi il tasto del programma che vuoi usare'
for wait_for in 'Premi il tasto del programma che vuoi usare' 'Che numero ? (max=92680)'; do
  e2e_screen_has -F "$wait_for" || { e2e_type 5; e2e_wait "$wait_for"; }
  e2e_keys C-z
  e2e_wait 'Stopped'
  e2e_expect_terminal_restored "Ctrl-Z at '$wait_for'"
  e2e_type 'clear; fg; echo "[stato $?]"'
  e2e_keys Enter
  e2e_wait "$wait_for"
done
e2e_keys C-c
e2e_wait 'Premi il tasto del programma che vuoi usare'
e2e_type e
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "numeri after fg: exit status is not 0"
