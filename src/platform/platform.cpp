#include "platform/platform.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

// Where an install puts the data and our own modules, from the folder it
// puts the programs in: the build defines them for this file from the
// install layout (bin/ and share/zelkland/, or the Debian package's games/
// and share/games/zelkland/), relative so the installed tree can move.
#ifndef ZELK_DATA_FROM_PROGRAMS
#define ZELK_DATA_FROM_PROGRAMS "../share/zelkland"
#endif
#ifndef ZELK_MODULES_FROM_PROGRAMS
#define ZELK_MODULES_FROM_PROGRAMS "../lib/zelkland"
#endif

namespace fs = std::filesystem;

std::string programFolder() {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) return "";
    buffer[n] = '\0';
    return fs::path(buffer).parent_path().string();
}

void enterProgramFolder() {
    const std::string folder = programFolder();
    if (folder.empty()) return;
    std::error_code ec;
    fs::current_path(folder, ec);
}

namespace {
std::string dataBase() {
    if (const char* app = std::getenv("APPDATA"); app && *app) return app;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share";
    return ".";
}
}  // namespace

std::string appDataDir() {
    std::string dir = dataBase() + "/Zelkland/";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

std::string fontPath() { return "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"; }

std::string shippedFilePath(const std::string& relative) {
    std::error_code ec;
    fs::path beside = fs::absolute(relative, ec);
    if (!ec && fs::exists(beside, ec)) return beside.string();
    const std::string folder = programFolder();
    if (folder.empty()) return relative;
    fs::path program = folder;
    fs::path data = (program / ZELK_DATA_FROM_PROGRAMS).lexically_normal();
    // Beside the program (a tool started from elsewhere), then the installed
    // data folder keeping sub-folders (wings/...), then by file name alone
    // (docs/mods.html is installed as share/zelkland/mods.html).
    for (const fs::path& candidate :
         {program / relative, data / relative, data / fs::path(relative).filename()}) {
        if (fs::exists(candidate, ec)) return candidate.string();
    }
    return relative;
}

std::string shippedProgramFile(const std::string& name) {
    const std::string folder = programFolder();
    if (folder.empty()) return {};
    const fs::path program = folder;
    std::error_code ec;
    const fs::path modules = (program / ZELK_MODULES_FROM_PROGRAMS).lexically_normal();
    for (const fs::path& candidate : {program / name, modules / name})
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    return {};
}

void openExternal(const std::string& target) {
    // Double fork so the opener is never left as a zombie and never waited for.
    pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            int devnull = open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                dup2(devnull, 0);
                dup2(devnull, 1);
                dup2(devnull, 2);
            }
            const char* argv[] = {"xdg-open", target.c_str(), nullptr};
            execvp("xdg-open", const_cast<char**>(argv));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

