# Any TERM and locale: under TERM=vt100 the padding of its terminfo strings
# is never printed as text; in every character set the screen says only true
# things: UTF-8 and Latin-1 (through luit, as a Latin-1 terminal would show
# it) keep the accented letters and ², the C locale sends only ASCII, with the
# frame in the terminal's line characters, an accented vowel as the vowel and
# an apostrophe, and ² after a caret.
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

# The Latin-1 locale, a menu whose fattori fails without a word, and a folder
# whose prime table is all zeros.
mkdir "$E2E_DIR/locale" "$E2E_DIR/menu" "$E2E_DIR/damaged"
localedef -i it_IT -f ISO-8859-1 "$E2E_DIR/locale/it_IT.ISO-8859-1" ||
  e2e_fail "localedef cannot make it_IT.ISO-8859-1 (Debian package locales)"
cp "$BIN/numeri" "$E2E_DIR/menu/"
printf '#!/bin/sh\nexit 3\n' >"$E2E_DIR/menu/fattori"
chmod +x "$E2E_DIR/menu/fattori"
head -c 19172 /dev/zero >"$E2E_DIR/damaged/numprimi.fil"

# The prefix that runs a program in a locale, then the rows of diffquad 15, of
# indovina's first question answered yes, of the notice at 80×24, of the
# menu's line about fattori and of a damaged prime file.
cases=(
  "LC_ALL=C.UTF-8"
  "15 = 4²-1²" "Il numero che hai pensato è maggiore di 50? (S/N) Sì"
  "La finestra è troppo piccola: 80 colonne per 24 righe."
  "Il programma fattori è terminato con un errore (stato 3)."
  "fattori: Il file $E2E_DIR/damaged/numprimi.fil è danneggiato: il numero primo n. 1 dovrebbe essere 2, non 0."
  "LOCPATH=$E2E_DIR/locale LC_ALL=it_IT.ISO-8859-1 luit -encoding ISO-8859-1 --"
  "15 = 4²-1²" "Il numero che hai pensato è maggiore di 50? (S/N) Sì"
  "La finestra è troppo piccola: 80 colonne per 24 righe."
  "Il programma fattori è terminato con un errore (stato 3)."
  "fattori: Il file $E2E_DIR/damaged/numprimi.fil è danneggiato: il numero primo n. 1 dovrebbe essere 2, non 0."
  "LC_ALL=C"
  "15 = 4^2-1^2" "Il numero che hai pensato e' maggiore di 50? (S/N) Si'"
  "La finestra e' troppo piccola: 80 colonne per 24 righe."
  "Il programma fattori e' terminato con un errore (stato 3)."
  "fattori: Il file $E2E_DIR/damaged/numprimi.fil e' danneggiato: il numero primo n. 1 dovrebbe essere 2, non 0."
)
for ((i = 0; i < ${#cases[@]}; i += 6)); do
  in_locale=${cases[i]}
  [ "$in_locale" = LC_ALL=C ] && ascii=1 || ascii=0

  e2e_run "$in_locale diffquad"
  e2e_wait 'Che numero ? (max=92680)'
  e2e_type '15'
  e2e_keys Enter
  e2e_wait 'Ancora? (s/n)'
  e2e_expect_row 6 "${cases[i + 1]}"
  [ "$ascii" = 0 ] || expect_ascii 'diffquad'
  e2e_keys n
  e2e_exit_status >/dev/null

  e2e_run "$in_locale indovina"
  e2e_wait 'Pensa un numero'
  e2e_keys x s
  e2e_wait '75?'
  e2e_expect_row 4 "${cases[i + 2]}"
  [ "$ascii" = 0 ] || expect_ascii 'indovina'
  e2e_keys C-c
  e2e_exit_status >/dev/null

  e2e_tmux resize-window -t t -x 80 -y 24
  e2e_run "$in_locale fattori"
  e2e_wait "${cases[i + 3]}"
  [ "$ascii" = 0 ] || expect_ascii 'the notice'
  e2e_keys C-c
  e2e_exit_status >/dev/null
  e2e_tmux resize-window -t t -x 80 -y 25

  e2e_run "$in_locale $E2E_DIR/menu/numeri"
  e2e_wait 'Premi il tasto del programma'
  e2e_keys 1
  e2e_wait "${cases[i + 4]}"
  e2e_keys e
  e2e_exit_status >/dev/null

  e2e_run "cd $E2E_DIR/damaged; $in_locale fattori; cd -"
  e2e_wait_joined "${cases[i + 5]}"
  e2e_exit_status >/dev/null
done
