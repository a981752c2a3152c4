/*
 * Hands the dialogue to the shared runner, whose result becomes the exit status.
 */
#include "diffquad.h"
#include "entry.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Diffquad>(argc, argv); }
