#pragma once
#include <string>
#include <vector>

// One game per app-data folder. The first game holds an advisory lock on
// "zelkland.lock" in the folder for as long as it runs; the kernel drops it
// when the game ends in any way (even kill -9), so it never goes stale.
// A later `zelkland FILE...` for the same folder hands its files to the
// running game through "mods_installed.txt" (which the game polls twice a
// second) instead of starting a second game. A later start without files
// opens a game as usual.

class InstanceLock {
public:
    enum class State { Held, HeldByAnother, Unavailable };

    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // Tries to take the lock of `folder` (ending in '/') without waiting.
    // Unavailable when the lock file cannot be opened (a read-only folder).
    State acquire(const std::string& folder);
    bool held() const { return fd_ >= 0; }
    // Held on the folder itself: "zelkland.lock" is a folder or a link.
    bool heldOnFolder() const { return held() && lockedFolder_; }
    void release();

private:
    int fd_ = -1;
    bool lockedFolder_ = false;
};

// Appends the paths, one a line, to "mods_installed.txt" in `folder` with
// one write to a file opened for appending, so hand-overs made at the same
// moment never interleave. False when nothing or only part was written, or
// when something other than a plain file has that name (a FIFO is never
// written: the caller then installs the files itself).
bool handOverFiles(const std::string& folder, const std::vector<std::string>& paths);

// The command-line files as absolute paths (against the current directory,
// which the game leaves for its own folder), in order.
std::vector<std::string> absoluteArguments(int argc, char** argv);

// At start: holds `lock` for the game, or, when another game holds it and
// there are files, hands them over. True when they were handed over and
// this run should end (with exit code 0).
bool handOverToRunningGame(InstanceLock& lock, const std::string& folder,
                           const std::vector<std::string>& files);
