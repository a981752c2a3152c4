# Input that ends while a program waits, in the middle of a line or of a
# dialogue, counts as the break key: "^C" after what was typed, status 255.
source "$HEADLESS_LIB"

for program in $HL_LINE_PROGRAMS; do
  hl_input '12'
  hl_run "$program"
  hl_expect_status 255
  hl_expect_clean
  hl_expect_last_line "$(hl_prompt "$program")12^C"
done

# Further into a dialogue, and in the programs that read single keys.
hl_input '1\n7\n4'
hl_run sviluppo
hl_expect_status 255
hl_expect_last_line 'Quante cifre decimali? 4^C'

hl_input '1\n64001\n'
hl_run periodo
hl_expect_status 255
hl_expect_last_line 'Denominatore? ^C'

hl_input '\n'
hl_run indovina
hl_expect_status 255
hl_expect_clean
hl_expect_last_line 'Il numero che hai pensato è maggiore di 50? (S/N) ^C'

hl_input 'xx'
hl_run crivello
hl_expect_status 255
hl_expect_clean
hl_expect_last_line '                Premi un tasto per cancellare i multipli di 3^C'

# Nothing at all.
hl_input ''
hl_run diffquad
hl_expect_status 255
hl_expect_last_line 'Che numero ? (max=92680) ^C'
