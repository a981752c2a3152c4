# Shared helpers for end-to-end tests: a program in a real terminal (tmux).
# Source it from a test script; each script gets its own tmux server (-L), so
# tests run side by side, and the server is killed when the script exits.
# BIN is build/default/bin unless set; by hand, one script runs as
#   E2E_LIB=tests/e2e/e2e.sh bash tests/e2e/fattori_e2e.sh
#
#   e2e_start [COLUMNS ROWS]    a pane with a plain shell in BIN (the built programs)
#   e2e_run 'fattori'           types a command line and Enter; its exit status is
#                               printed after it ends as "[stato N]"
#   e2e_run_pid 'fattori'       the same, and e2e_pid then prints the program's
#                               process id (for kill)
#   e2e_menu_pid                after e2e_run_pid numeri: the process of the menu,
#                               a child of the guard the shell waits for
#   e2e_keys KEY...             tmux send-keys (literal text with -l: e2e_type TEXT)
#   e2e_wait TEXT [SECONDS]     waits until TEXT is on the screen (fails otherwise)
#   e2e_wait_match REGEX [SECONDS]  the same for an extended regular expression
#   e2e_wait_joined TEXT [SECONDS]  the same with the rows joined, for a text that
#                               may wrap (a path, whose length depends on TMPDIR)
#   e2e_cursor_visible          prints 1 when the cursor shows, 0 when hidden
#   e2e_wait_cursor 0|1 [SECONDS]  waits until the cursor is hidden or shown
#   e2e_screen                  the screen as text; e2e_screen_colours with escapes
#   e2e_row N                   one row (1-based), trailing blanks dropped
#   e2e_exit_status             waits for "[stato N]" and prints N
#   e2e_expect_row N TEXT       fails unless row N is exactly TEXT
#   e2e_save_terminal           notes the shell's terminal modes (stty -a)
#   e2e_expect_terminal_restored LABEL  after a program: the modes as noted,
#                               the cursor shown, the normal screen
#   e2e_sviluppo_long_expansion  in a started sviluppo: 1/7 to 2147483647 digits,
#                               back while the digits are still being written
set -euo pipefail

: "${BIN:=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/default/bin}"
E2E_SOCKET="numeri-e2e-$$-${RANDOM}"
E2E_TARGET="t:0.0"
E2E_DIR="$(mktemp -d)"  # scratch files of this script
# The server's socket lives here too: tmux leaves it behind after kill-server.
export TMUX_TMPDIR="$E2E_DIR"

e2e_tmux() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server 2>/dev/null || true
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2 || true
  echo "----------------" >&2
  exit 1
}

# Runs COMMAND every 0.1 s until it succeeds; fails with MESSAGE after SECONDS.
e2e_poll() {
  local seconds="$1" message="$2" tries=0
  shift 2
  until "$@"; do
    sleep 0.1
    tries=$((tries + 1))
    [ "$tries" -lt $((seconds * 10)) ] || e2e_fail "$message"
  done
}

e2e_start() {
  local columns="${1:-80}" rows="${2:-25}"
  local tries=0
  # A server of an earlier e2e_start may still be on its way out: start afresh.
  until e2e_tmux new-session -d -s t -x "$columns" -y "$rows" \
    "env -i PATH='$BIN:/usr/bin:/bin' HOME='${TMPDIR:-/tmp}' TERM=tmux-256color LANG=C.UTF-8 ${E2E_ENV:-} PS1='$ ' bash --norc --noprofile" \
    2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -lt 30 ] || e2e_fail "tmux does not start"
    e2e_tmux kill-server 2>/dev/null || true
    sleep 0.1
  done
  e2e_tmux set-option -g status off >/dev/null
  e2e_tmux set-option -g default-terminal tmux-256color >/dev/null
  e2e_tmux resize-window -t t -x "$columns" -y "$rows" 2>/dev/null || true
  e2e_wait '$' 10
}

e2e_keys() { e2e_tmux send-keys -t "$E2E_TARGET" "$@"; }
e2e_type() { e2e_tmux send-keys -t "$E2E_TARGET" -l -- "$1"; }

e2e_run() {
  # A blank pane first, so that the status of an earlier run is never read
  # for this one.
  e2e_keys -R
  e2e_tmux clear-history -t "$E2E_TARGET"
  e2e_type "clear; $1; echo \"[stato \$?]\""
  e2e_keys Enter
}

e2e_run_pid() {
  rm -f "$E2E_DIR/pid"
  e2e_run "bash -c 'echo \$\$ >$E2E_DIR/pid; exec $1'"
}

e2e_pid() {
  e2e_poll 5 "no process id recorded" test -s "$E2E_DIR/pid"
  cat "$E2E_DIR/pid"
}

e2e_menu_under() { pgrep -P "$1" -x numeri; }
e2e_menu_pid() {
  local guard
  guard="$(e2e_pid)"
  e2e_poll 5 "no menu under the launcher's guard" e2e_menu_under "$guard" >/dev/null
  e2e_menu_under "$guard"
}

e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_TARGET"; }
e2e_screen_colours() { e2e_tmux capture-pane -p -e -t "$E2E_TARGET"; }

e2e_row() { e2e_screen | sed -n "${1}p" | sed 's/[[:space:]]*$//'; }

e2e_screen_has() { e2e_screen | grep -q "$@"; }

# -J: the rows a line wrapped over as that one line, its blanks kept.
e2e_joined_screen_has() { e2e_tmux capture-pane -p -J -t "$E2E_TARGET" | grep -qF -- "$1"; }

e2e_wait() { e2e_poll "${2:-10}" "did not see '$1' within ${2:-10}s" e2e_screen_has -F -- "$1"; }

e2e_wait_joined() { e2e_poll "${2:-10}" "did not see '$1' within ${2:-10}s" e2e_joined_screen_has "$1"; }

e2e_wait_match() { e2e_poll "${2:-10}" "did not see /$1/ within ${2:-10}s" e2e_screen_has -E -- "$1"; }

e2e_cursor_visible() { e2e_tmux display -p -t "$E2E_TARGET" '#{cursor_flag}'; }

e2e_cursor_is() { [ "$(e2e_cursor_visible)" = "$1" ]; }

e2e_wait_cursor() { e2e_poll "${2:-5}" "the cursor flag is not $1" e2e_cursor_is "$1"; }

e2e_exit_status() {
  # Digits: the command line itself shows "[stato $?]".
  e2e_wait_match '\[stato [0-9]+\]' "${1:-10}"
  e2e_screen | sed -n 's/.*\[stato \([0-9]*\)\].*/\1/p' | tail -n 1
}

e2e_expect_row() {
  local got
  got="$(e2e_row "$1")"
  [ "$got" = "$2" ] || e2e_fail "row $1 is '$got', expected '$2'"
}

e2e_save_terminal() {
  e2e_type "stty -a >$E2E_DIR/stty.before; echo SALVATO_\$((6 * 7))"
  e2e_keys Enter
  e2e_wait 'SALVATO_42' 5
}

e2e_expect_terminal_restored() {
  [ "$(e2e_cursor_visible)" = 1 ] || e2e_fail "$1: the cursor is hidden"
  [ "$(e2e_tmux display -p -t "$E2E_TARGET" '#{alternate_on}')" = 0 ] ||
    e2e_fail "$1: the alternate screen is on"
  e2e_type "clear; stty -a >$E2E_DIR/stty.after; cmp -s $E2E_DIR/stty.before $E2E_DIR/stty.after && echo MODI_\$((6 * 7))"
  e2e_keys Enter
  e2e_wait 'MODI_42' 5
}

# Once sviluppo has started: past its opening screen, 1/7 to 2147483647 digits,
# returning while the digits are still being written.
e2e_sviluppo_long_expansion() {
  e2e_wait 'Premi un tasto'
  e2e_type '1'
  e2e_keys Enter
  e2e_wait 'Denominatore?'
  e2e_type '7'
  e2e_keys Enter
  e2e_type '2147483647'
  e2e_keys Enter
  e2e_wait '142857142857'
}
