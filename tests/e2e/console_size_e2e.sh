# A terminal too small even for a window onto the screen (tmux does not grow
# on request): a notice stands instead of the screen and keys wait; once the window is large
# enough the screen comes back as it was and the held keys count. Shrinking
# and enlarging while the program runs does the same, and at the end the
# prompt follows the last screen even in a larger window.
source "$E2E_LIB"

resize() { e2e_tmux resize-window -t t -x "$1" -y "$2"; }

e2e_start 79 24
e2e_run 'console_demo'
e2e_wait 'troppo piccola'
e2e_expect_row 1 'La finestra è troppo piccola: 79 colonne per 24 righe.'
e2e_expect_row 2 'Ingrandisci la finestra ad almeno 80 colonne e 25 righe per continuare.'
[ "$(e2e_cursor_visible)" = 0 ] || e2e_fail 'the cursor shows over the notice'
e2e_keys 1
sleep 0.3
e2e_screen | grep -q 'Scrivi' && e2e_fail 'a key was taken while the notice stood'

resize 80 25
e2e_wait 'Scrivi una riga:'
e2e_expect_row 1 'Prova della console'
e2e_expect_row 5 '1 riga  2 tasti  3 output lungo  4 nascondi cursore  5 mostra cursore  0 fine'
e2e_expect_row 6 'Scrivi una riga:'
[ "$(e2e_cursor_visible)" = 1 ] || e2e_fail 'the cursor stays hidden after the notice'
before="$(e2e_screen)"

# Narrower while waiting for the line: the notice follows the new size.
resize 60 25
e2e_wait '60 colonne per 25 righe.'
e2e_type 'ab'
# Lower than a window can be: the notice still.
resize 80 9
e2e_wait '80 colonne per 9 righe.'
e2e_type 'c'
resize 100 30
e2e_wait 'Scrivi una riga: abc'
[ "$(e2e_screen | head -n 5)" = "$(printf '%s\n' "$before" | head -n 5)" ] ||
  e2e_fail 'the screen after the notice is not the one before'
e2e_keys Enter
e2e_wait 'Hai scritto: [abc]'
e2e_keys 0
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'exit status is not 0'
e2e_expect_row 8 'Fine.'
e2e_expect_row 9 '[stato 0]'
