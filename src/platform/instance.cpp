#include "platform/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

InstanceLock::~InstanceLock() { release(); }

void InstanceLock::release() {
    if (fd_ < 0) return;
    close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

InstanceLock::State InstanceLock::acquire(const std::string& folder) {
    release();
    // Close-on-exec: a program the game starts (the browser for the guide)
    // must not keep the lock alive after the game has gone.
    int fd = open((folder + "zelkland.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return State::Unavailable;
    int rc;
    do rc = flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        bool busy = errno == EWOULDBLOCK;
        close(fd);
        return busy ? State::HeldByAnother : State::Unavailable;
    }
    fd_ = fd;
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
    int fd = open((folder + "mods_installed.txt").c_str(),
                  O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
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
