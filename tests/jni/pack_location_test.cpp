/*
 * Checks which pack folder is chosen for the folder of a library, in a temporary tree.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "../engine/services/temp_dir.h"
#include "pack_location.h"

namespace {

namespace fs = std::filesystem;

TEST(PackLocation, BesideTheBinaryInTheBuildTreeElseInTheInstalledTree) {
    const TempDir dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "build" / "jni");
    fs::create_directories(root / "build" / "pack");
    fs::create_directories(root / "usr" / "lib");
    EXPECT_EQ(host::packDirFor(root / "build" / "jni"), root / "build" / "pack");
    // This folder was not created above: the installed path is the fallback, returned without
    // having to exist.
    EXPECT_EQ(host::packDirFor(root / "usr" / "lib"), root / "usr" / "share" / "maternity");
}

} // namespace
