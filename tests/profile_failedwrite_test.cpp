// The profile file is replaced atomically: a save that a full disk or a signal stops half-way
// leaves the old file whole. The child processes and file-size limits are POSIX.
#include "platform/privateprofile.h"
#include "tests/fixtures/tempdir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a save of a large value in a child process whose files may not grow beyond a few KiB,
// the way a full disk stops a write half-way. Returns the child's wait status.
int SaveWithFileSizeLimit(const std::filesystem::path& path, bool survivesTheLimit)
{
    const pid_t child = fork();
    if (child == 0) {
        if (survivesTheLimit)
            std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        PrivateProfile profile(path);
        profile.WriteString("MAIN", "INPUT", std::string(1 << 20, '7'));
        _exit(profile.Save() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

const std::string kOldProfile = "[MAIN]\nINPUT=100\nCURRENCY_IN=9\n";

TEST(PrivateProfile, FailedWriteLeavesTheOldFileWhole)
{
    TempDir dir;
    WriteFile(dir / "p.INI", kOldProfile);
    const int status = SaveWithFileSizeLimit(dir / "p.INI", true);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed save must report failure";
    EXPECT_EQ(ReadFile(dir / "p.INI"), kOldProfile);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "no temporary file is left behind";
}

TEST(PrivateProfile, InterruptedWriteLeavesTheOldFileWhole)
{
    TempDir dir;
    WriteFile(dir / "p.INI", kOldProfile);
    const int status = SaveWithFileSizeLimit(dir / "p.INI", false);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child must die in the middle of its write";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(ReadFile(dir / "p.INI"), kOldProfile);
}

} // namespace
