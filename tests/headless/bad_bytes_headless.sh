# NUL bytes and malformed UTF-8 in the input are no keys: they vanish, and the
# digits around them make the number 15. The same for a character that code
# page 437 does not have.
source "$HEADLESS_LIB"

# What each program needs after its first number to reach its normal end.
finish() {
  case "$1" in
    periodo) printf '7\nn' ;;
    sviluppo) printf '7\n3\nn' ;;
    *) printf 'n' ;;
  esac
}

check() {
  hl_run "$1"
  hl_expect_status 0
  hl_expect_clean
  hl_expect_line "$(hl_prompt "$1")15"
}

for program in $HL_LINE_PROGRAMS; do
  { printf '\0001\000\0005\n'; finish "$program"; } >"$HL_IN"
  check "$program"
  # A stray continuation byte, a byte never used, an overlong slash, a
  # surrogate, a sequence cut short, a euro sign, a lead byte before Enter.
  { printf '\x801\xff\xc0\xaf\xed\xa0\x80\xe2\x825\xe2\x82\xac\xc3\n'; finish "$program"; } >"$HL_IN"
  check "$program"
done

# The key programs ignore them too: the NULs and bad bytes press no key.
printf '\0\xff\xc0\x80s\0\xffnnnnnn\xe2\x82\xacnn' >"$HL_IN"
hl_run indovina
hl_expect_status 0
hl_expect_clean
hl_expect_line 'Avevi pensato il numero 0'

printf '\0x\xffx\xc0\xafxxxx\0xxxxx' >"$HL_IN"
hl_run crivello
hl_expect_status 0
hl_expect_clean
