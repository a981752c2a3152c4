# sviluppo in a terminal: the credits screen in bright white on black, one
# expansion and the farewell with status 0; then an endless-looking expansion
# stopped by the break key.
source "$E2E_LIB"
# Everything on the screen is bright white on black when the only styles that
# tmux reports are those two, set once.
all_bright_white() {
  [ "$(e2e_screen_colours | grep -o $'\e\[[0-9;]*m' | sort | tr -d '\033' | tr '\n' ' ')" = '[40m [97m ' ]
}

e2e_start
e2e_run 'sviluppo'
e2e_wait 'Premi un tasto'
e2e_expect_row 1 "╔$(printf '═%.0s' $(seq 78))╗"
e2e_expect_row 10 "║                       SVILUPPO INGENUO DI UNA FRAZIONE                       ║"
e2e_row 11 | grep -qF 'vers. 1.1 (1998) by ' || e2e_fail 'no version line on row 11'
e2e_expect_row 22 "║                                Premi un tasto                                ║"
e2e_expect_row 24 "╚$(printf '═%.0s' $(seq 78))╝"
all_bright_white || e2e_fail 'credits screen not bright white on black'

e2e_type '22'
e2e_keys Enter
e2e_type '7'
e2e_keys Enter
e2e_type '5'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
e2e_expect_row 4 'Numeratore? 22'
e2e_expect_row 5 'Denominatore? 7'
e2e_expect_row 6 'Quante cifre decimali? 5'
e2e_expect_row 8 'Sviluppo decimale della frazione 22/7'
e2e_expect_row 10 '3,14285'
e2e_expect_row 12 'Ancora? (s/n)'
all_bright_white || e2e_fail 'expansion not bright white on black'

e2e_type 'n'
e2e_wait 'Grazie per aver usato questo programma!'
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'exit status is not 0'

e2e_run 'sviluppo'
e2e_wait 'Premi un tasto'
e2e_type '1'
e2e_keys Enter
e2e_type '7'
e2e_keys Enter
e2e_type '2000000000'
e2e_keys Enter
e2e_wait '142857142857'
e2e_keys C-c
[ "$(e2e_exit_status 5)" = 255 ] || e2e_fail 'the break key did not stop the expansion with 255'
