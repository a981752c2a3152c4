# Every way out gives the terminal back as it was (stty modes, cursor shown
# though the program hid it, normal screen): SIGTERM (status 143, the last
# screen kept), a fatal error (its message after the screen, status 1) and a
# crash (abort, status 134).
source "$E2E_LIB"
dir="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$dir"' EXIT

run_demo_hiding_cursor() {
  rm -f "$dir/pid"
  e2e_run "bash -c 'echo \$\$ >$dir/pid; exec console_demo'"
  e2e_wait '0 fine'
  e2e_keys 4
  local waited=0
  until [ "$(e2e_tmux display -p -t "$E2E_TARGET" '#{cursor_flag}')" = 0 ]; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -lt 50 ] || e2e_fail 'the cursor does not hide'
  done
}

expect_restored() {
  [ "$(e2e_tmux display -p -t "$E2E_TARGET" '#{cursor_flag} #{alternate_on}')" = "1 0" ] ||
    e2e_fail "$1: cursor hidden or alternate screen on"
  e2e_type "clear; stty -a >$dir/after; cmp $dir/before $dir/after && echo MODI_\$((6 * 7))"
  e2e_keys Enter
  e2e_wait 'MODI_42' 5
}

e2e_start
e2e_type "stty -a >$dir/before"
e2e_keys Enter

run_demo_hiding_cursor
kill -TERM "$(cat "$dir/pid")"
[ "$(e2e_exit_status 5)" = 143 ] || e2e_fail 'SIGTERM: status is not 143'
e2e_expect_row 1 'Prova della console'
e2e_expect_row 6 '[stato 143]'
expect_restored SIGTERM

run_demo_hiding_cursor
e2e_keys f
[ "$(e2e_exit_status 5)" = 1 ] || e2e_fail 'fatal error: status is not 1'
e2e_expect_row 1 'Prova della console'
e2e_expect_row 6 'console_demo: Errore di prova.'
expect_restored 'fatal error'

run_demo_hiding_cursor
e2e_keys a
[ "$(e2e_exit_status 5)" = 134 ] || e2e_fail 'abort: status is not 134'
expect_restored abort
