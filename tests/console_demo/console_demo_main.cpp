#include "console_demo.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::ConsoleDemo>(argc, argv); }
