# A pty whose size was never set reports 0×0: LINES and COLUMNS give the
# size, else the program takes 80×25. (script gives its child such a pty
# when its own input is no terminal.)
source "$E2E_LIB"

unsized() {
  (sleep 3 | env "$@" TERM=xterm LANG=C.UTF-8 timeout 20 script -qec "$BIN/fattori" /dev/null 2>&1) |
    tr -d '\033' || true
}

unsized LINES=24 COLUMNS=80 | grep -qF 'La finestra è troppo piccola: 80 colonne per 24 righe.' ||
  e2e_fail 'LINES=24 COLUMNS=80 is not taken as the size'
unsized LINES=9 COLUMNS=100 | grep -qF 'La finestra è troppo piccola: 100 colonne per 9 righe.' ||
  e2e_fail 'LINES=9 COLUMNS=100 is not taken as the size'
whole="$(unsized)"
grep -qF 'troppo piccola' <<<"$whole" && e2e_fail 'no size at all is not taken as 80×25'
grep -qF 'Che numero? (max=2147483647)' <<<"$whole" || e2e_fail 'no prompt with no size at all'
