# treenne in a terminal: 27 scrolls the title away; then 2147483646 reaches the
# overflow stop, which waits for a key and ends with status 0.
source "$E2E_LIB"
e2e_start
e2e_run 'treenne'
e2e_wait 'Con che numero proviamo? (max=2147483646)'
e2e_type '27'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
# 112 values from row 7 fill 23 rows: the screen scrolls by 6.
e2e_expect_row 1 '              27              82              41             124              62'
e2e_expect_row 23 '               2               1'
e2e_expect_row 25 'Ancora? (s/n)'

e2e_keys s
e2e_wait 'Con che numero proviamo?'
e2e_type '2147483646'
e2e_keys Enter
e2e_wait 'Si supera MaxLongInt'
e2e_expect_row 7 '      2147483646      1073741823'
e2e_expect_row 8 'Si supera MaxLongInt'
sleep 0.5
e2e_screen | grep -qF '[stato' && e2e_fail "ended without a key"
e2e_keys x
status="$(e2e_exit_status)"
[ "$status" = 0 ] || e2e_fail "exit status $status"
