# A missing, short or damaged numprimi.fil: the program does not start, the
# message goes to standard error, the exit status is 1 and the terminal is
# given back as it was.
source "$E2E_LIB"
work="$(mktemp -d)"
trap 'rm -rf "$work"; e2e_cleanup' EXIT

# A copy of the program far from the build tree finds no file at all.
mkdir "$work/bin" "$work/vuota" "$work/corta" "$work/danneggiata"
cp "$BIN/fattori" "$work/bin/"
head -c 1000 "$BIN/numprimi.fil" > "$work/corta/numprimi.fil"
cp "$BIN/numprimi.fil" "$work/danneggiata/numprimi.fil"
printf '\014' | dd of="$work/danneggiata/numprimi.fil" bs=1 seek=16 conv=notrunc status=none

e2e_start
check() {
  local directory="$1" program="$2" message="$3"
  e2e_run "cd '$work/$directory' && stty -g > '$work/prima' && $program 2> '$work/errore'; s=\$?; stty -g | cmp -s - '$work/prima' && echo terminale-ripristinato; (exit \$s)"
  local status
  status="$(e2e_exit_status)"
  [ "$status" = 1 ] || e2e_fail "$program in $directory: exit status $status, not 1"
  e2e_screen | grep -qx 'terminale-ripristinato' || e2e_fail "$program in $directory: terminal settings changed"
  # The message is a glob: the installed data directory depends on the build.
  [[ "$(cat "$work/errore")" == $message ]] || e2e_fail "$program in $directory: message '$(cat "$work/errore")'"
}

# Unless an installed copy is found in the data directory: then the program
# starts, and ends at once with 255 on an empty input.
e2e_run "cd '$work/vuota' && '$work/bin/fattori' < /dev/null > /dev/null 2>&1"
if [ "$(e2e_exit_status)" = 255 ]; then
  echo "numprimi.fil is installed in the data directory: missing-file case not run"
else
  check vuota "'$work/bin/fattori'" \
    "fattori: Non trovo il file numprimi.fil con la tabella dei numeri primi; l'ho cercato in: $work/vuota, *, $work/bin."
fi
check corta divisori \
  "divisori: Il file $work/corta/numprimi.fil è incompleto: contiene solo 250 dei 4793 numeri primi."
check danneggiata fattori \
  "fattori: Il file $work/danneggiata/numprimi.fil è danneggiato: il numero primo n. 5 dovrebbe essere 11, non 12."
