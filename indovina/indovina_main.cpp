/*
 * Runs the guessing game as a program through the shared entry.
 */
#include "entry.h"
#include "indovina.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Indovina>(argc, argv); }
