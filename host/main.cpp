#include <iostream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/render/offscreen_surface.h"
#include "game/app/native_entry.h"
#include "demo/demo.h"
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

bool shot(const std::string& file, int width, int height) {
    return engine::render::writeScreenshot(engine::Director::instance().runningScene(), width, height, file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    host::GameEntry entry;
    entry.nativeInit = game::nativeInit;
    entry.shot = shot;
    if (mode == "sim") return host::simMain(args, entry, std::cerr);
    if (mode == "play") return host::playMain(args, entry, std::cout, std::cerr);
    if (mode == "demo") return host::demoMain(args, entry, std::cout, std::cerr);
    return usage();
}
