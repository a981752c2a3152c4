# SIGTERM and SIGHUP from outside end a program with status 128 + the signal
# and give the terminal back as it was: the same stty modes, the cursor
# visible, the normal screen.
source "$E2E_LIB"
dir="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$dir"' EXIT

# Runs PROGRAM in the pane, its process id in $dir/pid.
run_recording_pid() {
  rm -f "$dir/pid"
  e2e_run "bash -c 'echo \$\$ >$dir/pid; exec $1'"
}

check_signal() {
  local signal="$1" status="$2"
  local pid
  pid="$(cat "$dir/pid")"
  kill "-$signal" "$pid"
  [ "$(e2e_exit_status 5)" = "$status" ] || e2e_fail "after SIG$signal the status is not $status"
  [ "$(e2e_tmux display -p -t "$E2E_TARGET" '#{cursor_flag} #{alternate_on}')" = "1 0" ] ||
    e2e_fail "after SIG$signal the cursor is hidden or the alternate screen is still on"
  e2e_type "clear; stty -a >$dir/after; cmp $dir/before $dir/after && echo MODI_\$((6 * 7))"
  e2e_keys Enter
  e2e_wait 'MODI_42' 5
}

e2e_start
e2e_type "stty -a >$dir/before"
e2e_keys Enter

# SIGTERM while fattori waits for a number.
run_recording_pid fattori
e2e_wait 'Che numero? (max=2147483647)'
e2e_type '12'
check_signal TERM 143

# SIGHUP while sviluppo writes a long expansion.
run_recording_pid sviluppo
e2e_sviluppo_long_expansion
check_signal HUP 129
