# Shared by the faults_launcher_*_e2e tests: the launcher's menu killed with
# kill -9 (which runs no code in it) while sviluppo writes a long expansion,
# many times over under one interactive shell. Each time, within a second no
# program of the suite is left; the terminal's modes are exactly those of
# before (stty -g, read from outside the pane, so that a terminal left raw
# cannot hide it); the cursor shows; the shell's prompt starts its own line in
# the terminal's own colours; and nothing is drawn after it. The shell sees
# status 137, as if it had started the menu itself.
#
#   launcher_killed SHELL_COMMAND TIMES
source "$E2E_LIB"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
running() { kill -0 "$1" 2>/dev/null && ! ps -o stat= -p "$1" | grep -q '^Z'; }
prompt_back() { e2e_screen | grep -q '^\$ *$'; }

launcher_killed() {
  local shell="$1" times="$2" tty modes i menu child start prompt screen
  e2e_start
  tty="$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_tty}')"
  e2e_type "exec env PS1='$ ' $shell"
  e2e_keys Enter
  e2e_poll 5 "$shell did not start" prompt_back
  modes="$(stty -g -F "$tty")"
  for i in $(seq "$times"); do
    e2e_keys -R
    e2e_tmux clear-history -t "$E2E_TARGET"
    rm -f "$E2E_DIR/pid"
    e2e_type "clear; sh -c 'echo \$\$ >$E2E_DIR/pid; exec numeri'; echo \"[stato \$?]\""
    e2e_keys Enter
    e2e_wait 'Premi il tasto del programma che vuoi usare'
    menu="$(e2e_menu_pid)"
    e2e_type 4
    e2e_sviluppo_long_expansion
    child="$(pgrep -P "$menu" sviluppo)" || e2e_fail "$shell, trial $i: no sviluppo under the menu"

    start="$(now_ms)"
    kill -KILL "$menu"
    while running "$child"; do
      [ $(($(now_ms) - start)) -lt 1000 ] ||
        e2e_fail "$shell, trial $i: sviluppo still runs 1 s after the menu was killed"
      sleep 0.02
    done
    e2e_poll 5 "$shell, trial $i: no prompt after the launcher was killed" prompt_back
    screen="$(e2e_screen)"
    # The shell learns of the kill as if nothing stood between.
    grep -qF '[stato 137]' <<<"$screen" || e2e_fail "$shell, trial $i: the status is not 137"
    [ "$(stty -g -F "$tty")" = "$modes" ] || e2e_fail "$shell, trial $i: the terminal's modes changed"
    [ "$(e2e_cursor_visible)" = 1 ] || e2e_fail "$shell, trial $i: the cursor is hidden"
    prompt="$(e2e_screen_colours | grep -E '^(\e\[[0-9;]*m)*\$' | tail -n 1)"
    [ -n "$prompt" ] || e2e_fail "$shell, trial $i: the prompt does not start its line"
    if grep -qE $'\e\\[(3[0-7]|4[0-7]|1|5)m' <<<"$prompt"; then
      e2e_fail "$shell, trial $i: the prompt is in the program's colours"
    fi
    sleep 0.2
    [ "$(e2e_screen)" = "$screen" ] || e2e_fail "$shell, trial $i: the screen changed after the prompt"
  done
}
