# NO_COLOR set and not empty: no colour at all on the terminal, while blink,
# bold for the bright colours, reverse for the backgrounds and the cursor
# still work.
source "$E2E_LIB"
E2E_ENV='NO_COLOR=1'
e2e_start
e2e_run 'console_demo'
e2e_wait '0 fine'
e2e_expect_row 2 'Colori: 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15'

# The SGR parameters the capture shows, one a line.
parameters() { e2e_screen_colours | sed -n "$1" | grep -o $'\e\[[0-9;]*m' | tr -d $'\e[m' | tr ';' '\n'; }
if parameters '1,5p' | grep -qE '^(3[0-8]|4[0-8]|9[0-7]|10[0-7])$'; then
  e2e_fail 'a colour is set'
fi
parameters '2p' | grep -qx 1 || e2e_fail 'no bold for the bright colours'
parameters '3p' | grep -qx 7 || e2e_fail 'no reverse for the backgrounds'
parameters '4p' | grep -qx 5 || e2e_fail 'no blink'

e2e_keys 4
e2e_wait_cursor 0
e2e_keys 0
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'exit status is not 0'
