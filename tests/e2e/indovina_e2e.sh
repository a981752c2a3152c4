# indovina in a terminal: thinking of 37 and answering truthfully, then no.
source "$E2E_LIB"
e2e_start
e2e_run 'indovina'
e2e_wait 'domande.'
e2e_expect_row 1 'Pensa un numero tra 0 e 100, poi premi un tasto:'
e2e_expect_row 2 "l'elaboratore scoprirà qual è facendoti al più 7 domande."
e2e_keys Space
e2e_wait 'maggiore di 50? (S/N)'
for answer in n s n s s n s; do
  e2e_keys "$answer"
  sleep 0.1
done
e2e_wait 'Ancora? (s/n)'
e2e_expect_row 4 'Il numero che hai pensato è maggiore di 50? (S/N) No'
e2e_expect_row 5 'Il numero che hai pensato è maggiore di 25? (S/N) Sì'
e2e_expect_row 10 'Il numero che hai pensato è maggiore di 36? (S/N) Sì'
e2e_expect_row 12 'Avevi pensato il numero 37'
e2e_expect_row 16 'Ancora? (s/n)'
e2e_keys n
status="$(e2e_exit_status)"
[ "$status" = 0 ] || e2e_fail "exit status $status"
