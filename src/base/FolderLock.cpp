#include "base/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace frb {

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = (std::filesystem::path(folder) / kLockFileName).string();
    // Close-on-exec: a program the game starts (the browser for its home
    // page) must not inherit the lock and keep it after the game has ended.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file already there can be locked through a read-only handle too.
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

namespace {
std::unique_ptr<FolderLock> gClaim;
}

bool claimDataFolder() {
    if (gClaim && gClaim->state() == FolderLock::State::Held) return true;
    gClaim = std::make_unique<FolderLock>(".");
    return gClaim->state() != FolderLock::State::Busy;
}

namespace testhooks {
void releaseDataFolder() { gClaim.reset(); }
}  // namespace testhooks

}  // namespace frb
