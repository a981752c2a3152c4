# fattori in a real terminal, started away from the build tree: it finds
# numprimi.fil beside itself, factorizes, refuses bad input, and ends with 0.
source "$E2E_LIB"
work="$(mktemp -d)"
trap 'rm -rf "$work"; e2e_cleanup' EXIT

e2e_start
e2e_type "cd '$work'"
e2e_keys Enter
e2e_run 'fattori'
e2e_wait 'Che numero? (max=2147483647)'
e2e_type '360'
e2e_keys Enter
e2e_wait '360 = 2 *3 *5'
e2e_expect_row 9 '       3  2'
e2e_expect_row 10 '360 = 2 *3 *5'
e2e_expect_row 12 'Ancora? (s/n)'

# Ignored keys, then "s"; a refused word and the rest of its line.
e2e_type 'xs'
e2e_wait 'Che numero?'
e2e_type 'abc 7'
e2e_keys Enter
e2e_wait 'Deve essere'
e2e_expect_row 10 'Deve essere un numero naturale non superiore a 2147483647.'

# Two numbers on one line: the second pass needs no new input.
e2e_type 's'
e2e_wait 'Che numero?'
e2e_type '12 2147483578'
e2e_keys Enter
e2e_wait '12 = 2 *3'
e2e_type 's'
e2e_wait '2147483578 = 2*1073741789'

e2e_type 'n'
e2e_wait 'Grazie per aver usato questo programma.'
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'exit status is not 0'
e2e_screen | grep -qx 'Grazie per aver usato questo programma.' || e2e_fail 'farewell line not left on the screen'
