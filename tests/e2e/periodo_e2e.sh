# periodo in a terminal: the credits screen in bright white on black with the
# cursor hidden, the key that ends it starting the numerator, a refused
# denominator, the longest period, and the farewell with status 0.
source "$E2E_LIB"
# Everything on the screen is bright white on black when the only styles that
# tmux reports are those two, set once.
all_bright_white() {
  [ "$(e2e_screen_colours | grep -o $'\e\[[0-9;]*m' | sort | tr -d '\033' | tr '\n' ' ')" = '[40m [97m ' ]
}
cursor_shown() { e2e_tmux display -p -t "$E2E_TARGET" '#{cursor_flag}'; }

e2e_start
e2e_run 'periodo'
e2e_wait 'Premi un tasto'
e2e_expect_row 1 "╔$(printf '═%.0s' $(seq 78))╗"
e2e_expect_row 10 "║                    PERIODO E ANTIPERIODO DI UNA FRAZIONE                     ║"
e2e_row 11 | grep -qF 'vers. 1.1 (1998) by ' || e2e_fail 'no version line on row 11'
e2e_expect_row 14 "║                            Indirizzo dell'autore:                            ║"
e2e_expect_row 22 "║                                Premi un tasto                                ║"
e2e_expect_row 24 "╚$(printf '═%.0s' $(seq 78))╝"
all_bright_white || e2e_fail 'credits screen not bright white on black'
[ "$(cursor_shown)" = 0 ] || e2e_fail 'cursor shown on the credits screen'

e2e_type '1'
e2e_wait 'Numeratore? 1'
[ "$(cursor_shown)" = 1 ] || e2e_fail 'cursor hidden at the numerator'
e2e_type '2'
e2e_keys Enter
e2e_type '0'
e2e_keys Enter
e2e_wait 'Deve essere un numero naturale da 1 a 64000.'
e2e_type '7'
e2e_keys Enter
e2e_wait 'Lunghezza Periodo: 6'
e2e_expect_row 4 'Numeratore? 12'
e2e_expect_row 5 'Denominatore? 0'
e2e_expect_row 7 'Denominatore? 7'
e2e_expect_row 9 '12/7=1,(714285)'
e2e_expect_row 11 'Lunghezza Periodo: 6'
e2e_expect_row 14 'Ancora? (s/n)'
all_bright_white || e2e_fail 'result not bright white on black'

# Enter goes on; 63948 digits come at once.
e2e_keys Enter
e2e_wait 'Numeratore?'
e2e_type '1'
e2e_keys Enter
e2e_type '63949'
e2e_keys Enter
e2e_wait 'Lunghezza Periodo: 63948' 3
e2e_expect_row 20 '109696789629235797275954276063738291451)'

e2e_type 'n'
e2e_wait 'Grazie per aver usato questo programma!'
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'exit status is not 0'
