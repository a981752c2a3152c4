/*
 * Starts the Divisori program with the arguments of the process.
 */
#include "divisori.h"
#include "entry.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Divisori>(argc, argv); }
