#include "platform/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

InstanceLock::~InstanceLock() { release(); }

void InstanceLock::release() {
    if (fd_ < 0) return;
    close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

namespace {

// Takes an exclusive advisory lock on an open descriptor without waiting.
InstanceLock::State lockWithoutWaiting(int fd) {
    int rc;
    do rc = flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) return InstanceLock::State::Held;
    return errno == EWOULDBLOCK ? InstanceLock::State::HeldByAnother : InstanceLock::State::Unavailable;
}

// The lock file, opened only when it is (or becomes) a plain file; -1 with
// errno otherwise (a folder, a link, a FIFO or a device of that name).
int openLockFile(const std::string& path) {
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

}  // namespace

InstanceLock::State InstanceLock::acquire(const std::string& folder) {
    release();
    // Close-on-exec: a program the game starts (the browser for the guide)
    // must not keep the lock alive after the game has gone.
    int fd = openLockFile(folder + "zelkland.lock");
    bool oddLockFile = fd < 0 && (errno == ELOOP || errno == EISDIR);
    // Something else in the lock file's place must not let two games share
    // the folder: every game then locks the folder itself instead.
    if (oddLockFile) fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return State::Unavailable;
    State state = lockWithoutWaiting(fd);
    if (state != State::Held) {
        close(fd);
        return state;
    }
    fd_ = fd;
    lockedFolder_ = oddLockFile;
    return State::Held;
}

bool handOverFiles(const std::string& folder, const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& p : paths) {
        if (p.empty() || p.find('\n') != std::string::npos || p.find('\r') != std::string::npos)
            continue;  // a line break would split the path in two
        text += p;
        text += '\n';
    }
    if (text.empty()) return false;
    // Without blocking and only into a plain file: a FIFO of that name must
    // neither hang this start nor end it with a broken pipe.
    int fd = open((folder + "mods_installed.txt").c_str(),
                  O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    ssize_t n;
    do n = write(fd, text.data(), text.size());
    while (n < 0 && errno == EINTR);
    bool ok = n == ssize_t(text.size());
    if (close(fd) != 0) ok = false;
    return ok;
}

std::vector<std::string> absoluteArguments(int argc, char** argv) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.empty()) continue;
        std::error_code ec;
        std::filesystem::path full = std::filesystem::absolute(arg, ec);
        files.push_back(ec ? arg : full.string());
    }
    return files;
}

bool handOverToRunningGame(InstanceLock& lock, const std::string& folder,
                           const std::vector<std::string>& files) {
    if (lock.acquire(folder) != InstanceLock::State::HeldByAnother) return false;
    return !files.empty() && handOverFiles(folder, files);
}
