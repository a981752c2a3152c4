# The console on a real terminal, through console_demo: text and the PC
# colours with blink, the cursor hidden and shown, a typed line, the codes of
# extended keys, Escape at once, and the last screen left in the terminal
# with the prompt right below it.
source "$E2E_LIB"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Fails unless row N of the coloured capture holds TEXT (escapes included).
expect_coloured() {
  e2e_screen_colours | sed -n "${1}p" | grep -qF -- "$2" || e2e_fail "row $1 lacks $3"
}

e2e_start
e2e_run 'console_demo'
e2e_wait '0 fine'
e2e_expect_row 1 'Prova della console'
e2e_expect_row 2 'Colori: 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15'
e2e_expect_row 4 'Lampeggia è à ù ² ╔═╗'
esc=$'\e'
expect_coloured 1 "${esc}[93m${esc}[40mProva" 'yellow (14) on black'
expect_coloured 2 "${esc}[34m 1${esc}[32m 2${esc}[36m 3${esc}[31m 4${esc}[35m 5${esc}[33m 6" \
  'blue 1, red 4, brown 6 in their places'
expect_coloured 2 "${esc}[90m 8${esc}[94m 9" 'bright colours'
expect_coloured 3 "${esc}[44m 1${esc}[42m 2${esc}[46m 3${esc}[41m 4" 'backgrounds'
expect_coloured 4 "${esc}[5m${esc}[97mLampeggia" 'blinking white'
e2e_screen_colours | sed -n 5p | grep -qF "${esc}[5m" && e2e_fail 'blink goes on after its text'

e2e_wait_cursor 1
e2e_keys 4
e2e_wait_cursor 0
e2e_keys 5
e2e_wait_cursor 1

e2e_keys 1
e2e_wait 'Scrivi una riga:'
e2e_type 'ciao èX'
e2e_keys BSpace Enter
e2e_wait 'Hai scritto:'
e2e_expect_row 7 'Hai scritto: [ciao è]'

# A pasted line longer than 255 characters: all of the first 255 count.
long="$(printf 'abcdefghijklmnopqrstuvwxyz%.0s' $(seq 12))"
e2e_keys 1
e2e_wait 'Scrivi una riga: '
e2e_type "$long"
e2e_keys Enter
waited=0
until e2e_screen | tr -d '\n' | grep -qF "Hai scritto: [${long:0:255}]"; do
  sleep 0.1
  waited=$((waited + 1))
  [ "$waited" -lt 50 ] || e2e_fail 'the pasted line lost keys'
done

e2e_keys 2
e2e_wait 'Esc per finire.'
e2e_keys F1 F10 F11 F12 Up Left Right Down Home End PPage NPage IC DC S-F1 C-F2 M-F3 C-Left BTab
e2e_wait 'Tasto: 0 15'
expected='Tasto: 0 59
Tasto: 0 68
Tasto: 0 133
Tasto: 0 134
Tasto: 0 72
Tasto: 0 75
Tasto: 0 77
Tasto: 0 80
Tasto: 0 71
Tasto: 0 79
Tasto: 0 73
Tasto: 0 81
Tasto: 0 82
Tasto: 0 83
Tasto: 0 84
Tasto: 0 95
Tasto: 0 106
Tasto: 0 115
Tasto: 0 15'
got="$(e2e_screen | grep '^Tasto:' | sed 's/[[:space:]]*$//')"
[ "$got" = "$expected" ] || e2e_fail "key codes:
$got"
start="$(now_ms)"
e2e_keys Escape
e2e_wait 'Tasto: 27'
took=$(($(now_ms) - start))
# curses' own default would be a whole second.
[ "$took" -lt 600 ] || e2e_fail "Escape took $took ms"

e2e_keys 0
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'exit status is not 0'
# The screen scrolled by the key rows; what matters is the end: the last
# screen is still there, the prompt on the row after its last line.
last="$(e2e_screen | grep -n '^Fine\.$' | cut -d: -f1)"
[ -n "$last" ] || e2e_fail 'the last screen is gone'
e2e_expect_row $((last + 1)) '[stato 0]'
e2e_expect_row $((last - 1)) 'Tasto: 27'
