# At start the shell's screen goes up into the terminal's scroll-back instead
# of being erased; a program the launcher starts leaves the menu's alone.
source "$E2E_LIB"

history_has() { e2e_tmux capture-pane -p -S -200 -E -1 -t "$E2E_TARGET" | grep -F -- "$1" >/dev/null; }
history_count() { e2e_tmux capture-pane -p -S -200 -E -1 -t "$E2E_TARGET" | grep -cF -- "$1" || true; }

e2e_start 80 25
e2e_type 'echo COMANDO_$((6 * 7))'
e2e_keys Enter
e2e_wait 'COMANDO_42'
e2e_type 'fattori'
e2e_keys Enter
e2e_wait 'Che numero? (max=2147483647)' 10
e2e_screen | grep -qF 'COMANDO_42' && e2e_fail 'the shell output is still on the screen'
history_has 'COMANDO_42' || e2e_fail 'the shell output is not in the scroll-back'
e2e_keys C-c
e2e_wait '^C'

e2e_run 'numeri'
e2e_wait 'Premi il tasto del programma' 10
sleep 0.3
before="$(history_count 'N U M E R I')"
e2e_keys 1
e2e_wait 'Che numero? (max=2147483647)' 10
[ "$(history_count 'N U M E R I')" = "$before" ] || e2e_fail 'the menu went into the scroll-back'
e2e_keys C-c
