# The launcher in a pipe: its keys and those of the programs it starts come in
# order from the same input, so each program reads no further than its own
# keys and leaves the rest to the launcher (NUMERI_SHARED_INPUT).
source "$HEADLESS_LIB"

hl_input '1360\nn212\nne'
hl_run numeri
hl_expect_status 0
hl_expect_clean
hl_expect_line '360 = 2 *3 *5'
hl_expect_line '1  2  3  4  6  12'
