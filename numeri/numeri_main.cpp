#include "entry.h"
#include "numeri.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Numeri>(argc, argv); }
