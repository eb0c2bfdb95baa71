#include "mods/mod_install.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "mods/mod_file.h"
#include "mods/mod_list.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/worker_process.h"

namespace fs = std::filesystem;

namespace {

// What the kernel holds the worker to. Its address space covers the pack
// library, its compressors' dictionaries (xz's largest preset uses 64 MiB)
// and the unpacking itself; no file it writes may pass the byte cap.
constexpr std::uint64_t kWorkerAddressSpace = 512ull << 20;
constexpr unsigned kWorkerOpenFiles = 32;

WorkerLimits workerLimits(const PackLimits& limits) {
    unsigned seconds = unsigned(std::ceil(std::clamp(limits.maxSeconds, 0.0, 3600.0)));
    return {kWorkerAddressSpace, limits.maxBytes, seconds + 1, kWorkerOpenFiles};
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

fs::path copyTextMod(const fs::path& file, const fs::path& modsDir) {
    if (!isRegularFile(file)) return {};
    fs::path copy = modsDir / file.filename();
    std::error_code ec;
    if (fs::equivalent(file, copy, ec)) return copy;  // already there
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
    return ec ? fs::path() : copy;
}

// A name no other unpack (of this or another run) uses at the same time.
fs::path freshUnpackFolder(const fs::path& modsDir) {
    static std::atomic<unsigned> counter{0};
    std::string stamp = std::to_string(getpid()) + "-" + std::to_string(counter++);
    return modsDir / (std::string(kUnpackFolderPrefix) + stamp);
}

// A pack is good when its folder holds a mod as a scan would read it.
bool holdsMod(const fs::path& folder) {
    ModRecord probe;
    return readModEntry(folder, probe);
}

// Puts the unpacked folder in the place of `target`, keeping the old
// folder until the new one is there.
bool moveIntoPlace(const fs::path& unpacked, const fs::path& target) {
    std::error_code ec;
    fs::path old;
    if (fs::exists(fs::symlink_status(target, ec))) {
        old = freshUnpackFolder(target.parent_path());
        fs::rename(target, old, ec);
        if (ec) return false;
    }
    fs::rename(unpacked, target, ec);
    if (ec) {
        if (!old.empty()) fs::rename(old, target, ec);
        return false;
    }
    if (!old.empty()) fs::remove_all(old, ec);
    return true;
}

FileInstall installPack(const fs::path& file, const fs::path& modsDir, const PackUnpacking& how) {
    std::string name = packFolderName(file.stem().string());
    // A missing file is no pack at all, not a pack refused.
    if (name.empty() || name == "." || name == ".." || !isRegularFile(file)) return {};
    fs::path temp = freshUnpackFolder(modsDir);
    std::error_code ec;
    if (!fs::create_directory(temp, ec)) return {};
    FileInstall result;
    std::string why;
    fs::path target = modsDir / name;
    if (!unpackPack(file, temp, how, why)) result.refusal = why.empty() ? "it could not be unpacked" : why;
    else if (holdsMod(temp) && moveIntoPlace(temp, target)) result.installed = target;
    if (result.installed.empty()) fs::remove_all(temp, ec);
    return result;
}

}  // namespace

std::string packFolderName(const std::string& stem) {
    std::string name = withoutControlBytes(stem);
    if (!name.empty() && name.back() == ')') {
        size_t open = name.rfind(" (");
        if (open != std::string::npos) name.erase(open);
    }
    if (name.size() > 8 && endsWith(name, ".zelkmod")) name.erase(name.size() - 8);
    return name;
}

bool unpackPack(const fs::path& pack, const fs::path& target, const PackUnpacking& how, std::string& why) {
    const std::string worker = how.worker.empty() ? shippedProgramFile(kUnpackWorkerFile) : how.worker.string();
    if (worker.empty()) {
        why = std::string("the unpacking program (") + kUnpackWorkerFile + ") is missing";
        return false;
    }
    int fd = openRegularFile(pack.string());
    if (fd < 0) {
        why = "it cannot be read as a file";
        return false;
    }
    std::error_code ec;
    const WorkerEnd end = runWorker(worker, unpackArguments(fs::absolute(target, ec).string(), how.limits), fd,
                                    workerLimits(how.limits), how.limits.maxSeconds, how.stop);
    close(fd);
    if (!end.succeeded()) why = describeWorkerEnd(end);
    return end.succeeded();
}

FileInstall installFile(const fs::path& file, const fs::path& modsDir, const PackUnpacking& how) {
    std::string ext = lowerExtension(file);
    std::error_code ec;
    fs::create_directories(modsDir, ec);
    if (ext == ".txt") return {copyTextMod(file, modsDir), {}};
    if (ext == ".zelkmod" || ext == ".zip") return installPack(file, modsDir, how);
    return {};
}

fs::path installModFile(const fs::path& file, const fs::path& modsDir, const PackUnpacking& how) {
    return installFile(file, modsDir, how).installed;
}

void removeLeftoverUnpacks(const fs::path& modsDir) {
    std::error_code ec;
    std::vector<fs::path> leftovers;
    const std::string prefix = kUnpackFolderPrefix;
    for (fs::directory_iterator it(modsDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // The folder's name carries the unpacking process; one still running keeps it.
        long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && (kill(pid_t(pid), 0) == 0 || errno == EPERM)) continue;
        leftovers.push_back(it->path());
    }
    for (const fs::path& p : leftovers) fs::remove_all(p, ec);
}
