# A pty whose size was never set reports 0×0: LINES and COLUMNS give the
# size, else the program takes 80×25. (script gives its child such a pty
# when its own input is no terminal.)
source "$E2E_LIB"

# The keys' pipe stays open, so that fattori waits at its prompt until ended.
keys="$E2E_DIR/keys"
mkfifo "$keys"
exec 3<>"$keys"

# unsized TEXT [VARIABLE=VALUE...]: fattori on such a pty until TEXT shows
# (20 s at most), then ended; prints what it showed.
unsized() {
  local text="$1" out="$E2E_DIR/unsized" tries=0
  shift
  : >"$out"
  env "$@" TERM=xterm LANG=C.UTF-8 script -qec "$BIN/fattori" /dev/null <"$keys" >"$out" 2>&1 &
  local pid=$!
  until tr -d '\033' <"$out" >"$out.text" && grep -qF "$text" "$out.text"; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  cat "$out.text"
}

for size in '80 24' '100 9'; do
  read -r columns lines <<<"$size"
  notice="La finestra è troppo piccola: $columns colonne per $lines righe."
  shown="$(unsized "$notice" LINES="$lines" COLUMNS="$columns")"
  grep -qF "$notice" <<<"$shown" || e2e_fail "LINES=$lines COLUMNS=$columns is not taken as the size"
done
whole="$(unsized 'Che numero? (max=2147483647)')"
grep -qF 'troppo piccola' <<<"$whole" && e2e_fail 'no size at all is not taken as 80×25'
grep -qF 'Che numero? (max=2147483647)' <<<"$whole" || e2e_fail 'no prompt with no size at all'
