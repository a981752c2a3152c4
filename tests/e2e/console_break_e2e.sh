# The break key on a real terminal: Ctrl-C while the program waits for a key,
# in the middle of a typed line, during output that never ends, and SIGINT
# from outside. Each time "^C" and a line end are written, the status is
# 255, and the terminal comes back as it was with the cursor visible.
source "$E2E_LIB"
dir="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$dir"' EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

run_demo() {
  rm -f "$dir/pid"
  e2e_run "bash -c 'echo \$\$ >$dir/pid; exec console_demo'"
  e2e_wait '0 fine'
}

# The status is 255 and the terminal is as before, cursor shown.
expect_break() {
  [ "$(e2e_exit_status 5)" = 255 ] || e2e_fail "$1: status is not 255"
  [ "$(e2e_tmux display -p -t "$E2E_TARGET" '#{cursor_flag} #{alternate_on}')" = "1 0" ] ||
    e2e_fail "$1: cursor hidden or alternate screen on"
  e2e_type "clear; stty -a >$dir/after; cmp $dir/before $dir/after && echo MODI_\$((6 * 7))"
  e2e_keys Enter
  e2e_wait 'MODI_42' 5
}

e2e_start
e2e_type "stty -a >$dir/before"
e2e_keys Enter

# Waiting for a key: the mark goes where the cursor was, the prompt below.
run_demo
e2e_keys C-c
e2e_wait '[stato '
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
e2e_wait '[stato '
e2e_expect_row 6 'Scrivi una riga: 12^C'
expect_break 'typed line'

# Output that never ends, with the cursor hidden: the key is read between
# frames, the program stops within a second.
run_demo
e2e_keys 4 3
waited=0
until e2e_screen | grep -qE '[0-9]{6} [0-9]{6}'; do
  sleep 0.1
  waited=$((waited + 1))
  [ "$waited" -lt 50 ] || e2e_fail 'long output: no output'
done
start="$(now_ms)"
e2e_keys C-c
e2e_wait '[stato ' 5
took=$(($(now_ms) - start))
[ "$took" -lt 1000 ] || e2e_fail "long output: ended $took ms after Ctrl-C"
# The mark may wrap at column 80: look at the rows joined.
e2e_screen | tr -d '\n' | grep -qF '^C[stato 255]' || e2e_fail 'long output: no ^C after the output'
expect_break 'long output'

# SIGINT from outside counts as the break key.
run_demo
kill -INT "$(cat "$dir/pid")"
e2e_wait '[stato '
e2e_expect_row 6 '^C'
expect_break 'SIGINT'
