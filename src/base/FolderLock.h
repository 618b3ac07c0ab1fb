#pragma once
// One copy of the game per data folder. Two copies on one folder would
// overwrite each other's team edits, settings and autosave without a word.
#include <string>

namespace frb {

// The file in the data folder that carries the lock. It stays there when
// the game ends; only the lock on it counts.
constexpr const char* kLockFileName = "FRBgame.lock";

// Holds the lock of one folder for as long as it lives. The lock is the
// system's own lock on kLockFileName, which goes with the process however
// it ends, so a copy that crashed never blocks the next start.
class FolderLock {
public:
    enum class State {
        Held,
        Busy,         // another copy holds it
        Unavailable,  // no lock file could be opened (a folder that is not there)
    };
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

// Takes the lock of the current folder, the one the game runs in, and keeps
// it until the process ends; asked again, it answers from the lock it holds.
// False only while another copy holds it: a folder where no lock can be
// made does not keep the game from starting.
bool claimDataFolder();

namespace testhooks {
// Lets the claimed lock go, as the end of this copy would.
void releaseDataFolder();
}  // namespace testhooks

}  // namespace frb
