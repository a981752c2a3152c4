# cubicifre in a terminal: 12558, the smallest start with 15 values, over two
# rows; then 12345678, refused as it has more than 7 digits; then no.
source "$E2E_LIB"
e2e_start
e2e_run 'cubicifre'
e2e_wait 'Da che numero iniziamo? (max 7 cifre)'
e2e_type '12558'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
e2e_expect_row 1 'STUDIO DI UNA SUCCESSIONE COSTRUITA SOMMANDO I CUBI DELLE CIFRE'
e2e_expect_row 7 '   12558     771     687    1071     345     216     225     141      66     432'
e2e_expect_row 8 '      99    1458     702     351     153'
e2e_expect_row 10 'Ancora? (s/n)'
e2e_keys s
e2e_wait 'Da che numero iniziamo? (max 7 cifre)'
e2e_type '12345678'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
e2e_expect_row 7 'Deve essere un numero naturale da 1 a 9999999 (al massimo 7 cifre).'
e2e_keys n
status="$(e2e_exit_status)"
[ "$status" = 0 ] || e2e_fail "exit status $status"
