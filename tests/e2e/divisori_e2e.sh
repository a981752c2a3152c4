# divisori in a real terminal: two passes, the second one the 1600 divisors
# of 2095133040 wrapping at column 80 and scrolling, then exit status 0.
source "$E2E_LIB"

# Both prompts read alike: wait for the row itself.
wait_row() {
  local tries=0
  until [ "$(e2e_row "$1")" = "$2" ]; do
    sleep 0.1
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || e2e_fail "row $1 never became '$2'"
  done
}

e2e_start
e2e_run 'divisori'
e2e_wait 'Quale numero ? (max=2147483647)'
e2e_expect_row 2 'Quale numero ? (max=2147483647)'
e2e_type '36'
e2e_keys Enter
e2e_wait '1  2  3  4  6  9  12  18  36'
e2e_expect_row 5 '1  2  3  4  6  9  12  18  36'
e2e_expect_row 7 'Ancora? (s/n)'

e2e_type 's'
wait_row 10 'Quale numero ? (max=2147483647)'
e2e_type '2095133040'
e2e_keys Enter
e2e_wait ' 1047566520  2095133040'
e2e_expect_row 21 '04  232792560  261891630  299304720  349188840  419026608  523783260  698377680'
e2e_expect_row 22 ' 1047566520  2095133040'
e2e_expect_row 23 ''
e2e_expect_row 24 'Ancora? (s/n)'

e2e_type 'n'
[ "$(e2e_exit_status)" = 0 ] || e2e_fail 'exit status is not 0'
