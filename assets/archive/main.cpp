// Writes the pack as one zip archive beside its folder (see pack_archive.h).
#include <iostream>

#include "pack_archive.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: pack_archiver PACK_DIR ARCHIVE [FOLDER_IN_ARCHIVE]\n";
        return 2;
    }
    if (auto error = pack_archive::write(argv[1], argv[2], argc == 4 ? argv[3] : "")) {
        std::cerr << "pack_archiver: " << *error << "\n";
        return 1;
    }
    return 0;
}
