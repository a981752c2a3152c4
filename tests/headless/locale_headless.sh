# The transcript and the keys follow the locale's character set: in the C
# locale the accented letters lose their accents and ² becomes 2, and a
# typed UTF-8 character is still read; in a UTF-8 locale nothing changes.
source "$HEADLESS_LIB"

ascii_only() {
  ! LC_ALL=C grep -q '[^ -~]' "$HL_OUT" || hl_fail "a byte outside ASCII in the transcript"
}

hl_input 'nnnnnnn'
LC_ALL=C hl_run indovina
ascii_only
hl_expect_line 'Il numero che hai pensato e maggiore di 50? (S/N) No'
LC_ALL=C.UTF-8 hl_run indovina
hl_expect_clean
hl_expect_line 'Il numero che hai pensato è maggiore di 50? (S/N) No'

hl_input '15\nn'
LC_ALL=C hl_run diffquad
hl_expect_status 0
ascii_only
hl_expect_line '15 = 42-12'
unset LC_ALL LANG LC_CTYPE
hl_run diffquad  # no locale at all: the C locale
ascii_only

# Keys: "è" typed as UTF-8 in the C locale is still read, and echoed as "e".
hl_input '\xc3\xa8\nn'
LC_ALL=C hl_run fattori
hl_expect_status 0
ascii_only
hl_expect_line 'Che numero? (max=2147483647) e'

