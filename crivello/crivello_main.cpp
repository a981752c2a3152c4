#include "crivello.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Crivello>(argc, argv); }
