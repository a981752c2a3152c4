/*
 * Runs the menu inside the entry helper, with child processes as its programs.
 */
#include "child_process_starter.h"
#include "entry.h"
#include "numeri.h"

int main(int argc, char** argv) {
  return numeri::runEntry(argc, argv, numeri::Numeri::Info, [](numeri::Console& console) {
    numeri::ChildProcessStarter children;
    numeri::Numeri(children).run(console);
  });
}
