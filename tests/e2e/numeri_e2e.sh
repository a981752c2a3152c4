# The launcher in a real terminal: the menu, two programs in turn with the menu
# back after each (one ended by its own answer, one by the break key), keys
# typed together with a menu key going to the program, quitting with status 0;
# then why a program did not run, and the break key at the menu ending the
# launcher with 255.
source "$E2E_LIB"

menu_row_7='║          1   fattori     La scomposizione di un numero in fattori primi      ║'

e2e_start
e2e_run_pid numeri
e2e_wait 'Premi il tasto del programma che vuoi usare'
launcher="$(e2e_menu_pid)"
e2e_expect_row 7 "$menu_row_7"
e2e_expect_row 24 "╚$(printf '═%.0s' $(seq 78))╝"

e2e_type 5
e2e_wait 'Che numero ? (max=92680)'
e2e_type 45
e2e_keys Enter
e2e_wait 'Ho trovato 3 espressioni'
e2e_type n
e2e_wait 'Premi il tasto del programma che vuoi usare'
e2e_expect_row 7 "$menu_row_7"

e2e_type 1
e2e_wait 'Che numero? (max=2147483647)'
e2e_keys C-c
e2e_wait 'Premi il tasto del programma che vuoi usare'
e2e_expect_row 7 "$menu_row_7"

# Keys that come with the menu key (a paste, fast typing) are the program's:
# quadcifre takes 19, and after it the menu waits instead of replaying them.
e2e_keys 719 Enter
e2e_wait '      19      82      68     100       1'
e2e_expect_row 4 'Da che numero iniziamo? (max 7 cifre) 19'
e2e_type n
e2e_wait 'Premi il tasto del programma che vuoi usare'
sleep 0.3
e2e_expect_row 7 "$menu_row_7"
e2e_screen_has -F 'Premi il tasto del programma' || e2e_fail "a typed-ahead key started a program"

# A program ended by a signal is said to be.
e2e_type 3
e2e_wait 'Premi un tasto'
kill -TERM "$(pgrep -P "$launcher" periodo)"
e2e_wait 'Il programma periodo è stato interrotto dal segnale SIGTERM.'
# The break key ended fattori only: the launcher still takes keys.
e2e_type 5
e2e_wait 'Che numero ? (max=92680)'
e2e_keys C-c
e2e_wait 'Premi il tasto del programma che vuoi usare'

e2e_type e
status="$(e2e_exit_status)"
[ "$status" = 0 ] || e2e_fail "numeri ended with $status after E, expected 0"
e2e_screen | grep -qF 'N U M E R I' || e2e_fail "the menu did not stay on the screen after the end"

# A fresh terminal, so that the menu left on the screen is not taken for a new
# one; numeri in a folder of its own, with fattori but without numprimi.fil.
lonely="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$lonely"' EXIT
cp "$BIN/numeri" "$BIN/fattori" "$lonely/"
e2e_tmux kill-session -t t
e2e_start
e2e_run "cd '$lonely' && ./numeri"
e2e_wait 'Premi il tasto del programma'
e2e_type 2
e2e_wait 'Il programma divisori non si trova nella cartella di numeri.'
e2e_type 1
e2e_wait 'fattori: Non trovo il file numprimi.fil'
# Whole, over the rows it needs: the folders searched are its useful part,
# the last of them beside the launcher's folder.
e2e_wait "$(dirname "$lonely")/share/numeri."
e2e_expect_row 7 "$menu_row_7"
e2e_keys C-c
status="$(e2e_exit_status)"
[ "$status" = 255 ] || e2e_fail "the break key at the menu gave $status, expected 255"
