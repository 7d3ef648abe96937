#include <iostream>
#include <string>
#include <vector>

#include "game/app/native_entry.h"
#include "sim/simulator.h"

namespace {

int usage() {
    std::cerr << "usage: maternity sim [options] [SCRIPT]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (mode == "sim") {
        host::GameEntry entry;
        entry.nativeInit = game::nativeInit;
        return host::simMain(args, entry, std::cerr);
    }
    return usage();
}
