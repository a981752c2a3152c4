#!/usr/bin/env bash
# deb_test.sh SOURCE BUILD: builds the Debian package from a copy of SOURCE
# (without its build folders) with dpkg-buildpackage, has lintian --pedantic
# find nothing, lists the package, unpacks it and runs a program from another
# directory, renders every manual page in both languages and validates the
# desktop entry and the AppStream metadata.
set -euo pipefail
source_dir="$1"
build="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/installed_tree.sh"
for tool in dpkg-buildpackage dh lintian desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "$tool missing (scripts/ensure-packages test)"; exit 77; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A clean tree: what a checkout holds, never a build folder of the worktree.
mkdir "$work/numeri"
tar -C "$source_dir" -c --exclude=./.git --exclude=./build --exclude='./build-*' \
  --exclude='./obj-*' --exclude=./debian/numeri --exclude=./debian/.debhelper . |
  tar -C "$work/numeri" -x
(cd "$work/numeri" && DEB_BUILD_OPTIONS="parallel=8" dpkg-buildpackage -us -uc -b) \
  >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; fail "dpkg-buildpackage failed"; }
debs=("$work"/numeri_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || fail "no numeri_*.deb made"
changes=("$work"/numeri_*.changes)

# Every tag counts; what the project cannot mend is overridden in debian/.
lintian --pedantic "${changes[0]}" >"$work/lintian.log" 2>&1 || true
echo "== lintian --pedantic $(basename "${changes[0]}")"
cat "$work/lintian.log"
if grep -E '^[EWIPX]: ' "$work/lintian.log"; then fail "lintian --pedantic found the tags above"; fi

version="$("$build/bin/fattori" --version | awk '{print $NF}')"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "debian/changelog is not at version $version"
grep -q "<release version=\"$version\"" "$build/packaging/org.example.numeri.metainfo.xml" ||
  fail "the metainfo has no release $version"
dpkg-deb -f "$deb" Depends | grep -q 'libncursesw6' || fail "no dependency on the ncurses runtime"

expected_paths+=(share/doc/numeri/README.md.gz share/doc/numeri/copyright share/doc/numeri/changelog.gz)
echo "== $(basename "$deb")"
dpkg-deb -c "$deb" | awk '{print $6}' | tee "$work/contents"
for path in "${expected_paths[@]}"; do
  grep -qx "./usr/$path" "$work/contents" || fail "the package lacks /usr/$path"
done
if grep -v '^\./usr/' "$work/contents" | grep -vqx '\./'; then fail "files outside /usr"; fi

root="$work/radice"
dpkg -x "$deb" "$root"
check_tree "$root/usr"
run_installed "$root/usr/bin" "$work"

# Each page found where man looks for it in each language, and clean.
for program in "${programs[@]}"; do
  for language in it en; do
    # Without the Italian locale installed man says it cannot set it, and still looks.
    page="$(MANPATH="$root/usr/share/man" man -L "$language" -w 6 "$program" 2>/dev/null)"
    case "$language:$page" in
      it:*/man/it/man6/*|en:*/man/man6/*) ;;
      *) fail "man -L $language finds $page for $program" ;;
    esac
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || { echo "$warnings"; fail "$page renders with warnings"; }
  done
done

desktop-file-validate "$root/usr/share/applications/numeri.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.example.numeri.metainfo.xml" ||
  fail "AppStream metadata"
echo "package $(basename "$deb") built, lintian-clean, listed, unpacked and run"
