# The accessible mode in a pipe changes nothing: asked for in the environment
# or with --accessibile, the transcript is the pipe's own, and the option
# still lets the numbers after it be answered from the command line.
source "$HEADLESS_LIB"

hl_input '360\n12\nn'
hl_run fattori
hl_expect_status 0
cp "$HL_OUT" "$HL_DIR/plain"
NUMERI_ACCESSIBILE=1 hl_run fattori
hl_expect_status 0
hl_expect_clean
cmp -s "$HL_DIR/plain" "$HL_OUT" || hl_fail "NUMERI_ACCESSIBILE=1 changed the transcript"

HL_CASE='fattori --accessibile'
(cd "$HL_DIR" && "$BIN/fattori" --accessibile <"$HL_IN" >"$HL_OUT" 2>"$HL_ERR") || hl_fail "status $?"
cmp -s "$HL_DIR/plain" "$HL_OUT" || hl_fail "--accessibile changed the transcript"

HL_CASE='fattori --accessibile 360'
"$BIN/fattori" --accessibile 360 >"$HL_OUT" 2>"$HL_ERR" || hl_fail "status $?"
hl_expect_line '360 = 2³ · 3² · 5'

HL_CASE='--help'
"$BIN/crivello" --help >"$HL_OUT"
grep -q -- '--accessibile' "$HL_OUT" || hl_fail "--help does not name --accessibile"
