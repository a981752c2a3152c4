# The accessible mode in a real terminal: the dialogue comes as lines, one
# after the other, with no escape sequence at all in what the terminal gets;
# a typed line is edited with Backspace; single keys still answer; the
# launcher started with --accessibile passes the mode on to its programs and
# says its menu again after each; the terminal's modes come back at the end.
source "$E2E_LIB"
# The pane and its scroll-back: the lines a reader goes through.
said() { e2e_tmux capture-pane -p -S - -t "$E2E_TARGET" | sed 's/[[:space:]]*$//'; }
e2e_start
bytes="$E2E_DIR/bytes"
e2e_tmux pipe-pane -t "$E2E_TARGET" -o "cat >>'$bytes'"
e2e_save_terminal

e2e_run 'NUMERI_ACCESSIBILE=1 fattori'
e2e_wait 'Che numero? (max=2147483647)'
e2e_type '36'
e2e_wait '(max=2147483647) 36'
e2e_keys BSpace
e2e_type '60'
e2e_keys Enter
e2e_wait 'Ancora? (s/n)'
e2e_type 'n'
status="$(e2e_exit_status)"
[ "$status" = 0 ] || e2e_fail "fattori: exit status $status"
# The loading screen's rows as they left it, then the dialogue in order.
expected='              SCOMPOSIZIONE IN FATTORI PRIMI DEI NUMERI NATURALI

           Per favore, attendi...   Devo leggere 0    numeri primi!
Che numero? (max=2147483647) 360

       3  2
360 = 2 *3 *5

Ancora? (s/n)

Grazie per aver usato questo programma.
[stato 0]'
got="$(said | sed -n '/SCOMPOSIZIONE/,/stato/p')"
[ "$got" = "$expected" ] || e2e_fail "fattori's lines are
$got"
e2e_expect_terminal_restored fattori

e2e_run 'numeri --accessibile'
e2e_wait 'Premi il tasto del programma che vuoi usare'
e2e_type '0'
e2e_wait 'poi premi un tasto:'
e2e_keys Space
for answer in n s n s s n s; do
  e2e_keys "$answer"
  sleep 0.1
done
e2e_wait 'Avevi pensato il numero 37'
said | grep -Fx 'Il numero che hai pensato è maggiore di 36? (S/N) Sì' >/dev/null ||
  e2e_fail "indovina's question and answer are not one line"
e2e_type 'n'
# Within 10 s, as e2e_wait: a loaded machine is slow to start a program.
menus() { test "$(said | grep -c 'Premi il tasto del programma')" = 2; }
for _ in $(seq 100); do menus && break; sleep 0.1; done
menus || { said >&2; e2e_fail "the menu is said $(said | grep -c 'Premi il tasto del programma') times, not twice"; }
e2e_type 'e'
status="$(e2e_exit_status)"
[ "$status" = 0 ] || e2e_fail "numeri: exit status $status"
e2e_expect_terminal_restored numeri

# What the programs sent holds no escape (no cursor addressing, no colour):
# the only ones are the shell's clear before each, on the first line.
e2e_tmux pipe-pane -t "$E2E_TARGET"
for first in 'SCOMPOSIZIONE' 'N U M E R I'; do
  sed -n "/$first/,/\[stato/p" "$bytes" | sed "1s/.*$first/$first/" >"$E2E_DIR/program"
  [ -s "$E2E_DIR/program" ] || e2e_fail "no bytes recorded from '$first' on"
  ! grep -q $'\x1b' "$E2E_DIR/program" || e2e_fail "escape sequences after '$first'"
done
