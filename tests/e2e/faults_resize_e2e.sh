# Resizing the terminal to 60×20 and back in the middle of a typed number
# loses no character: those typed before, during and after all count.
source "$E2E_LIB"
e2e_start
e2e_run 'fattori'
e2e_wait 'Che numero? (max=2147483647)'
e2e_type '12'
e2e_wait 'Che numero? (max=2147483647) 12'
e2e_tmux resize-window -t t -x 60 -y 20
e2e_wait 'troppo piccola'
e2e_type '3'
e2e_tmux resize-window -t t -x 80 -y 25
e2e_wait 'Che numero? (max=2147483647) 123'
e2e_type '4'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
e2e_expect_row 10 '1234 = 2*617'
e2e_keys n
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status is not 0"
