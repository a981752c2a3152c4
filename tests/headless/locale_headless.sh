# The transcript and the messages follow the locale's character set, and say
# only true things in each: UTF-8 and Latin-1 show the accented letters and
# ², the C locale writes an accented vowel as the vowel and an apostrophe and
# ² after a caret. A typed UTF-8 character is read in the C locale too.
source "$HEADLESS_LIB"

hl_latin1_locale
mkdir "$HL_DIR/menu" "$HL_DIR/damaged"
# A menu whose fattori fails without a word, and one with the real fattori.
cp "$BIN/numeri" "$HL_DIR/menu/"
printf '#!/bin/sh\nexit 3\n' >"$HL_DIR/menu/fattori"
chmod +x "$HL_DIR/menu/fattori"
cp "$BIN/numeri" "$BIN/fattori" "$HL_DIR/damaged/"
# A prime table of zeros.
head -c 19172 /dev/zero >"$HL_DIR/damaged/numprimi.fil"

# run_in LOCALE ENCODING COMMAND...: the command in the scratch folder with
# standard input from HL_IN; HL_OUT and HL_ERR then hold its output in UTF-8.
run_in() {
  local locale=$1 encoding=$2
  shift 2
  HL_CASE="$locale: $*"
  HL_STATUS=0
  (cd "$HL_DIR" && LC_ALL=$locale timeout 30 "$@" <"$HL_IN" >"$HL_OUT.raw" 2>"$HL_ERR.raw") || HL_STATUS=$?
  iconv -f "$encoding" -t UTF-8 "$HL_OUT.raw" >"$HL_OUT" || hl_fail "the transcript is not $encoding"
  iconv -f "$encoding" -t UTF-8 "$HL_ERR.raw" >"$HL_ERR" || hl_fail "standard error is not $encoding"
}

expect_error() {
  [ "$(cat "$HL_ERR")" = "$1" ] || hl_fail "standard error: $(cat "$HL_ERR")"
}

# locale, its encoding, then the rows of diffquad 15, of indovina's first
# question answered yes, the menu's line about fattori and a damaged prime file.
cases=(
  "C.UTF-8" UTF-8 "15 = 4²-1²" "Il numero che hai pensato è maggiore di 50? (S/N) Sì"
  "Il programma fattori è terminato con un errore (stato 3)."
  "fattori: Il file $HL_DIR/damaged/numprimi.fil è danneggiato: il numero primo n. 1 dovrebbe essere 2, non 0."
  "it_IT.ISO-8859-1" ISO-8859-1 "15 = 4²-1²" "Il numero che hai pensato è maggiore di 50? (S/N) Sì"
  "Il programma fattori è terminato con un errore (stato 3)."
  "fattori: Il file $HL_DIR/damaged/numprimi.fil è danneggiato: il numero primo n. 1 dovrebbe essere 2, non 0."
  "C" ASCII "15 = 4^2-1^2" "Il numero che hai pensato e' maggiore di 50? (S/N) Si'"
  "Il programma fattori e' terminato con un errore (stato 3)."
  "fattori: Il file $HL_DIR/damaged/numprimi.fil e' danneggiato: il numero primo n. 1 dovrebbe essere 2, non 0."
)
for ((i = 0; i < ${#cases[@]}; i += 6)); do
  locale=${cases[i]} encoding=${cases[i + 1]}

  hl_input '15\nn'
  run_in "$locale" "$encoding" "$BIN/diffquad"
  hl_expect_status 0
  hl_expect_line "${cases[i + 2]}"

  hl_input 'xsn'
  run_in "$locale" "$encoding" "$BIN/indovina"
  hl_expect_line "${cases[i + 3]}"

  hl_input '1e'
  run_in "$locale" "$encoding" "$HL_DIR/menu/numeri"
  hl_expect_status 0
  grep -qF -- "${cases[i + 4]}" "$HL_OUT" || hl_fail "no row with '${cases[i + 4]}'"

  hl_input ''
  (cd "$HL_DIR/damaged" && LC_ALL=$locale "$BIN/fattori" 12 2>"$HL_ERR.raw") && hl_fail "a damaged prime file taken"
  iconv -f "$encoding" -t UTF-8 "$HL_ERR.raw" >"$HL_ERR"
  expect_error "${cases[i + 5]}"
  # The menu quotes the same message, read in the locale's set, in its box:
  # where its rows break (between words, or inside a path longer than a row)
  # depends on the scratch folder's path, so the box is read without its
  # frame and its blanks.
  hl_input '1e'
  run_in "$locale" "$encoding" "$HL_DIR/damaged/numeri"
  boxed="$(sed -E 's/^.//; s/.$//' "$HL_OUT" | tr -d ' \n')"
  [[ "$boxed" == *"${cases[i + 5]// /}"* ]] || hl_fail "the menu does not quote '${cases[i + 5]}'"
done

# No locale at all is the C locale.
hl_input '15\nn'
(unset LC_ALL LANG LC_CTYPE && cd "$HL_DIR" && "$BIN/diffquad" <"$HL_IN" >"$HL_OUT")
hl_expect_line "15 = 4^2-1^2"

# Keys: "è" typed as UTF-8 in the C locale is still read, and echoed as "e".
hl_input '\xc3\xa8\nn'
LC_ALL=C hl_run fattori
hl_expect_status 0
! LC_ALL=C grep -q '[^ -~]' "$HL_OUT" || hl_fail "a byte outside ASCII in the transcript"
hl_expect_line 'Che numero? (max=2147483647) e'
