/*
 * Starts ConsoleDemo through runProgram and passes the command line on.
 */
#include "console_demo.h"
#include "entry.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::ConsoleDemo>(argc, argv); }
