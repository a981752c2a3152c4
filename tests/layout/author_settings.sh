#!/usr/bin/env bash
# author_settings.sh SOURCE: the author's lines set when the suite is built
# stay in the build folder until they are set again, as the README says: a
# plain reconfigure keeps them, a new -D changes them, -U 'NUMERI_AUTHOR_*'
# brings back the suite's own. Each time periodo's credits show them.
set -euo pipefail
source="$1"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# configure WHAT ARGUMENT...: reconfigures, rebuilds periodo and checks that
# its credits are signed WHAT.
configure() {
  local signed="$1"
  shift
  cmake -S "$source" -B "$build" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
  cmake --build "$build" --target periodo -j 4 >/dev/null
  local credits
  credits="$(cd "$build/bin" && printf '\n1\n7\nn\n' | env -u NUMERI_AUTHOR_SIGNATURE ./periodo | grep -a ' by ')" ||
    fail "no credits line with $*"
  [[ "$credits" == *" by $signed "* ]] || fail "with $*: $credits"
}

configure "Prof. Rossi" -DNUMERI_AUTHOR_SIGNATURE="Prof. Rossi"
configure "Prof. Rossi"
configure "Prof. Bianchi" -DNUMERI_AUTHOR_SIGNATURE="Prof. Bianchi"
configure numeri -U 'NUMERI_AUTHOR_*'
