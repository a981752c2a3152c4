#!/usr/bin/env bash
# new_program.sh SOURCE: a new program is one folder and one line. A copy of
# the project in SOURCE gets "prova" (a title and the repeat prompt) as its
# own folder and an add_subdirectory line, nothing else; the build must then
# give it its main, its key on the menu (page 2, key A: it is the eleventh),
# its manual pages, its place in the browser edition's table of program
# objects and in the tests' lists, and a fuzz target. Without its page the
# configure stops, naming the file.
set -euo pipefail
source="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
jobs=4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir "$tree"
tar -C "$source" --exclude=./build --exclude=./.git --exclude=node_modules -cf - . | tar -xf - -C "$tree"

mkdir "$tree/prova"
cat >"$tree/prova/prova.h" <<'TEXT'
// A program of a few lines: a title, then the repeat prompt.
#pragma once

#include "console.h"
#include "program_basics.h"

namespace numeri {

class Prova {
 public:
  static constexpr ProgramInfo Info{"prova", "Un programma di prova."};
  void run(Console& console);
};

}  // namespace numeri
TEXT
cat >"$tree/prova/prova.cpp" <<'TEXT'
#include "prova.h"

#include "ask_ancora.h"

namespace numeri {

void Prova::run(Console& console) {
  do {
    console.clearScreen();
    console.writeText("PROVA");
  } while (!askAncora(console, AnswerBeside));
}

}  // namespace numeri
TEXT
cat >"$tree/prova/prova.man" <<'TEXT'
@flags keys
.SH NAME
[it]
prova \- un programma di prova
[en]
prova \- a test program
[*]
.SH DESCRIPTION
[it]
.B prova
scrive il suo titolo e chiede
.BR "Ancora? (s/n)" .
[en]
.B prova
writes its title and asks
.BR "Ancora? (s/n)" .
[*]
TEXT
cat >"$tree/prova/CMakeLists.txt" <<'TEXT'
numeri_program(prova MENU "Un programma di prova" SOURCES prova.cpp)
TEXT
sed -i 's/^add_subdirectory(indovina)$/&\nadd_subdirectory(prova)/' "$tree/CMakeLists.txt"
grep -qx 'add_subdirectory(prova)' "$tree/CMakeLists.txt" || fail "no line for the new program"

# The normal build, as quick as it goes: the launcher, the program, the pages.
build="$work/build"
cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF \
  -DNUMERI_STATIC_RUNTIME=OFF >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$build" --parallel "$jobs" --target numeri prova man_pages >"$work/build.log" 2>&1 ||
  { tail -30 "$work/build.log"; fail "build"; }

[ -f "$build/prova/prova_main.cpp" ] || fail "no main made for prova"
grep -qx prova "$build/suite_programs.txt" || fail "prova is not in suite_programs.txt (pipe, install and browser tests)"
grep -q '#include "prova.h"' "$build/numeri/objects/suite_objects.h" &&
  grep -q 'ProgramList<.*, Prova>;' "$build/numeri/objects/suite_objects.h" ||
  fail "Prova is not among the program objects (browser edition, soak tests)"
for language in it en; do
  [ -s "$build/man/$language/prova.6" ] || fail "no $language manual page for prova"
  grep -q 'prova' "$build/man/$language/numeri.6" || fail "the $language page of numeri does not name prova"
done

# The menu in a pipe: + shows the second page, A starts prova, n ends it, e quits.
transcript="$(printf '+Ane' | "$build/bin/numeri")" || fail "the launcher ended with status $?"
grep -qF 'A   prova       Un programma di prova' <<<"$transcript" || fail "prova is not on the menu: $transcript"
grep -qF '+   Altri       Gli altri programmi (pagina 2 di 2)' <<<"$transcript" || fail "no second page: $transcript"
grep -qx 'PROVA' <<<"$transcript" || fail "prova did not run from the menu: $transcript"

# The fuzz targets, configured only: prova gets the generic one.
if command -v clang++ >/dev/null; then
  fuzz="$work/fuzz"
  cmake -S "$tree" -B "$fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DNUMERI_FUZZ=ON \
    -DNUMERI_SANITIZE=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >"$work/fuzz.log" 2>&1 ||
    { cat "$work/fuzz.log"; fail "configure with the fuzz targets"; }
  grep -q 'numeri::fuzzProgram<numeri::Prova>' "$fuzz/fuzz/prova_fuzz.cpp" || fail "no fuzz target for prova"
  ninja -C "$fuzz" -t targets all >"$work/targets"
  grep -q '^fuzz/prova_fuzz:' "$work/targets" || fail "prova_fuzz is not a target"
fi

# Without its manual page, the configure stops and names it.
rm "$tree/prova/prova.man"
if cmake -S "$tree" -B "$work/nopage" -G Ninja -DBUILD_TESTING=OFF >"$work/nopage.log" 2>&1; then
  fail "a program without a manual page was configured"
fi
grep -qF "$tree/prova/prova.man" "$work/nopage.log" || { cat "$work/nopage.log"; fail "the error does not name the page"; }
echo "prova: one folder and one line"
