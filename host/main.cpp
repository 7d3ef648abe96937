#include <iostream>
#include <string>
#include <vector>

#include "demo/demo.h"
#include "game_entry.h"
#include "sim/simulator.h"
#include "window/play.h"

namespace {

int usage() {
    std::cerr << "usage: maternity demo [--out DIR] [--assets DIR] [--seed N]\n"
                 "       maternity sim [options] [SCRIPT]\n"
                 "       maternity play [--settings FILE] [--assets DIR] [--lang CODE] [--trace FILE]\n"
                 "                      [--window WIDTHxHEIGHT] [--shot-dir DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    const host::GameEntry entry = host::gameEntry();
    if (mode == "sim") return host::simMain(args, entry, std::cerr);
    if (mode == "play") return host::playMain(args, entry, std::cout, std::cerr);
    if (mode == "demo") return host::demoMain(args, entry, std::cout, std::cerr);
    return usage();
}
