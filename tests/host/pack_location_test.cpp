/*
 * Checks how the pack is found from a binary's folder, using a temporary tree of empty folders.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "pack_location.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The program and the JNI library find the same pack, in the build tree and installed.
TEST(PackLocation, BesideTheBinaryInTheBuildOrTheInstalledTree) {
    TempDir root;
    fs::create_directories(root / "build/pack");
    fs::create_directories(root / "build/host");
    fs::create_directories(root / "build/jni");
    fs::create_directories(root / "usr/share/maternity");
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/lib");
    fs::create_directories(root / "elsewhere/bin");

    EXPECT_EQ(host::packBeside(root / "build/host"), root / "build/pack");
    // The trailing slash matters: std::filesystem takes the parent of build/jni/ to be build/jni,
    // so a plain parent_path would look one level too low.
    EXPECT_EQ(host::packBeside(root.path() / "build/jni/"), root / "build/pack");
    EXPECT_EQ(host::packBeside(root / "usr/bin"), root / "usr/share/maternity");
    EXPECT_EQ(host::packBeside(root / "usr/lib"), root / "usr/share/maternity");
    // With neither layout around the folder the answer is empty, not a guessed path.
    EXPECT_EQ(host::packBeside(root / "elsewhere/bin"), std::nullopt);
}

}  // namespace
