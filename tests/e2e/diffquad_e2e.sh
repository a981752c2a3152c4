# diffquad in a terminal: one pass with 15, then a refused value, then no.
source "$E2E_LIB"
e2e_start
e2e_run 'diffquad'
e2e_wait 'Che numero ? (max=92680)'
e2e_type '15'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
e2e_expect_row 1 'LE ESPRESSIONI DI UN NUMERO COME DIFFERENZA DI DUE QUADRATI'
e2e_expect_row 4 'Che numero ? (max=92680) 15'
e2e_expect_row 6 '15 = 4²-1²'
e2e_expect_row 7 '15 = 8²-7²'
e2e_expect_row 8 ''
e2e_expect_row 9 'Ho trovato 2 espressioni di 15 come differenza di due quadrati.'
e2e_expect_row 12 'Ancora? (s/n)'

e2e_keys s
e2e_wait 'Che numero ? (max=92680)'
e2e_type 'abc'
e2e_keys Enter
e2e_wait 'Deve essere'
e2e_expect_row 6 'Deve essere un numero naturale non superiore a 92680.'
e2e_expect_row 8 'Ancora? (s/n)'
e2e_keys n
status="$(e2e_exit_status)"
[ "$status" = 0 ] || e2e_fail "exit status $status"
