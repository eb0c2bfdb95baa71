// zelktool mod lint PATH: a mod file, folder or pack read exactly as the
// game reads it, printed as its record (exit 1 when it is not a mod).
// zelktool mod pack FOLDER OUT.zelkmod: a pack of the folder the game installs.
// zelktool mod install FILE...: installs into the app-data folder as a drop
// would and prints the status message.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "maker/maker_file.h"
#include "mods/mod_file.h"
#include "mods/mod_install.h"
#include "mods/mod_list.h"
#include "mods/mod_setup.h"
#include "platform/platform.h"
#include "tools/args.h"
#include "tools/commands.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: zelktool mod lint PATH\n       zelktool mod pack FOLDER OUT.zelkmod\n"
    "       zelktool mod install FILE...\n";

// A temporary folder removed when the command ends.
struct ScratchFolder {
    // Stays empty when mkdtemp fails, and then the destructor removes nothing.
    fs::path path;
    ScratchFolder() {
        // mkdtemp replaces the XXXXXX in place, so the buffer's own data is passed and then taken
        // as the folder's name.
        std::string pattern = (fs::temp_directory_path() / "zelktool-mod-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

void printFlags(const ModRecord& m) {
    std::string flags;
    // Joins the names of the set flags with single spaces. For example, rainbow and doublegems
    // alone print "flags rainbow doublegems"; no set flags print "flags none".
    auto add = [&](bool on, const char* name) {
        if (on) flags += std::string(flags.empty() ? "" : " ") + name;
    };
    add(m.rainbow, "rainbow");
    add(m.onehit, "onehit");
    add(m.infiniteair, "infiniteair");
    add(m.nobadniks, "nobadniks");
    add(m.doublegems, "doublegems");
    std::cout << "flags " << (flags.empty() ? "none" : flags) << "\n";
}

// Each extra is printed only when the record names its path. The picture and the course are
// actually loaded, so the output shows whether they would load in the game.
void printExtras(const ModRecord& m) {
    sf::Image image;
    if (!m.picturePath.empty())
        std::cout << "picture " << (loadModPictureImage(m.picturePath, image) ? "ok" : "fails to load") << "\n";
    if (!m.musicPath.empty()) std::cout << "music " << m.musicPath.filename().string() << "\n";
    if (!m.coursePath.empty()) {
        MakerCourse course = clearedMakerCourse();
        bool read = loadMakerCourse(m.coursePath.string(), course);
        // A course with one item prints "course 1 piece", one with three prints "course 3 pieces",
        // and an unreadable one prints "course cannot be read".
        std::cout << "course " << (read ? std::to_string(course.items.size()) + (course.items.size() == 1 ? " piece" : " pieces") : "cannot be read")
                  << "\n";
    }
}

void printRecord(const ModRecord& m) {
    std::cout << "name " << m.name << "\ndescription " << m.description << "\n";
    std::cout << "gravity " << formatNumber(m.gravity) << "\nspeed " << formatNumber(m.speed) << "\njump "
              << formatNumber(m.jump) << "\nsize " << formatNumber(m.size) << "\n";
    printFlags(m);
    if (m.hasColor)
        std::cout << "color " << int(m.color.r) << " " << int(m.color.g) << " " << int(m.color.b) << "\n";
    else
        std::cout << "color none\n";
    printExtras(m);
    // A script error is reported in place of the script line, even when a script is also present.
    if (!m.scriptError.empty()) std::cout << "Code problem, " << m.scriptError << "\n";
    else std::cout << (m.script ? "script ok" : "script none") << "\n";
}

// Plain files and folders are read where they are. A .zelkmod or .zip pack is first installed into
// the scratch folder and read from there. The record has to be read and printed before return,
// because the scratch folder is removed then.
int lint(const fs::path& path) {
    ScratchFolder scratch;
    fs::path entry = path;
    if (std::string ext = lowerExtension(path); ext == ".zelkmod" || ext == ".zip") {
        // Installed into a scratch mods folder exactly as a drop would be.
        FileInstall installed = installFile(path, scratch.path / "mods");
        entry = installed.installed;
        // An empty installed path means the pack was refused. The refusal reason, if any, is added
        // in parentheses.
        if (entry.empty()) {
            std::cerr << "zelktool mod: " << path.string() << " is not a mod pack the game would install"
                      << (installed.refusal.empty() ? "" : " (" + installed.refusal + ")") << "\n";
            return 1;
        }
    }
    ModRecord mod;
    if (!readModEntry(entry, mod)) {
        std::cerr << "zelktool mod: " << path.string() << " is not a mod\n";
        return 1;
    }
    printRecord(mod);
    return 0;
}

int pack(const fs::path& folder, const fs::path& out) {
    // Refuses a folder with no mod file before any output is written.
    if (findModFile(folder, 0).empty()) {
        std::cerr << "zelktool mod: " << folder.string() << " holds no mod file (mod.txt)\n";
        return 1;
    }
    std::string why;
    if (!writeModPack(folder, out, why)) {
        std::cerr << "zelktool mod: " << why << "\n";
        return 1;
    }
    std::cout << "packed " << out.string() << "\n";
    return 0;
}

int install(const std::vector<std::string>& files) {
    std::vector<std::string> absolute;
    // Paths are made absolute before handing them on, so relative names given on the command line
    // name the same files.
    for (const std::string& f : files) absolute.push_back(fs::absolute(f).string());
    InstallMessage message = installMessage(installModFiles(absolute, appDataDir()));
    if (message.title.empty()) {
        std::cout << "(copied, but it is not a mod)\n";
        return 1;
    }
    std::cout << message.title << "\n" << message.line << "\n";
    // A message whose effect is "hurt" exits with 1, like a file that is not a mod; any other
    // message exits with 0.
    return message.effect == "hurt" ? 1 : 0;
}

// Dispatches by sub-command and exact argument count. Install needs at least one file; anything
// else prints the usage and exits with 2.
int runMod(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "lint") return lint(args[1]);
    if (args.size() == 3 && args[0] == "pack") return pack(args[1], args[2]);
    if (args.size() >= 2 && args[0] == "install")
        return install(std::vector<std::string>(args.begin() + 1, args.end()));
    std::cerr << kUsage;
    return 2;
}

ToolRegistrar reg{{"mod", "mod lint PATH | mod pack FOLDER OUT.zelkmod | mod install FILE...   "
                          "check, pack or install a mod",
                   &runMod}};

}  // namespace
