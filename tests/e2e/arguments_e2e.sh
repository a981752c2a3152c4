# Numbers as arguments in a real terminal: the answer is written as plain
# lines in the shell's own screen, with no dialogue, and the terminal is left
# as it was.
source "$E2E_LIB"

e2e_start
e2e_save_terminal
e2e_run 'fattori 360 x; periodo 1 12; treenne 6'
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'exit status is not 0'
e2e_expect_row 1 '360 = 2³ · 3² · 5'
e2e_expect_row 2 'fattori: x: Deve essere un numero naturale non superiore a 2147483647.'
e2e_expect_row 3 '1/12 = 0,08(3); antiperiodo 2, periodo 1'
e2e_expect_row 4 '6 → 3 → 10 → 5 → 16 → 8 → 4 → 2 → 1'
e2e_expect_terminal_restored 'the command-line form'

# The interactive programs say so and start nothing.
e2e_run 'crivello 5'
[ "$(e2e_exit_status)" = 2 ] || e2e_fail 'crivello 5: exit status is not 2'
e2e_expect_row 1 'crivello: non accetta argomenti: avvialo senza argomenti.'
