# Any TERM and locale: under TERM=vt100 the padding of its terminfo strings
# is never printed as text; under LC_ALL=C only ASCII reaches the terminal,
# the frame drawn with the terminal's line characters and accented letters
# without their accents.
source "$E2E_LIB"

expect_no_padding() {
  e2e_screen | grep -qF '$<' && e2e_fail "padding printed as text ($1)"
  return 0
}
expect_ascii() {
  e2e_screen | LC_ALL=C grep -q '[^ -~]' && e2e_fail "a character outside ASCII ($1)"
  return 0
}

e2e_start 80 25
e2e_run 'TERM=vt100 fattori'
e2e_wait 'Che numero? (max=2147483647)' 10
expect_no_padding 'the prompt'
e2e_type '360'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
expect_no_padding 'the question'
e2e_keys n
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'vt100: exit status is not 0'
expect_no_padding 'after the end'

e2e_run 'LC_ALL=C periodo'
e2e_wait 'PERIODO E ANTIPERIODO DI UNA FRAZIONE' 10
expect_ascii 'the credits screen'
# The frame in the terminal's line drawing: shift-out, then its letters.
e2e_screen_colours | head -n 1 | grep -q $'\016lqqq' || e2e_fail 'the frame is not drawn in line characters'
e2e_keys x
e2e_wait 'Numeratore?'
e2e_keys C-c
[ "$(e2e_exit_status)" = 255 ] || e2e_fail 'periodo: exit status is not 255'

e2e_run 'LC_ALL=C indovina'
e2e_wait "l'elaboratore scoprira qual e facendoti al piu 7 domande." 10
expect_ascii 'indovina'
e2e_keys x
e2e_wait 'Il numero che hai pensato e maggiore di 50? (S/N)'
expect_ascii 'indovina'
e2e_keys C-c
e2e_exit_status >/dev/null

e2e_tmux resize-window -t t -x 80 -y 24
e2e_run 'LC_ALL=C fattori'
e2e_wait 'La finestra e troppo piccola: 80 colonne per 24 righe.'
expect_ascii 'the notice'
e2e_keys C-c
e2e_exit_status >/dev/null
