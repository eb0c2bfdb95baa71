#pragma once
#include <filesystem>
#include <stop_token>
#include <string>

#include "unpack/pack_limits.h"

// Installing a dropped or announced file into the mods folder: a ".txt" is
// copied, a ".zelkmod" or ".zip" pack is unpacked into a folder of its own.

// A pack is unpacked into a folder of this prefix inside the mods folder
// and renamed into place only when it is good; scans skip such folders.
constexpr const char* kUnpackFolderPrefix = ".unpacking-";

// The program that unpacks packs, shipped beside the game.
constexpr const char* kUnpackWorkerFile = "zelkland-unpack";

// How packs are unpacked: each by the unpacking worker, in a process of its
// own, within the limits.
struct PackUnpacking {
    PackLimits limits;
    std::filesystem::path worker;  // empty: the one that ships with the game
    std::stop_token stop;          // a stop requested kills the worker (the game is closing)
};

// The folder a pack installs into, from its file stem: control characters
// go, then a last " (...)" (the copy number a browser adds to a second
// download) and a doubled ".zelkmod" ("Cool Mod (2)" -> "Cool Mod",
// "cool.zelkmod" -> "cool").
std::string packFolderName(const std::string& stem);

// Unpacks a pack into `target` (which must exist and be empty) in the
// worker. The worker refuses absolute paths, "..", links, devices, FIFOs,
// sparse files and every other kind of entry that is not a plain file or
// folder, and stops at a limit; the kernel holds it to its memory, file
// size, processor time and open files, and it is killed at the time limit.
// On false (refused, failed, died or killed), `why` says what went wrong;
// the caller removes the folder.
bool unpackPack(const std::filesystem::path& pack, const std::filesystem::path& target, const PackUnpacking& how,
                std::string& why);

// What installing one file did.
struct FileInstall {
    std::filesystem::path installed;  // the copied text file or the pack's folder; empty when nothing was
    std::string refusal;              // why a pack could not be unpacked safely; empty otherwise
};

// Installs one file: nothing for an unknown extension, a failed copy, or a
// pack that is refused, fails, or holds no mod (such a pack leaves nothing
// behind, and a mod installed before under the same name stays as it was).
FileInstall installFile(const std::filesystem::path& file, const std::filesystem::path& modsDir,
                        const PackUnpacking& how = {});
// The same, giving only what was installed.
std::filesystem::path installModFile(const std::filesystem::path& file, const std::filesystem::path& modsDir,
                                     const PackUnpacking& how = {});

// Removes unpack folders a killed run left behind (at start-up).
void removeLeftoverUnpacks(const std::filesystem::path& modsDir);

// Writes the files of a mod folder as a zip pack the game installs. False
// with a reason when the folder cannot be read or the pack not written.
bool writeModPack(const std::filesystem::path& folder, const std::filesystem::path& out,
                  std::string& why);
