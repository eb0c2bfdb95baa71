/*
 * Installs a batch of dropped files into the mods folder, rescans, switches the newly installed
 * mods on and saves the enabled list. installModFiles chains installFiles into switchOnInstalled,
 * and installMessage turns the resulting report into a title, a line and a sound name. It also
 * loads a mod's player picture, checking the PNG header's size against fixed limits before
 * decoding.
 */
#include "mods/mod_setup.h"

#include <cstdint>

#include "mods/mod_list.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Reads four bytes, most significant first: bytes 00 00 01 00 give 256. The caller must ensure
// that `at + 4` does not exceed the size.
std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The width and height in a PNG's header; false when it is not a PNG.
bool pngSize(const std::string& bytes, std::uint32_t& width, std::uint32_t& height) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // Needs at least 24 bytes: the 8-byte signature, a 4-byte chunk length, "IHDR" at offset 12,
    // then the width at 16 and the height at 20.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return false;
    width = bigEndian32(bytes, 16);
    height = bigEndian32(bytes, 20);
    return true;
}

}  // namespace

InstalledFiles installFiles(const std::vector<std::string>& files, const fs::path& modsDir,
                            const PackUnpacking& how) {
    InstalledFiles done;
    for (const std::string& file : files) {
        // The stop is checked before each file, so a file already being installed is finished.
        if (how.stop.stop_requested()) break;
        FileInstall result = installFile(file, modsDir, how);
        // A file counts as a failure whenever nothing was installed. A refusal is counted
        // separately, as one of those failures.
        if (!result.installed.empty()) done.paths.push_back(result.installed);
        else ++done.failures;
        if (!result.refusal.empty()) ++done.refused;
    }
    return done;
}

// Installed paths are matched to scanned mods by file name, so only installed entries that scan as
// mods get switched on. Names follow the list order.
InstallReport switchOnInstalled(const InstalledFiles& installed, const std::string& appData) {
    InstallReport report;
    report.failures = installed.failures;
    report.refused = installed.refused;
    report.mods = scanMods(appData);
    for (ModRecord& mod : report.mods)
        for (const fs::path& path : installed.paths)
            if (path.filename() == mod.path.filename()) {
                mod.enabled = true;
                report.names.push_back(mod.name);
            }
    // The save's result is not part of the report.
    saveEnabledMods(report.mods, appData);
    return report;
}

InstallReport installModFiles(const std::vector<std::string>& files, const std::string& appData) {
    return switchOnInstalled(installFiles(files, modsFolder(appData)), appData);
}

InstallMessage installMessage(const InstallReport& report) {
    // Any switched-on mod wins. Otherwise a refused pack is reported ahead of plain failures. With
    // neither, the title is empty.
    if (!report.names.empty()) {
        std::string names;
        for (const std::string& name : report.names) names += (names.empty() ? "" : ", ") + name;
        return {"Mod installed and turned on!", names, "stone"};
    }
    if (report.refused > 0) return {"That isn't a mod file", "It could not be unpacked safely.", "hurt"};
    if (report.failures > 0) return {"That isn't a mod file", "Mods are .txt, .zelkmod or .zip files", "hurt"};
    return {};
}

bool loadModPictureImage(const fs::path& path, sf::Image& image) {
    std::string bytes;
    // Reading up to one byte past the limit is what reveals an oversized file: exactly
    // kModPictureMaxBytes + 1 bytes read means too big.
    if (!readFileLimited(path.string(), bytes, kModPictureMaxBytes + 1) || bytes.size() > kModPictureMaxBytes)
        return false;
    std::uint32_t width = 0, height = 0;
    // The header's dimensions are checked before loadFromMemory, so an image over 1024 on a side
    // is never decoded.
    if (!pngSize(bytes, width, height) || width == 0 || height == 0 || width > kModPictureMaxSide ||
        height > kModPictureMaxSide)
        return false;
    return image.loadFromMemory(bytes.data(), bytes.size());
}
