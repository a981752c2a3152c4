# cubicifre in a terminal: 999999999, whose first values run together, then no.
source "$E2E_LIB"
e2e_start
e2e_run 'cubicifre'
e2e_wait 'Da che numero iniziamo? (max 7 cifre)'
e2e_type '999999999'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
e2e_expect_row 1 'STUDIO DI UNA SUCCESSIONE COSTRUITA SOMMANDO I CUBI DELLE CIFRE'
e2e_expect_row 7 '999999999997007373991027713973242993921168882781231722476379936107852247 1226103'
e2e_expect_row 8 '     261     225     141      66     432      99    1458     702     351     153'
e2e_expect_row 11 'Ancora? (s/n)'
e2e_keys n
status="$(e2e_exit_status)"
[ "$status" = 0 ] || e2e_fail "exit status $status"
