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
