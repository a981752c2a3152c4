# Without a terminal no program loads the terminal library (ncursesw, and
# the tinfo it brings): not in a pipe, not on the command line.
source "$HEADLESS_LIB"

loads_curses() { grep -q 'libncursesw\|libtinfo' "$HL_DIR/loaded"; }

while read -r program; do
  HL_CASE="$program in a pipe"
  (cd "$HL_DIR" && LD_DEBUG=libs "$BIN/$program" </dev/null >/dev/null 2>"$HL_DIR/loaded") || true
  ! loads_curses || hl_fail "it loads the terminal library"
done <"$BIN/../suite_programs.txt"

for line in "fattori 360" "divisori 360" "periodo 1 7" "sviluppo 1 7 10" "diffquad 360" \
            "quadcifre 4" "cubicifre 153" "treenne 27"; do
  HL_CASE="$line"
  read -r program arguments <<<"$line"
  # shellcheck disable=SC2086
  (cd "$HL_DIR" && LD_DEBUG=libs "$BIN/$program" $arguments >/dev/null 2>"$HL_DIR/loaded") ||
    hl_fail "status $?"
  ! loads_curses || hl_fail "it loads the terminal library"
done
