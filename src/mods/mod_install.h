#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// Installing a dropped or announced file into the mods folder: a ".txt" is
// copied, a ".zelkmod" or ".zip" pack is unpacked into a folder of its own.

// A pack is unpacked into a folder of this prefix inside the mods folder
// and renamed into place only when it is good; scans skip such folders.
constexpr const char* kUnpackFolderPrefix = ".unpacking-";

// What an unpack may cost before the pack is refused. Bytes are the bytes
// really written, not what the archive claims.
struct PackLimits {
    std::uint64_t maxBytes = 256ull << 20;
    std::size_t maxEntries = 10000;
    std::size_t maxPathLength = 1024;  // bytes of one entry's path
    double maxSeconds = 20.0;
};

// The folder a pack installs into, from its file stem: a last " (...)" (the
// copy number a browser adds to a second download) and a doubled ".zelkmod"
// are dropped ("Cool Mod (2)" -> "Cool Mod", "cool.zelkmod" -> "cool").
std::string packFolderName(const std::string& stem);

// Unpacks an archive into `target` (which must exist and be empty). Refuses
// absolute paths, "..", links, devices and FIFOs, and stops at a limit. On
// false, `why` says what went wrong; the caller removes the folder.
bool unpackPack(const std::filesystem::path& pack, const std::filesystem::path& target,
                const PackLimits& limits, std::string& why);

// Installs one file. The result is what was installed in the mods folder
// (the copied text file or the pack's folder), or empty when nothing was:
// an unknown extension, a failed copy, or a pack that is refused, fails, or
// holds no mod (such a pack leaves nothing behind, and a mod installed
// before under the same name stays as it was).
std::filesystem::path installModFile(const std::filesystem::path& file,
                                     const std::filesystem::path& modsDir,
                                     const PackLimits& limits = {});

// Removes unpack folders a killed run left behind (at start-up).
void removeLeftoverUnpacks(const std::filesystem::path& modsDir);

// Writes the files of a mod folder as a zip pack the game installs. False
// with a reason when the folder cannot be read or the pack not written.
bool writeModPack(const std::filesystem::path& folder, const std::filesystem::path& out,
                  std::string& why);
