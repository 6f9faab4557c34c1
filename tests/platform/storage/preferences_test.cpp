/*
 * Checks that the preference store keeps what was saved through reopening, damage, a full disk and
 * a killed process. The fixture opens a store in a temporary folder and collects log lines, since
 * trouble with the file is reported there while the store goes on working. Open reads the file
 * anew, so calling it again shows what really reached the disk. The last test forks writers that
 * are killed at random moments and checks that the file holds whole commits.
 */
#include "platform/storage/preferences.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/math/random.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace Platform::Preferences {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest()
    {
        fs::create_directories(folder);
        // The sink is in place before Open, so that anything logged while opening is caught too.
        previousSink = Log::Redirect([this](Log::Level, std::string_view line) { log.emplace_back(line); });
        Open(file);
    }

    ~PreferencesTest() override
    {
        // The store lets go of its file before the folder is removed, and the old sink returns
        // before log is destroyed.
        Reset();
        Log::Redirect(previousSink);
        fs::remove_all(folder);
    }

    // The process number keeps test runs going on at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / fmt::format("vigil-preferences-{}", getpid());
    const std::string file = folder / "saves.db";
    std::vector<std::string> log;
    Log::Sink previousSink;
};

/// While one exists, no file can be written.
class FullDisk {
public:
    FullDisk()
    {
        // A write beyond the size limit raises this signal, which by default ends the process.
        // Ignored, it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // The hard limit stays as it was, because an ordinary process could not raise it again
        // afterwards.
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual;
};

TEST_F(PreferencesTest, OnlySavedChangesOutliveTheProcess)
{
    // The length is given because the text has a zero byte inside; each Cyrillic letter takes two
    // of the 12 bytes. The quote and dashes would upset a query that had the text pasted in.
    const std::string awkward("Ёж'); --\0x", 12);
    SetString(awkward, awkward);
    SetString("digits", "007");
    SetInt("number", -7);
    SetInt("doomed", 1);
    Save();
    DeleteKey("doomed");
    Save();
    SetInt("unsaved", 1);

    Open(file);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"digits", "number", awkward}));
    EXPECT_EQ(GetString(awkward), awkward);
    EXPECT_EQ(GetString("digits"), "007");
    // The value was stored as a string, so reading it as a number gives the fallback, even though
    // it consists of digits.
    EXPECT_EQ(GetInt("digits", 5), 5);
    EXPECT_EQ(GetInt("number"), -7);

    DeleteAll();
    Save();
    Open(file);
    EXPECT_TRUE(Keys().empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptAndTheStoreStartsAfresh)
{
    const std::string rubbish(5000, '?');
    // The second round finds .damaged already taken and must keep that file too, hence .damaged2.
    for (const char* aside : {".damaged", ".damaged2"}) {
        Reset();
        // Without this, changes left in the -wal file could be read along with the rubbish.
        fs::remove(file + "-wal");
        std::ofstream(file) << rubbish;
        Open(file);
        EXPECT_TRUE(Keys().empty());
        EXPECT_EQ(fs::file_size(file + aside), rubbish.size());
        EXPECT_TRUE(Contains(log.at(log.size() - 1), file + aside));

        SetInt("fresh", 1);
        Save();
        Open(file);
        EXPECT_EQ(GetInt("fresh"), 1);
    }
}

TEST_F(PreferencesTest, AFullDiskIsLoggedOnceAndLosesNothing)
{
    SetInt("before", 1);
    Save();
    {
        const FullDisk fullDisk;
        Open(file);
        for (const int attempt : {1, 2}) {
            SetInt("during", attempt);
            Save();
        }
    }
    // Two saves failed, but the trouble is logged once.
    EXPECT_EQ(log.size(), 1u);

    // There is room again, so this save writes the change that was still held in memory.
    Save();
    Open(file);
    EXPECT_EQ(GetInt("before"), 1);
    EXPECT_EQ(GetInt("during"), 2);
}

TEST_F(PreferencesTest, AFileThatCannotBeReachedLeavesAStoreInMemory)
{
    Open(folder / "missing/saves.db");
    SetInt("kept", 1);
    Save();
    EXPECT_EQ(GetInt("kept"), 1);
    EXPECT_EQ(log.size(), 1u);
}

std::string Filler(int round)
{
    // Both length and letter depend on the round, so a mixture of two rounds would show. Round 9
    // gives 3000 + 2 * 1500 = 6000 times the letter j.
    return std::string(3000 + round % 7 * 1500, static_cast<char>('a' + round % 26));
}

/// Commits round after round, and reports each finished one, until a timer kills the process.
[[noreturn]] void WriteUntilKilled(const std::string& file, int reports, int microseconds)
{
    // The alarm signal has no handler, so it ends the process wherever it happens to be.
    ualarm(microseconds, 0);
    Open(file);
    for (int round = GetInt("first") + 1;; ++round) {
        {
            // Joins the saves below into one commit, made when the block ends. Were they committed
            // singly, a kill between them would leave first ahead of last.
            const Batch batch;
            SetInt("first", round);
            Save();
            SetString("filler", Filler(round));
            Save();
            SetInt("last", round);
        }
        // Written after the batch has ended, so a number in the pipe means that its round was
        // committed.
        if (write(reports, &round, sizeof round) < 0)
            _exit(EXIT_FAILURE);
    }
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesTheLastCommitWhole)
{
    RandomGenerator random;
    // Round 0 lets the checks hold even if a writer dies before its first commit: both counters
    // read 0 and the filler matches.
    SetString("filler", Filler(0));
    Save();
    for (int kill = 0; kill < 200; ++kill) {
        int reported = GetInt("last");
        // Closes the store before the fork, so that the child does not inherit an open one.
        Reset();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const int lifetime = random.Range(1, 20'000);
        const pid_t writer = fork();
        if (writer == 0)
            WriteUntilKilled(file, ends[1], lifetime);
        // While the parent held this end open, the read below would not see the end of the pipe
        // once the writer was dead.
        close(ends[1]);
        while (read(ends[0], &reported, sizeof reported) > 0) {
        }
        close(ends[0]);
        waitpid(writer, nullptr, 0);

        Open(file);
        // It may be greater, as the kill can fall between a commit and its report.
        ASSERT_GE(GetInt("last"), reported);
        ASSERT_EQ(GetInt("first"), GetInt("last"));
        ASSERT_EQ(GetString("filler"), Filler(GetInt("last")));
    }
    EXPECT_GT(GetInt("last"), 0);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace Platform::Preferences
