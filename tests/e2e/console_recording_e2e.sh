# Standard output recording while standard input is the terminal: the
# program draws on the terminal and reads keys one by one (s/n without
# Enter), and the transcript reaches standard output once it ends.
source "$E2E_LIB"

e2e_start 80 25
e2e_run "fattori | tee $E2E_DIR/tee.txt >/dev/null; test \${PIPESTATUS[0]} = 0"
e2e_wait 'Che numero? (max=2147483647)' 10
[ ! -s "$E2E_DIR/tee.txt" ] || e2e_fail 'the transcript came before the end'
e2e_type '360'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
e2e_screen | grep -qF '360 = 2 *3 *5' || e2e_fail 'no factorization drawn'
e2e_keys s
e2e_wait 'Che numero? (max=2147483647)'
e2e_type '12'
e2e_keys Enter
e2e_wait '12 = 2 *3'
e2e_keys n
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'fattori | tee: exit status is not 0'
grep -qxF '360 = 2 *3 *5' "$E2E_DIR/tee.txt" || e2e_fail 'the first factorization is not in the transcript'
grep -qxF '12 = 2 *3' "$E2E_DIR/tee.txt" || e2e_fail 'the second factorization is not in the transcript'
grep -qxF 'Grazie per aver usato questo programma.' "$E2E_DIR/tee.txt" ||
  e2e_fail 'the last screen is not in the transcript'

e2e_run "divisori >$E2E_DIR/out.txt"
e2e_wait 'Quale numero ? (max=2147483647)' 10
e2e_type '12'
e2e_keys Enter
e2e_wait '1  2  3  4  6  12'
e2e_keys n
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'divisori >file: exit status is not 0'
grep -qxF '1  2  3  4  6  12' "$E2E_DIR/out.txt" || e2e_fail 'no divisors in the file'

# A terminal that cannot be drawn on: the transcript alone, as in a pipe,
# with the keys read line by line.
e2e_run "TERM=dumb fattori >$E2E_DIR/dumb.txt"
sleep 0.5
e2e_type '12'
e2e_keys Enter
e2e_type 'n'
e2e_keys Enter
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'TERM=dumb fattori >file: exit status is not 0'
grep -qxF '12 = 2 *3' "$E2E_DIR/dumb.txt" || e2e_fail 'no factorization in the file under TERM=dumb'
