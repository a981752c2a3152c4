/*
 * Hands the command line to runProgram, whose result is the exit status.
 */
#include "entry.h"
#include "periodo.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Periodo>(argc, argv); }
