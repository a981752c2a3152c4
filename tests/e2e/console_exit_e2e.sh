# Every way out gives the terminal back as it was (stty modes, cursor shown
# though the program hid it, normal screen): SIGTERM (status 143, the last
# screen kept), a fatal error (its message after the screen, status 1) and a
# crash (abort, status 134).
source "$E2E_LIB"

run_demo_hiding_cursor() {
  e2e_run_pid console_demo
  e2e_wait '0 fine'
  e2e_keys 4
  e2e_wait_cursor 0
}

e2e_start
e2e_save_terminal

run_demo_hiding_cursor
kill -TERM "$(e2e_pid)"
[ "$(e2e_exit_status 5)" = 143 ] || e2e_fail 'SIGTERM: status is not 143'
e2e_expect_row 1 'Prova della console'
e2e_expect_row 6 '[stato 143]'
e2e_expect_terminal_restored SIGTERM

run_demo_hiding_cursor
e2e_keys f
[ "$(e2e_exit_status 5)" = 1 ] || e2e_fail 'fatal error: status is not 1'
e2e_expect_row 1 'Prova della console'
e2e_expect_row 6 'console_demo: Errore di prova.'
e2e_expect_terminal_restored 'fatal error'

run_demo_hiding_cursor
e2e_keys a
[ "$(e2e_exit_status 5)" = 134 ] || e2e_fail 'abort: status is not 134'
e2e_expect_terminal_restored abort
