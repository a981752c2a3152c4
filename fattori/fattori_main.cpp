/*
 * Runs the Fattori dialogue through runProgram, whose result is the exit status.
 */
#include "entry.h"
#include "fattori.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Fattori>(argc, argv); }
