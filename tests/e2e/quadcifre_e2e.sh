# quadcifre in a terminal: 15999 fills rows 7 and 8, then no.
source "$E2E_LIB"
e2e_start
e2e_run 'quadcifre'
e2e_wait 'Da che numero iniziamo? (max 7 cifre)'
e2e_type '15999'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
e2e_expect_row 1 'STUDIO DI UNA SUCCESSIONE COSTRUITA SOMMANDO I QUADRATI DELLE CIFRE'
e2e_expect_row 4 'Da che numero iniziamo? (max 7 cifre) 15999'
e2e_expect_row 7 '   15999     269     121       6      36      45      41      17      50      25'
e2e_expect_row 8 '      29      85      89     145      42      20       4'
e2e_expect_row 10 'Ancora? (s/n)'
e2e_keys n
status="$(e2e_exit_status)"
[ "$status" = 0 ] || e2e_fail "exit status $status"
