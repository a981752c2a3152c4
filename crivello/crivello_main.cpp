/*
 * Hands the sieve to the shared runner, whose result becomes the exit status.
 */
#include "crivello.h"
#include "entry.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Crivello>(argc, argv); }
