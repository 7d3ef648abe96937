// A named pipe in place of a picture: the game neither hangs on it nor reads it, and the check
// at start names it, as for any file missing from the pack.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "command_line.h"
#include "game_entry.h"

namespace {

namespace fs = std::filesystem;

TEST(SpecialPackFiles, AFifoInPlaceOfAPictureIsAMissingFileAndTheGamePlaysOn) {
    const fs::path pack = fs::path(testing::TempDir()) / ("fifo-pack-" + std::to_string(getpid()));
    fs::remove_all(pack);
    // Linked, not copied: the pack's files are only read.
    fs::copy(MATERNITY_PACK_DIR, pack, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    fs::remove(pack / "bg].png");
    ASSERT_EQ(mkfifo((pack / "bg].png").c_str(), 0600), 0);
    const fs::path script = pack.string() + ".sim";
    { std::ofstream(script) << "wait 6\ntap 493 358\nwait 2\n"; }
    alarm(60);  // a loader that opened the pipe would block for ever: fail instead
    std::ostringstream trace, err;
    const int status =
        host::runCommandLine({"sim", "--assets", pack.string(), script.string()}, host::gameEntry(), trace, err);
    alarm(0);
    EXPECT_EQ(status, 0) << err.str();
    std::istringstream lines(trace.str());
    std::string first;
    std::getline(lines, first);
    EXPECT_NE(
        first.find(
            R"("tag":"Pack","text":"1 file(s) of the pack missing or damaged: \"bg].png\" is not a regular file")"),
        std::string::npos)
        << first;
    EXPECT_NE(trace.str().find(R"("name":"HelloWorld")"), std::string::npos);
    fs::remove_all(pack);
    fs::remove(script);
}

}  // namespace
