# Shared by the install tests: what an installed tree holds, and a run of its
# programs in a pipe. Sourced, with the build folder in build; expects fail to
# end the test.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mapfile -t suite <"$build/suite_programs.txt"
programs=(numeri "${suite[@]}")
expected_paths=(share/numeri/numprimi.fil share/applications/numeri.desktop
  share/icons/hicolor/scalable/apps/numeri.svg share/metainfo/org.example.numeri.metainfo.xml)
for program in "${programs[@]}"; do
  expected_paths+=("bin/$program" "share/man/it/man6/$program.6.gz" "share/man/man6/$program.6.gz")
done

# check_tree ROOT: every expected file (and the documents the caller adds to
# expected_paths), programs executable, the data file whole.
check_tree() {
  local root="$1" path
  for path in "${expected_paths[@]}"; do
    [ -f "$root/$path" ] || fail "missing $root/$path"
  done
  for program in "${programs[@]}"; do
    [ -x "$root/bin/$program" ] || fail "$root/bin/$program is not executable"
  done
  [ "$(stat -c %s "$root/share/numeri/numprimi.fil")" = 19172 ] || fail "numprimi.fil is not 19172 bytes"
}

# run_installed BIN WORK: fattori alone, then through the launcher, both from a
# directory without numprimi.fil, so that the installed data file is the one found.
run_installed() {
  local bin="$1" elsewhere="$2/altrove" out status
  mkdir -p "$elsewhere"
  cd "$elsewhere"

  status=0
  out="$(printf '360\nn\n' | "$bin/fattori" 2>&1)" || status=$?
  [ "$status" = 0 ] || { echo "$out"; fail "fattori ended with $status"; }
  grep -q '^360 = 2 \*3 \*5$' <<<"$out" || { echo "$out"; fail "fattori did not factorize 360"; }

  status=0
  out="$(printf '1360\nne' | "$bin/numeri" 2>&1)" || status=$?
  [ "$status" = 0 ] || { echo "$out"; fail "numeri ended with $status"; }
  grep -q '^360 = 2 \*3 \*5$' <<<"$out" || { echo "$out"; fail "numeri did not run fattori"; }
  [ "$(grep -c 'N U M E R I' <<<"$out")" = 2 ] ||
    { echo "$out"; fail "numeri did not show its menu before and after fattori"; }
  cd - >/dev/null
}
