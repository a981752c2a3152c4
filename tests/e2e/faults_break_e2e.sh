# Ctrl-C during long output ends the program at once: "^C" after the last
# digit written, status 255, well within a second.
source "$E2E_LIB"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Sends Ctrl-C and checks the program ends with the break mark in time.
break_now() {
  local start
  start="$(now_ms)"
  e2e_keys C-c
  [ "$(e2e_exit_status 5)" = 255 ] || e2e_fail "$1: status is not 255"
  local took=$(($(now_ms) - start))
  [ "$took" -lt 1000 ] || e2e_fail "$1: ended $took ms after Ctrl-C"
  # Joined rows: the mark wraps when the last digit lands on column 79.
  e2e_screen | tr -d '\n' | grep -qF '^C[stato 255]' || e2e_fail "$1: no ^C after the output"
}

e2e_start

# sviluppo writing 2147483647 digits of 1/7.
e2e_run 'sviluppo'
e2e_sviluppo_long_expansion
e2e_screen | grep -q 'Ancora?' && e2e_fail 'sviluppo: 2147483647 digits already written'
break_now sviluppo

# periodo on 1/63949, the longest period: Ctrl-C as the output starts.
e2e_run 'periodo'
e2e_wait 'Premi un tasto'
e2e_type '1'
e2e_keys Enter
e2e_wait 'Denominatore?'
e2e_type '63949'
e2e_keys Enter
break_now periodo
