/*
 * Hands the command line to the shared entry point for Cubicifre.
 */
#include "cubicifre.h"
#include "entry.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Cubicifre>(argc, argv); }
