# A program whose terminal goes away under it ends instead of spinning: with
# the pane's hang-up (the usual way), and, in a session of its own that gets
# no hang-up signal, when reading the closed terminal fails.
source "$E2E_LIB"
dir="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$dir"' EXIT

# Gone, or a zombie that only waits for its parent to collect it.
running() {
  local state
  state="$(ps -o stat= -p "$1" 2>/dev/null || true)"
  [ -n "$state" ] && [ "${state#Z}" = "$state" ]
}

expect_gone() {
  local pid="$1" waited=0
  while running "$pid"; do
    sleep 0.1
    waited=$((waited + 1))
    if [ "$waited" -ge 50 ]; then
      echo "FAIL: $2: still there 5 s after its terminal closed:" >&2
      ps -o pid,stat,%cpu,cmd -p "$pid" >&2 || true
      kill -KILL "$pid" 2>/dev/null || true
      exit 1
    fi
  done
}

# treenne waiting for a number, in the pane's own session.
e2e_start
e2e_run "bash -c 'echo \$\$ >$dir/pid; exec treenne'"
e2e_wait 'Con che numero proviamo?'
pid="$(cat "$dir/pid")"
e2e_tmux kill-server
expect_gone "$pid" "treenne"

# periodo waiting on its credits screen, in a session of its own.
rm -f "$dir/pid"
e2e_start
e2e_run "setsid -w bash -c 'echo \$\$ >$dir/pid; exec periodo'"
e2e_wait 'Premi un tasto'
pid="$(cat "$dir/pid")"
e2e_tmux kill-server
expect_gone "$pid" "periodo in its own session"
