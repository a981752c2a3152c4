#include "diffquad.h"

int main(int argc, char** argv) { return numeri::runProgram<numeri::Diffquad>(argc, argv); }
