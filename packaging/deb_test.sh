#!/usr/bin/env bash
# deb_test.sh BUILD: makes the Debian package with cpack, checks its fields and
# contents, then unpacks it and runs the programs from the unpacked tree.
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/installed_tree.sh"
command -v dpkg-deb >/dev/null || { echo "dpkg-deb missing"; exit 77; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pacchetto" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$work"/pacchetto/numeri_*.deb)
[ -f "${debs[0]}" ] || fail "no numeri_*.deb made"
deb="${debs[0]}"

[ "$(dpkg-deb -f "$deb" Package)" = numeri ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section"
dpkg-deb -f "$deb" Depends | grep -q 'libncursesw6' || fail "no dependency on the ncurses runtime"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
for path in "${expected_paths[@]}"; do
  grep -qx "./usr/$path" "$work/contents" || fail "the package lacks /usr/$path"
done
# Nothing outside /usr, and no build tree leaking in.
if grep -v '^\./usr/' "$work/contents" | grep -vqx '\./'; then fail "files outside /usr"; fi

dpkg-deb -x "$deb" "$work/radice"
check_tree "$work/radice/usr"
run_installed "$work/radice/usr/bin" "$work"
echo "package $(basename "$deb") made, listed and run"
