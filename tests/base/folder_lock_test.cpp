#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "base/FolderLock.h"

namespace frb {
namespace {

namespace fs = std::filesystem;
using State = FolderLock::State;

class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "frb_lock_XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        for (pid_t p : children_) {
            ::kill(p, SIGKILL);
            ::waitpid(p, nullptr, 0);
        }
        fs::remove_all(dir_);
    }
    // A second process that takes the folder's lock as a copy of the game
    // would, says so through a pipe and then waits to be killed.
    pid_t copyHoldingTheLock() {
        int ready[2];
        if (::pipe(ready) != 0) return -1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            FolderLock lock(dir_.string());
            const char held = lock.state() == State::Held ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) ::_exit(2);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char held = 0;
        const bool told = pid > 0 && ::read(ready[0], &held, 1) == 1;
        ::close(ready[0]);
        if (pid > 0) children_.push_back(pid);
        return told && held == 'y' ? pid : -1;
    }
    void killCopy(pid_t pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::erase(children_, pid);
    }
    fs::path dir_;
    std::vector<pid_t> children_;
};

TEST_F(FolderLockTest, OneHolderPerFolderUntilItLetsGo) {
    const fs::path other = dir_ / "other";
    fs::create_directories(other);
    std::optional<FolderLock> first(std::in_place, dir_.string());
    ASSERT_EQ(first->state(), State::Held);
    EXPECT_TRUE(fs::is_regular_file(dir_ / kLockFileName));
    {
        FolderLock second(dir_.string());
        EXPECT_EQ(second.state(), State::Busy);
        FolderLock elsewhere(other.string());
        EXPECT_EQ(elsewhere.state(), State::Held) << "another folder has its own lock";
    }
    first.reset();
    EXPECT_TRUE(fs::exists(dir_ / kLockFileName)) << "the file stays; only the lock counts";
    FolderLock next(dir_.string());
    EXPECT_EQ(next.state(), State::Held);
    EXPECT_EQ(FolderLock((dir_ / "missing").string()).state(), State::Unavailable);
}

// A copy that crashes leaves its lock file behind; the next start takes it.
TEST_F(FolderLockTest, AnotherProcessHoldsItUntilItIsKilled) {
    const pid_t copy = copyHoldingTheLock();
    ASSERT_GT(copy, 0);
    EXPECT_EQ(FolderLock(dir_.string()).state(), State::Busy);
    killCopy(copy);
    ASSERT_TRUE(fs::exists(dir_ / kLockFileName));
    FolderLock next(dir_.string());
    EXPECT_EQ(next.state(), State::Held);
    EXPECT_EQ(copyHoldingTheLock(), -1) << "now the other process is refused";
}

// A program the game starts (a browser) and that outlives it must not keep
// the lock after the game has ended.
TEST_F(FolderLockTest, AProgramStartedByTheHolderDoesNotInheritTheLock) {
    std::optional<FolderLock> game(std::in_place, dir_.string());
    ASSERT_EQ(game->state(), State::Held);
    // The pipe's end in the child closes when the exec has happened.
    int started[2];
    ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
    const pid_t browser = ::fork();
    if (browser == 0) {
        ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(started[1]);
    ASSERT_GT(browser, 0);
    children_.push_back(browser);
    char unused;
    ASSERT_EQ(::read(started[0], &unused, 1), 0);
    ::close(started[0]);
    game.reset();
    ASSERT_EQ(::waitpid(browser, nullptr, WNOHANG), 0) << "the started program still runs";
    EXPECT_EQ(FolderLock(dir_.string()).state(), State::Held);
}

}  // namespace
}  // namespace frb
