#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTempMark = ".tmp-";

// errno values of an open that mean "there is no file to read there".
bool meansMissing(int error) {
    return error == ENOENT || error == ENOTDIR || error == ENXIO || error == ELOOP || error == ENODEV ||
           error == ENAMETOOLONG;
}

// Opens for reading without blocking on a FIFO or a device, and only when
// it is a regular file; -1 with the outcome otherwise.
int openRegular(const std::string& path, FileRead& outcome) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        outcome = meansMissing(errno) ? FileRead::Missing : FileRead::Unreadable;
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        outcome = FileRead::Missing;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    outcome = FileRead::Read;
    return fd;
}

// The file a write lands in: the path itself, or, through a symbolic link,
// the link's target — but only a regular file that is there: a link to a
// device, a FIFO, a folder or nothing is never written through (the write
// is refused and whatever the link points at stays untouched). Empty: refused.
std::string writeTarget(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path target = fs::canonical(path, ec);  // every link on the way resolved
    if (ec || !fs::is_regular_file(fs::symlink_status(target, ec))) return {};
    return target.string();
}

std::string uniqueTempName(const std::string& target) {
    unsigned long long noise = 0;
    if (getrandom(&noise, sizeof noise, GRND_NONBLOCK) != sizeof noise)
        noise = (unsigned long long)(uintptr_t(&noise)) ^ (unsigned long long)(getpid()) << 32;
    return target + kTempMark + std::to_string(getpid()) + "-" + std::to_string(noise);
}

bool writeAll(int fd, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// A replacement keeps the old file's mode, and its owner and group where
// this process may give them away (else it stays ours, with the old mode:
// no one but us, who could replace the file anyway, gains a reading).
bool keepOwnerAndMode(int fd, const struct stat& old) {
    bool ours = old.st_uid == geteuid() && old.st_gid == getegid();
    if (!ours && fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // Neither owner nor group could be given: both stay ours.
    }
    return fchmod(fd, old.st_mode & 0777) == 0;
}

// Makes the rename itself survive a crash.
void syncFolderOf(const std::string& file) {
    std::string folder = fs::path(file).parent_path().string();
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

FileRead readPlayerFile(const std::string& path, std::string& out, std::size_t maxBytes) {
    out.clear();
    FileRead outcome;
    int fd = openRegular(path, outcome);
    if (fd < 0) return outcome;
    char buffer[4096];
    while (out.size() < maxBytes) {
        ssize_t n = read(fd, buffer, std::min(sizeof buffer, maxBytes - out.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            outcome = FileRead::Unreadable;
            break;
        }
        if (n == 0) break;
        out.append(buffer, size_t(n));
    }
    close(fd);
    if (outcome != FileRead::Read) out.clear();
    return outcome;
}

bool readFileLimited(const std::string& path, std::string& out, std::size_t maxBytes) {
    return readPlayerFile(path, out, maxBytes) == FileRead::Read;
}

int openRegularFile(const std::string& path) {
    FileRead outcome;
    return openRegular(path, outcome);
}

FileRead playerFileState(const std::string& path) {
    FileRead outcome;
    int fd = openRegular(path, outcome);
    if (fd >= 0) close(fd);
    return outcome;
}

bool writeFileAtomic(const std::string& path, const std::string& contents) {
    std::string target = writeTarget(path);
    if (target.empty() || playerFileState(target) == FileRead::Unreadable) return false;  // left as it is
    std::string temp = uniqueTempName(target);
    // A replacement is private until it takes the old file's owner and
    // mode, so it is never readable by more users than the file it replaces.
    struct stat old {};
    bool replacing = stat(target.c_str(), &old) == 0;
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0644);
    if (fd < 0) return false;
    bool ok = (!replacing || keepOwnerAndMode(fd, old)) && writeAll(fd, contents);
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    syncFolderOf(target);
    return true;
}

void removeLeftoverTempFiles(const std::string& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        size_t mark = name.rfind(kTempMark);
        bool olderKind = name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;  // "settings.txt.tmp"
        if ((mark == std::string::npos && !olderKind) || !it->is_regular_file(ec)) continue;
        if (olderKind && mark == std::string::npos) {
            fs::remove(it->path(), ec);
            continue;
        }
        // Only a writer that is gone: a running game may be writing this one.
        long pid = std::strtol(name.c_str() + mark + std::string(kTempMark).size(), nullptr, 10);
        if (pid > 0 && (kill(pid_t(pid), 0) == 0 || errno == EPERM)) continue;
        fs::remove(it->path(), ec);
    }
}
