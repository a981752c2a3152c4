#!/usr/bin/env bash
# install_test.sh BUILD: installs the build into a temporary prefix and runs
# the installed programs from another directory, in a pipe.
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/installed_tree.sh"
expected_paths+=(share/doc/numeri/README.md share/doc/numeri/LICENSE)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefisso"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }

check_tree "$prefix"
run_installed "$prefix/bin" "$work"
echo "installed into a prefix and ran from another directory"
