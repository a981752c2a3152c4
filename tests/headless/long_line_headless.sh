# A line of 100 KB: only its first 255 characters are kept and echoed, the
# word is refused as a number, and the program goes on to end normally.
source "$HEADLESS_LIB"

long_line="$(head -c 100000 /dev/zero | tr '\0' '7')"

# What each program needs after the refusal to reach its normal end.
finish() {
  case "$1" in
    periodo) printf '1\n3\nn' ;;   # the numerator is asked again
    sviluppo) printf '1\n1\nn' ;;  # it asks all three before refusing
    *) printf 'n' ;;
  esac
}

for program in $HL_LINE_PROGRAMS; do
  { printf '%s\n' "$long_line"; finish "$program"; } >"$HL_IN"
  hl_run "$program"
  hl_expect_status 0
  hl_expect_clean
  grep -qi 'deve essere' "$HL_OUT" || hl_fail "the long word was not refused"
  # The echo holds 255 of the sevens; prompts and messages add a few.
  sevens="$(tr -cd '7' <"$HL_OUT" | wc -c)"
  [ "$sevens" -ge 255 ] && [ "$sevens" -le 275 ] || hl_fail "$sevens sevens in the transcript"
done

# The key programs take what they need of a long run of keys.
{ printf '%s\n' "$(head -c 100000 /dev/zero | tr '\0' 'x')"; printf 'n'; } >"$HL_IN"
hl_run indovina
hl_expect_status 0
hl_expect_clean
hl_expect_line 'Avevi pensato il numero 0'

hl_run crivello
hl_expect_status 0
hl_expect_clean
hl_expect_last_line 'Tutti i numeri rimasti sullo schermo sono primi!     Premi un tasto per finire'
