# The author's lines of the framed screens from the environment, without a
# rebuild: periodo's credits and crivello's title show them, in any locale;
# a value's control characters never reach the output; with nothing set the
# built lines stand.
source "$HEADLESS_LIB"

# row TEXT: some row of the transcript holds TEXT.
row() { grep -qF -- "$1" "$HL_OUT" || hl_fail "no row with '$1'"; }
# centred TEXT: a row of the frame holds TEXT alone, centred as the kit
# centres it (ASCII text: a character is a byte).
centred() {
  local column=$(((82 - ${#1}) / 2))
  row "║$(printf '%*s' $((column - 2)) '')$1$(printf '%*s' $((80 - column - ${#1})) '')║"
}

# The key that closes the credits screen is the numerator's first.
hl_input '1\n7\nn'
hl_run periodo
hl_expect_status 0
centred 'vers. 1.1 (1998) by numeri'
centred "Indirizzo dell'autore:"
centred 'numeri'

export NUMERI_AUTHOR_SIGNATURE='Prof. Rossi' NUMERI_AUTHOR_CONTACT_1='Classe 2ª B'
export NUMERI_AUTHOR_CONTACT_2='Scuola media G. Verdi, Torino' NUMERI_AUTHOR_CONTACT_3='rossi@scuola.example'
hl_run periodo
hl_expect_clean
centred 'vers. 1.1 (1998) by Prof. Rossi'
row 'Classe 2ª B'
centred 'Scuola media G. Verdi, Torino'
centred 'rossi@scuola.example'
hl_input 'xxxxxxxxxx'
hl_run crivello
row '(C)1988 Prof. Rossi'
LC_ALL=C hl_run crivello
row '(C)1988 Prof. Rossi'

# A value that would drive a terminal: its controls are question marks.
hl_input '1\n7\nn'
NUMERI_AUTHOR_SIGNATURE=$'\e]0;titolo\a\e[2JRossi' hl_run periodo
hl_expect_clean
row 'by ?]0;titolo??[2JRossi'
