/*
 * Hands the command line to runProgram, with Treenne as the program.
 */
#include "entry.h"
#include "treenne.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Treenne>(argc, argv); }
