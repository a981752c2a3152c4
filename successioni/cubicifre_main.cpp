#include "cubicifre.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Cubicifre>(argc, argv); }
