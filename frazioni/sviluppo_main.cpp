/*
 * Hands the command line to runProgram, whose result is the exit status.
 */
#include "entry.h"
#include "sviluppo.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Sviluppo>(argc, argv); }
