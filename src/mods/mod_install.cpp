#include "mods/mod_install.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "mods/mod_file.h"
#include "mods/mod_list.h"

namespace fs = std::filesystem;

namespace {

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

fs::path installPack(const fs::path& file, const fs::path& modsDir, const PackLimits& limits) {
    std::string name = packFolderName(file.stem().string());
    if (name.empty() || name == "." || name == "..") return {};
    fs::path temp = freshUnpackFolder(modsDir);
    std::error_code ec;
    if (!fs::create_directory(temp, ec)) return {};
    std::string why;
    fs::path target = modsDir / name;
    if (!unpackPack(file, temp, limits, why) || !holdsMod(temp) || !moveIntoPlace(temp, target)) {
        fs::remove_all(temp, ec);
        return {};
    }
    return target;
}

}  // namespace

std::string packFolderName(const std::string& stem) {
    std::string name = stem;
    if (!name.empty() && name.back() == ')') {
        size_t open = name.rfind(" (");
        if (open != std::string::npos) name.erase(open);
    }
    if (name.size() > 8 && endsWith(name, ".zelkmod")) name.erase(name.size() - 8);
    return name;
}

fs::path installModFile(const fs::path& file, const fs::path& modsDir, const PackLimits& limits) {
    std::string ext = lowerExtension(file);
    std::error_code ec;
    fs::create_directories(modsDir, ec);
    if (ext == ".txt") return copyTextMod(file, modsDir);
    if (ext == ".zelkmod" || ext == ".zip") return installPack(file, modsDir, limits);
    return {};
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
