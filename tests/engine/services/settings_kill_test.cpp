#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "engine/file_settings.h"
#include "engine/random.h"
#include "temp_dir.h"
#include "trace_capture.h"

namespace {

// The child's writes: every key follows from n, so a file mixing two flushes shows.
void writeState(engine::FileSettings& store, int n) {
    store.setInt("n", n);
    store.setInt("thrice", 3 * n);
    store.setBool("odd", n % 2 == 1);
    store.setFloat("half", float(n) / 2);
}

// Writes and flushes in a loop, telling the parent each n once its flush has returned.
[[noreturn]] void flushForever(const std::filesystem::path& file, int acks, int first) {
    engine::FileSettings store(file);
    for (int n = first;; ++n) {
        writeState(store, n);
        store.flush();
        if (::write(acks, &n, sizeof n) != sizeof n) ::_exit(1);
    }
}

// SIGKILL at moments spread over the child's write, sync and rename, `rounds` times: each
// reopen finds a whole file holding at least what was flushed before the kill.
void killDuringFlushes(const std::filesystem::path& file, int rounds) {
    engine::Random random(13);
    int flushed = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            flushForever(file, pipe[1], flushed + 1);
        }
        ::close(pipe[1]);
        // A few acknowledged flushes, then a kill while the next one is under way.
        for (int wanted = random.range(1, 4); wanted > 0; --wanted)
            ASSERT_EQ(::read(pipe[0], &flushed, sizeof flushed), ssize_t(sizeof flushed));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipe[0]);

        TraceCapture trace;
        engine::FileSettings reopened(file);
        EXPECT_TRUE(trace.lines.empty()) << trace.lines.front();
        const int n = reopened.getInt("n");
        EXPECT_GE(n, flushed);
        EXPECT_EQ(reopened.getInt("thrice"), 3 * n);
        EXPECT_EQ(reopened.getBool("odd"), n % 2 == 1);
        EXPECT_EQ(reopened.getFloat("half"), float(n) / 2);
        flushed = n;
    }
}

TEST(FileSettingsKill, AKillAtAnyMomentLosesNothingFlushed) {
    TempDir dir;
    killDuringFlushes(dir / "settings.json", 200);
}

// The same through a link to a file kept in another folder: its target is what is replaced.
TEST(FileSettingsKill, AKillDuringAFlushThroughALinkLosesNothing) {
    TempDir dir;
    std::filesystem::create_directory(dir / "elsewhere");
    const std::filesystem::path file = dir / "settings.json";
    std::filesystem::create_symlink("elsewhere/settings.json", file);
    killDuringFlushes(file, 100);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
}

}  // namespace
