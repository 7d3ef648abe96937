// Writes the pack's index of its files (engine::PackIndex), and only when it changes, so that
// what depends on the pack is not rebuilt for nothing.
#include <iostream>
#include <string>

#include "engine/file_io.h"
#include "engine/pack_index.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pack_indexer PACK_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::string text = engine::PackIndex::scan(dir).text();
    const engine::FileRead old =
        engine::readRegularFile(dir / engine::PackIndex::kFileName, engine::PackIndex::kMaxFileSize);
    if (old.status == engine::FileRead::Status::Read && old.contents == text) return 0;
    if (auto error = engine::writeFileAtomically(dir / engine::PackIndex::kFileName, text)) {
        std::cerr << "pack_indexer: " << *error << "\n";
        return 1;
    }
    return 0;
}
