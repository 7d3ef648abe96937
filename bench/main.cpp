/*
 * Passes the command line to runFigures; its result becomes the exit status.
 */
#include "figures.h"

int main(int argc, char** argv) { return bench::runFigures(argc, argv); }
