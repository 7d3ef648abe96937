/*
 * Checks how picturesFolderFor chooses the pictures folder from the user-dirs.dirs file in a
 * config directory, and when it falls back to Pictures under the home folder. Each case has a
 * temporary directory of its own.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "../engine/services/temp_dir.h"
#include "window/pictures_folder.h"

namespace render_test {
namespace {

TEST(PicturesFolder, TheUserDirsFileElseHomePictures) {
    struct Case {
        const char* name;
        const char* dirs;  // the user-dirs.dirs file; null for none
        std::string expected;
    };
    const Case cases[] = {
        {"no file", nullptr, "/home/u/Pictures"},
        {"under home", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/u/Bilder"},
        {"absolute", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/srv/pics\"\n", "/srv/pics"},
        {"switched off: the home folder", "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/u"},
        {"not a form the file has", "XDG_PICTURES_DIR=~/pics\nXDG_PICTURES_DIR=\"$HOMEpics\"\n", "/home/u/Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir config;
        // The stream is a temporary, so the file is closed and its text written out before
        // picturesFolderFor reads it.
        if (c.dirs) std::ofstream(config / "user-dirs.dirs") << c.dirs;
        EXPECT_EQ(host::picturesFolderFor(config.path().c_str(), "/home/u"), c.expected);
    }
}

TEST(PicturesFolder, ARelativeConfigHomeIsIgnored) {
    // A home folder that does not exist can hold no settings file either, which leaves only the
    // fallback to answer.
    EXPECT_EQ(host::picturesFolderFor("relative", "/nonexistent-home"), "/nonexistent-home/Pictures");
    EXPECT_EQ(host::picturesFolderFor(nullptr, "/nonexistent-home"), "/nonexistent-home/Pictures");
}

}  // namespace
}  // namespace render_test
