# Outside text quoted by a message reaches the terminal harmless: a directory
# whose name holds a title change, a colour and a bidi override, a TERM with
# a title change, an unknown argument with both. The pane keeps its title,
# the message and the prompt after it stay in the default colours, and the
# quoted text shows '?' where its controls were.
source "$E2E_LIB"
work="$(mktemp -d)"
trap 'rm -rf "$work"; e2e_cleanup' EXIT

directory="$work/x"$'\e]0;PWNED\a\e[31mRED\u202e'
mkdir "$directory"
cp "$BIN/numprimi.fil" "$directory/numprimi.fil"
printf '\014' | dd of="$directory/numprimi.fil" bs=1 seek=16 conv=notrunc status=none
printf 'cd %q\n' "$directory" > "$work/cd-there"

pane_title() { e2e_tmux display -p -t "$E2E_TARGET" '#{pane_title}'; }
title_set() { [ "$(pane_title)" = prima ]; }

e2e_start
e2e_type "printf '\\033]2;prima\\033\\\\'"
e2e_keys Enter
e2e_poll 5 'the pane title was not set' title_set

# The title as it was, and none of the colours the quoted texts ask for
# (red, reverse) anywhere on the screen.
expect_harmless() {
  local label="$1"
  title_set || e2e_fail "$label: the pane title became '$(pane_title)'"
  e2e_type 'echo dopo'
  e2e_keys Enter
  e2e_wait_match '^dopo$' 5
  e2e_screen_colours | grep -q -e $'\e\\[31m' -e $'\e\\[7m' && e2e_fail "$label: red or reverse on the screen"
  return 0
}

e2e_run ". '$work/cd-there' && fattori"
[ "$(e2e_exit_status)" = 1 ] || e2e_fail 'fattori in the damaged directory: status is not 1'
e2e_wait_joined "x?]0;PWNED??[31mRED?/numprimi.fil"
expect_harmless 'the damaged table'

e2e_run "cd '$work' && TERM=\"\$(printf 'zz\\033]2;T\\007')\" treenne"
[ "$(e2e_exit_status)" = 1 ] || e2e_fail 'treenne with a bad TERM: status is not 1'
e2e_wait 'treenne: Il terminale "zz?]2;T?" non è utilizzabile.'
expect_harmless 'TERM'

e2e_run "numeri \"\$(printf '\\033]0;A\\007\\033[7m')\""
[ "$(e2e_exit_status)" = 2 ] || e2e_fail 'numeri with an unknown argument: status is not 2'
e2e_wait 'numeri: argomento non riconosciuto: ?]0;A??[7m'
expect_harmless 'the argument'
