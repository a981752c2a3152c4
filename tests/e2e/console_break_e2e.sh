# The break key on a real terminal: Ctrl-C while the program waits for a key,
# in the middle of a typed line, during output that never ends, and SIGINT
# from outside. Each time "^C" and a line end are written, the status is
# 255, and the terminal comes back as it was with the cursor visible.
source "$E2E_LIB"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

run_demo() {
  e2e_run_pid console_demo
  e2e_wait '0 fine'
}

# The status is 255 and the terminal is as before, cursor shown.
expect_break() {
  [ "$(e2e_exit_status 5)" = 255 ] || e2e_fail "$1: status is not 255"
  e2e_expect_terminal_restored "$1"
}

e2e_start
e2e_save_terminal

# Waiting for a key: the mark goes where the cursor was, the prompt below.
run_demo
e2e_keys C-c
e2e_wait_match '\[stato [0-9]+\]'
e2e_expect_row 6 '^C'
e2e_expect_row 7 '[stato 255]'
expect_break 'waiting'

# In the middle of a typed line.
run_demo
e2e_keys 1
e2e_wait 'Scrivi una riga:'
e2e_type '12'
e2e_wait 'Scrivi una riga: 12'
e2e_keys C-c
e2e_wait_match '\[stato [0-9]+\]'
e2e_expect_row 6 'Scrivi una riga: 12^C'
expect_break 'typed line'

# Output that never ends, with the cursor hidden: the key is read between
# frames, the program stops within a second.
run_demo
e2e_keys 4 3
e2e_wait_match '[0-9]{6} [0-9]{6}' 5
start="$(now_ms)"
e2e_keys C-c
e2e_wait_match '\[stato [0-9]+\]' 5
took=$(($(now_ms) - start))
[ "$took" -lt 1000 ] || e2e_fail "long output: ended $took ms after Ctrl-C"
# The mark may wrap at column 80: look at the rows joined.
e2e_screen | tr -d '\n' | grep -qF '^C[stato 255]' || e2e_fail 'long output: no ^C after the output'
expect_break 'long output'

# SIGINT from outside counts as the break key.
run_demo
kill -INT "$(e2e_pid)"
e2e_wait_match '\[stato [0-9]+\]'
e2e_expect_row 6 '^C'
expect_break 'SIGINT'
