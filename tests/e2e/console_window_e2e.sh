# An 80×24 terminal: a notice at start says that only part of the screen is
# shown, then the rows around the cursor stand in the window, with a marker
# in the bottom-right corner while rows holding something are hidden.
# fattori, divisori on a long scrolling list, and crivello, whose prompt is
# on row 25 under a grid filling rows 1-24, each through a whole pass; then
# the launcher, whose program does not give the notice again.
source "$E2E_LIB"

marker='↕'
last_row() { e2e_row 24; }
expect_marker() {
  last_row | grep -qF "$marker" || e2e_fail "no marker on the last row ($1)"
}
expect_no_marker() {
  e2e_screen | grep -qF "$marker" && e2e_fail "a marker, with nothing hidden ($1)"
  return 0
}

e2e_start 80 24

# fattori: everything it shows fits in the top rows.
e2e_run 'fattori'
e2e_wait 'Vedrai solo una parte dello schermo, intorno al cursore'
e2e_expect_row 1 'La finestra è troppo piccola: 80 colonne per 24 righe.'
e2e_wait 'Che numero? (max=2147483647)' 10
e2e_type '360'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
e2e_screen | grep -qF '360 = 2 *3 *5' || e2e_fail 'no factorization'
expect_no_marker 'fattori'
e2e_keys n
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'fattori: exit status is not 0'
e2e_screen | grep -qF 'Grazie per aver usato questo programma.' || e2e_fail 'fattori: no goodbye'

# divisori: the list scrolls; its end and the question stay in view.
e2e_run 'divisori'
e2e_wait 'Vedrai solo una parte dello schermo'
e2e_type '2095133040'  # the first key ends the notice and counts
e2e_wait 'Quale numero ? (max=2147483647) 2095133040'
e2e_keys Enter
e2e_wait_match '1047566520  2095133040'
e2e_wait 'Ancora? (s/n)'
expect_marker 'divisori, the start of the list is above'
[ "$(e2e_row 23)" = 'Ancora? (s/n)' ] || e2e_fail 'divisori: the question is not above the cursor row'
e2e_keys n
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'divisori: exit status is not 0'

# crivello: rows 1-23 and the prompt of row 25 at every wait.
e2e_run 'crivello'
e2e_wait 'Premi un tasto per iniziare' 10
e2e_screen | grep -qF 'Il crivello di Eratostene' || e2e_fail 'crivello: no title'
expect_no_marker 'crivello title, only the blank row 25 is hidden'
e2e_keys x
for prime in 2 3 5 7 11 13 17 19; do
  e2e_wait "Premi un tasto per cancellare i multipli di $prime"
  e2e_row 1 | grep -qE "(^| )$prime( |$)" || e2e_fail "crivello: $prime is not on row 1"
  [ "$(e2e_row 23 | awk '{print $NF}')" = 460 ] || [ "$prime" != 2 ] ||
    e2e_fail 'crivello: row 23 of the grid is not shown above the prompt'
  last_row | grep -qF "Premi un tasto per cancellare i multipli di $prime" ||
    e2e_fail "crivello: the prompt for $prime is not on the last row"
  expect_marker "crivello, row 24 of the grid is hidden"
  e2e_keys Space
done
e2e_wait 'Tutti i numeri rimasti sullo schermo sono primi!'
e2e_expect_row 1 '       2   3       5       7              11      13              17      19'
last_row | grep -qF 'Premi un tasto per finire' || e2e_fail 'crivello: the last prompt is not on the last row'
e2e_keys x
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'crivello: exit status is not 0'

# The launcher says it once: the program it starts does not say it again,
# not even for a moment before its first screen.
e2e_run 'numeri'
e2e_wait 'La finestra è troppo piccola: 80 colonne per 24 righe.'
e2e_wait 'Premi il tasto del programma che vuoi usare' 10
e2e_keys 1
tries=0
until e2e_screen | grep -qF 'Che numero? (max=2147483647)'; do
  e2e_screen | grep -qF 'troppo piccola' && e2e_fail 'the notice again in a program the launcher started'
  tries=$((tries + 1))
  [ "$tries" -lt 200 ] || e2e_fail 'fattori does not come from the launcher'
  sleep 0.05
done
e2e_keys C-c
e2e_wait 'Premi il tasto del programma che vuoi usare'
e2e_keys e
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'numeri: exit status is not 0'
