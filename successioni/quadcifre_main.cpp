/*
 * Hands the command line to the shared entry point for Quadcifre.
 */
#include "entry.h"
#include "quadcifre.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Quadcifre>(argc, argv); }
