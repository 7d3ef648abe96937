/*
 * Hands the arguments, without the program name, to the command line runner.
 */
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "game_entry.h"

int main(int argc, char** argv) {
    return host::runCommandLine({argv + 1, argv + argc}, host::gameEntry(), std::cout, std::cerr);
}
