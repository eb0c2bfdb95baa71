// Mod packs come from strangers: a pack that tries to write outside the mods
// folder, unpacks to far more than it weighs, holds links, devices or a
// flood of entries, or is simply broken must be refused without leaving
// anything behind, and must not harm an installed mod of the same name.
// Every hostile pack is built here with libarchive's writer.
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "mods/mod_install.h"
#include "mods/mod_list.h"
#include "mods/mod_record.h"
#include "tar_bytes.h"

namespace fs = std::filesystem;

namespace {

// ---- Writing archives -------------------------------------------------------

enum class Kind { File, Folder, Symlink, Hardlink, Fifo, CharDevice, BlockDevice };

struct Entry {
    std::string path;
    Kind kind = Kind::File;
    std::string data;         // a file's bytes, or a link's target
    std::uint64_t zeros = 0;  // when set, the file is this many zero bytes, streamed
    std::uint64_t holes = 0;  // when set (tar only), a sparse file of this size ending in `data`
};

enum class Format { Zip, ZipStored, TarGz, TarXz, SevenZip };

Entry file(std::string path, std::string data) { return {std::move(path), Kind::File, std::move(data)}; }
Entry zeros(std::string path, std::uint64_t count) { return {std::move(path), Kind::File, "", count}; }
Entry sparse(std::string path, std::uint64_t size, std::string tail) {
    return {std::move(path), Kind::File, std::move(tail), 0, size};
}
Entry link(std::string path, Kind kind, std::string target) { return {std::move(path), kind, std::move(target)}; }
Entry special(std::string path, Kind kind) { return {std::move(path), kind, ""}; }

struct WriterFree {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryFree {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

// Writes `entries` as a zip (deflate) or a gzip'd pax tar. Zeros are streamed
// through a small buffer, so a gigabyte claim costs a megabyte or so of pack.
// Returns what went wrong, empty when the archive was written.
std::string writeArchive(const fs::path& out, Format format, const std::vector<Entry>& entries) {
    std::unique_ptr<archive, WriterFree> a(archive_write_new());
    if (format == Format::Zip) {
        archive_write_set_format_zip(a.get());
        archive_write_set_options(a.get(), "zip:compression=deflate,zip:compression-level=1");
    } else if (format == Format::ZipStored) {
        archive_write_set_format_zip(a.get());
        archive_write_set_options(a.get(), "zip:compression=store");
    } else if (format == Format::SevenZip) {
        archive_write_set_format_7zip(a.get());
    } else {
        archive_write_set_format_pax_restricted(a.get());
        if (format == Format::TarXz) {
            archive_write_add_filter_xz(a.get());
            archive_write_set_options(a.get(), "xz:compression-level=1");
        } else {
            archive_write_add_filter_gzip(a.get());
            archive_write_set_options(a.get(), "gzip:compression-level=1");
        }
    }
    if (archive_write_open_filename(a.get(), out.c_str()) != ARCHIVE_OK) return archive_error_string(a.get());
    static const std::vector<char> zeroBlock(1 << 16, 0);
    for (const Entry& e : entries) {
        std::unique_ptr<archive_entry, EntryFree> entry(archive_entry_new());
        archive_entry_set_pathname(entry.get(), e.path.c_str());
        archive_entry_set_perm(entry.get(), 0644);
        switch (e.kind) {
            case Kind::File:
                archive_entry_set_filetype(entry.get(), AE_IFREG);
                // A zip of streamed zeros leaves the size to the trailing
                // records, as a streaming packer does; tar needs it up front.
                if (e.zeros == 0 || (format != Format::Zip && format != Format::ZipStored))
                    archive_entry_set_size(entry.get(), la_int64_t(e.zeros ? e.zeros : e.data.size()));
                if (e.holes) {
                    archive_entry_set_size(entry.get(), la_int64_t(e.holes));
                    archive_entry_sparse_add_entry(entry.get(), la_int64_t(e.holes - e.data.size()),
                                                   la_int64_t(e.data.size()));
                }
                break;
            case Kind::Folder:
                archive_entry_set_filetype(entry.get(), AE_IFDIR);
                archive_entry_set_perm(entry.get(), 0755);
                break;
            case Kind::Symlink:
                archive_entry_set_filetype(entry.get(), AE_IFLNK);
                archive_entry_set_symlink(entry.get(), e.data.c_str());
                break;
            case Kind::Hardlink:
                archive_entry_set_filetype(entry.get(), AE_IFREG);
                archive_entry_set_hardlink(entry.get(), e.data.c_str());
                archive_entry_set_size(entry.get(), 0);
                break;
            case Kind::Fifo:
                archive_entry_set_filetype(entry.get(), AE_IFIFO);
                break;
            case Kind::CharDevice:
                archive_entry_set_filetype(entry.get(), AE_IFCHR);
                archive_entry_set_rdev(entry.get(), makedev(1, 3));
                break;
            case Kind::BlockDevice:
                archive_entry_set_filetype(entry.get(), AE_IFBLK);
                archive_entry_set_rdev(entry.get(), makedev(7, 0));
                break;
        }
        if (archive_write_header(a.get(), entry.get()) < ARCHIVE_WARN)
            return e.path + ": " + archive_error_string(a.get());
        if (e.kind != Kind::File) continue;
        if (!e.data.empty() && archive_write_data(a.get(), e.data.data(), e.data.size()) < 0)
            return e.path + ": " + archive_error_string(a.get());
        for (std::uint64_t left = e.zeros; left > 0;) {
            std::size_t n = std::size_t(std::min<std::uint64_t>(left, zeroBlock.size()));
            if (archive_write_data(a.get(), zeroBlock.data(), n) < 0)
                return e.path + ": " + archive_error_string(a.get());
            left -= n;
        }
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK) return archive_error_string(a.get());
    return {};
}

struct ReaderFree {
    void operator()(archive* a) const { archive_read_free(a); }
};

// The entry names of an archive as libarchive reads them back.
std::vector<std::string> entryNames(const fs::path& pack) {
    std::unique_ptr<archive, ReaderFree> a(archive_read_new());
    archive_read_support_format_all(a.get());
    archive_read_support_filter_all(a.get());
    std::vector<std::string> names;
    if (archive_read_open_filename(a.get(), pack.c_str(), 1 << 16) != ARCHIVE_OK) return names;
    archive_entry* e = nullptr;
    while (archive_read_next_header(a.get(), &e) == ARCHIVE_OK) names.push_back(archive_entry_pathname(e));
    return names;
}

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Bytes that deflate cannot shrink, so cutting a pack lands in its data.
std::string noise(std::size_t size, std::uint32_t seed) {
    std::string s(size, '\0');
    for (char& c : s) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    return s;
}

// Makes the central directory of a one-entry zip claim `size` bytes for the
// entry, whatever the deflated data really holds.
void claimSizeInZip(const fs::path& zip, std::uint32_t size) {
    std::string bytes = readBytes(zip);
    std::size_t at = bytes.rfind(std::string("PK\1\2", 4));
    ASSERT_NE(at, std::string::npos);
    for (int i = 0; i < 4; ++i) bytes[at + 24 + i] = char(size >> (8 * i));
    writeBytes(zip, bytes);
}

// ---- Looking at what is on the disk ------------------------------------------

// Every file, folder, link and node under `root` (links are not followed):
// its kind and, for a file, its size and a hash of its bytes.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> seen;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().lexically_relative(root).generic_string();
        fs::file_status st = it->symlink_status(ec);
        std::string what;
        if (fs::is_symlink(st)) {
            what = "link -> " + fs::read_symlink(it->path(), ec).string();
        } else if (fs::is_directory(st)) {
            what = "folder";
        } else if (fs::is_regular_file(st)) {
            std::ifstream in(it->path(), std::ios::binary);
            std::uint64_t hash = 1469598103934665603ull, size = 0;
            char buf[1 << 14];
            while (in.read(buf, sizeof buf) || in.gcount() > 0) {
                for (std::streamsize i = 0; i < in.gcount(); ++i) hash = (hash ^ std::uint8_t(buf[i])) * 1099511628211ull;
                size += std::uint64_t(in.gcount());
            }
            what = "file " + std::to_string(size) + " " + std::to_string(hash);
        } else {
            what = "special node";
        }
        seen[name] = what;
    }
    return seen;
}

std::uint64_t bytesUnder(const fs::path& root) {
    std::uint64_t total = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) total += it->file_size(ec);
    return total;
}

std::size_t entriesUnder(const fs::path& root) {
    std::size_t count = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) ++count;
    return count;
}

// ---- The fixture ---------------------------------------------------------------

// A fresh folder under the system temp folder:
//   <root>/app/mods/       the mods folder the packs install into
//   <root>/sentinel/       files outside the mods folder that must not change
//   <root>/downloads/      where the packs are written, as a browser would
class ModPackFixture : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zelk-packs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        appData = root / "app";
        mods = appData / "mods";
        sentinel = root / "sentinel";
        downloads = root / "downloads";
        fs::create_directories(mods);
        fs::create_directories(downloads);
        writeBytes(sentinel / "secret.txt", "name: Secret\nkeep me as I am\n");
        writeBytes(appData / "settings.txt", "0 0 0 70 70");
        escapeName = "escaped-" + root.filename().string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
        for (const fs::path& p : escapeSpots()) fs::remove(p, ec);
    }

    // Everything but the downloads folder.
    std::map<std::string, std::string> world() const {
        auto all = snapshot(root);
        for (auto it = all.begin(); it != all.end();)
            it = it->first.rfind("downloads", 0) == 0 ? all.erase(it) : std::next(it);
        return all;
    }

    // Where a file that climbs out of the mods folder would land, up to the
    // system temp folder itself.
    std::vector<fs::path> escapeSpots() const {
        return {mods / escapeName, appData / escapeName, root / escapeName, root.parent_path() / escapeName,
                sentinel / escapeName};
    }

    // Installs an old good mod in the folder `name`, as a previous pack did.
    void installOldMod(const std::string& name) {
        writeBytes(mods / name / "mod.txt", "name: Old Faithful\nspeed: 1.5\n");
        writeBytes(mods / name / "keep.txt", "from the earlier pack");
    }

    fs::path root, appData, mods, sentinel, downloads;
    std::string escapeName;
};

// The packs that are costly to build are built once for the suite.
class ModPackHostile : public ModPackFixture {
protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "zelk-bombs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        shared = pattern;
        // One entry of a gigabyte of zeros: a pack of a few megabytes.
        ASSERT_EQ(writeArchive(shared / "gigabyte.zip", Format::Zip, {file("mod.txt", "name: Bomb\n"),
                                                                      zeros("zeros.bin", 1ull << 30)}),
                  "");
        std::vector<Entry> flood{file("mod.txt", "name: Flood\n")};
        for (int i = 0; i < 100000; ++i) flood.push_back(file("e/" + std::to_string(i), ""));
        ASSERT_EQ(writeArchive(shared / "flood.zip", Format::Zip, flood), "");
        // 16 MiB of zeros whose central directory claims ten bytes.
        ASSERT_EQ(writeArchive(shared / "liar.zip", Format::Zip, {zeros("mod.txt", 16u << 20)}), "");
        claimSizeInZip(shared / "liar.zip", 10);
        writeHeaderBombs();
    }
    // Gzip'd tars that the pack library, reading in the game, spent minutes
    // or gigabytes on inside its header reader: a GNU dumpdir claiming
    // 60 GiB over 256 MiB of real zeros, and an old GNU sparse file whose map
    // runs on for half a gigabyte (some 22 million pieces).
    static void writeHeaderBombs() {
        namespace tb = tar_bytes;
        const std::string mod = tb::file("mod.txt", "name: Bomb\n");
        std::string dumpdir = tb::gzipMember(mod + tb::header({"d/", 60ull << 30, 'D', true, true}));
        const std::string zeros64 = tb::gzipMember("", 64u << 20);
        for (int i = 0; i < 4; ++i) dumpdir += zeros64;
        writeBytes(shared / "dumpdir.tgz", dumpdir);

        std::string mapBlock(512, '\0');  // 21 pieces of one byte, and "more follow"
        for (int i = 0; i < 21; ++i) mapBlock.replace(24 * i, 24, std::string("00000000001\0" "00000000001\0", 24));
        mapBlock[504] = 1;
        std::string blocks;
        for (int i = 0; i < 2048; ++i) blocks += mapBlock;
        std::string sparse = tb::gzipMember(mod + tb::header({"s.bin", 512, 'S', true, false,
                                                              {{386, mapBlock.substr(0, 24)}, {482, "\1"}}}));
        std::string runOn;
        for (int i = 0; i < 64; ++i) runOn += blocks;  // 64 MiB of map in one member
        const std::string member = tb::gzipMember(runOn);
        for (int i = 0; i < 8; ++i) sparse += member;
        writeBytes(shared / "sparse.tgz", sparse);
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(shared, ec);
    }
    static fs::path shared;
};
fs::path ModPackHostile::shared;

struct HostileCase {
    std::string what;
    std::string packName;  // in the downloads folder
    Format format = Format::Zip;
    std::vector<Entry> entries;
    fs::path prebuilt;  // a pack already on the disk, copied in place of entries
    std::string rawBytes;  // or these bytes, when set
    PackLimits limits{};
};

// A pack is good apart from its one bad entry: the mod file comes first, so a
// refusal cannot come from a missing mod.
std::vector<Entry> withMod(std::vector<Entry> bad) {
    bad.insert(bad.begin(), file("mod.txt", "name: Sneaky\ngravity: 0.5\n"));
    return bad;
}

PackLimits limitsWith(std::uint64_t maxBytes, std::size_t maxEntries = 10000, std::size_t maxPath = 1024) {
    PackLimits l;
    l.maxBytes = maxBytes;
    l.maxEntries = maxEntries;
    l.maxPathLength = maxPath;
    return l;
}

}  // namespace

TEST_F(ModPackHostile, RefusedPacksLeaveNothingBehindAndKeepTheInstalledMod) {
    const std::string secret = (sentinel / "secret.txt").string();
    const std::string up4 = "../../../../" + escapeName;
    std::string good;
    ASSERT_EQ(writeArchive(downloads / "good.zip", Format::Zip,
                           {file("mod.txt", "name: Whole\n"), file("music.ogg", noise(200000, 1)),
                            file("player.png", noise(200000, 2))}),
              "");
    ASSERT_EQ(writeArchive(downloads / "good.tgz", Format::TarGz,
                           {file("mod.txt", "name: Whole\n"), file("music.ogg", noise(200000, 3))}),
              "");
    auto half = [](const fs::path& p) {
        std::string b = readBytes(p);
        return b.substr(0, b.size() / 2);
    };
    const std::string longPath = [] {
        std::string p;
        for (int i = 0; i < 11; ++i) p += std::string(99, char('a' + i)) + "/";
        return p + "mod.txt";  // 1,107 bytes of path, every part a legal name
    }();

    std::vector<HostileCase> cases = {
        {"climbs two folders", "slip.zelkmod", Format::Zip, withMod({file("../../" + escapeName, "x")})},
        {"climbs one folder", "slip.zelkmod", Format::Zip, withMod({file("../" + escapeName, "x")})},
        {"climbs three folders", "slip.zip", Format::Zip, withMod({file("../../../" + escapeName, "x")})},
        {"climbs to the temp folder", "slip.zip", Format::TarGz, withMod({file(up4, "x")})},
        {"climbs after a folder", "slip.zelkmod", Format::Zip, withMod({file("a/../../" + escapeName, "x")})},
        {"climbs after a folder, tar", "slip.zelkmod", Format::TarGz,
         withMod({file("a/../../../" + escapeName, "x")})},
        {"absolute path into the temp folder", "abs.zelkmod", Format::Zip,
         withMod({file((root.parent_path() / escapeName).string(), "x")})},
        {"absolute path beside the mods folder", "abs.zelkmod", Format::TarGz,
         withMod({file((sentinel / escapeName).string(), "x")})},
        {"writes through a link to outside", "link.zelkmod", Format::Zip,
         withMod({link("link", Kind::Symlink, sentinel.string()), file("link/" + escapeName, "x")})},
        {"writes through a relative link", "link.zelkmod", Format::TarGz,
         withMod({link("link", Kind::Symlink, "../../../sentinel"), file("link/" + escapeName, "x")})},
        {"mod file is a link to a file outside", "link.zip", Format::TarGz,
         {link("mod.txt", Kind::Symlink, secret)}},
        {"hard link to a file outside, then overwritten", "hard.zelkmod", Format::TarGz,
         withMod({link("hl", Kind::Hardlink, secret), file("hl", "overwritten")})},
        {"relative hard link climbing out", "hard.zelkmod", Format::TarGz,
         withMod({link("hl", Kind::Hardlink, "../../../sentinel/secret.txt"), file("hl", "overwritten")})},
        {"a FIFO", "fifo.zelkmod", Format::TarGz, withMod({special("music.ogg", Kind::Fifo)})},
        {"a character device", "dev.zelkmod", Format::TarGz, withMod({special("player.png", Kind::CharDevice)})},
        {"a block device", "dev.zelkmod", Format::TarGz, withMod({special("disk", Kind::BlockDevice)})},
        {"a gigabyte of zeros", "bomb.zelkmod", Format::Zip, {}, shared / "gigabyte.zip"},
        {"zeros past a small byte cap, tar", "bomb.zip", Format::TarGz,
         withMod({zeros("zeros.bin", 64u << 20)}), {}, {}, limitsWith(4u << 20)},
        {"a gigabyte of holes ending in a few bytes", "holes.zelkmod", Format::TarGz,
         withMod({sparse("music.ogg", 1ull << 30, "tail")})},
        {"a time cap already spent", "slow.zelkmod", Format::TarGz, withMod({zeros("zeros.bin", 8u << 20)}), {},
         {}, [] {
             PackLimits l;
             l.maxSeconds = -1.0;
             return l;
         }()},
        {"many files that together pass the byte cap", "bomb.zip", Format::Zip,
         withMod({zeros("a.bin", 1u << 20), zeros("b.bin", 1u << 20), zeros("c.bin", 1u << 20)}), {}, {},
         limitsWith(2u << 20)},
        {"ten bytes claimed, sixteen megabytes inflated", "liar.zelkmod", Format::Zip, {},
         shared / "liar.zip", {}, limitsWith(1u << 20)},
        {"a hundred thousand entries", "flood.zelkmod", Format::Zip, {}, shared / "flood.zip"},
        {"a GNU dumpdir claiming 60 GiB", "dumpdir.zelkmod", Format::Zip, {}, shared / "dumpdir.tgz"},
        {"an old GNU sparse map of millions of pieces", "sparse.zip", Format::Zip, {}, shared / "sparse.tgz"},
        {"entries past a small entry cap", "flood.zelkmod", Format::TarGz,
         withMod({file("1", ""), file("2", ""), file("3", "")}), {}, {}, limitsWith(256u << 20, 3)},
        {"a path past the length cap", "long.zelkmod", Format::Zip, withMod({file(longPath, "name: Deep\n")})},
        {"a path past a small length cap", "long.zelkmod", Format::TarGz,
         withMod({file(std::string(40, 'd') + "/" + std::string(40, 'e'), "x")}), {}, {},
         limitsWith(256u << 20, 10000, 64)},
        {"a zip cut in half", "cut.zelkmod", Format::Zip, {}, {}, half(downloads / "good.zip")},
        {"a tar cut in half", "cut.zip", Format::Zip, {}, {}, half(downloads / "good.tgz")},
        {"random bytes", "x.zelkmod", Format::Zip, {}, {}, noise(4096, 7)},
        {"a mod text named as a pack", "x.zelkmod", Format::Zip, {}, {}, "name: Plain\nspeed: 2\n"},
        {"an empty file", "x.zelkmod", Format::Zip, {}, {}, std::string()},
        {"a pack without a mod", "nomod.zelkmod", Format::Zip, {file("player.png", noise(1000, 4))}},
        {"a mod.txt that is no mod", "nomod.zelkmod", Format::Zip, {file("mod.txt", "just some words\n")}},
    };
    {
        // A stored mod text with one byte changed after packing: its CRC fails.
        const fs::path p = downloads / "crc.zip";
        ASSERT_EQ(writeArchive(p, Format::ZipStored, {file("mod.txt", "name: Damaged\n# MARKER\n")}), "");
        std::string bytes = readBytes(p);
        const std::size_t at = bytes.find("MARKER");
        ASSERT_NE(at, std::string::npos);
        bytes[at] = 'W';
        writeBytes(p, bytes);
        cases.push_back({"a damaged byte the CRC catches", "crc.zelkmod", Format::Zip, {}, p});
    }

    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path pack = downloads / c.packName;
        std::error_code ec;
        fs::remove(pack, ec);
        if (!c.prebuilt.empty()) {
            fs::copy_file(c.prebuilt, pack, ec);
            ASSERT_FALSE(ec) << ec.message();
        } else if (!c.entries.empty()) {
            ASSERT_EQ(writeArchive(pack, c.format, c.entries), "");
            // libarchive's writer keeps hostile names as given, or the case proves nothing.
            std::vector<std::string> names;
            for (const Entry& e : c.entries) names.push_back(e.path);
            ASSERT_EQ(entryNames(pack), names);
        } else {
            writeBytes(pack, c.rawBytes);
        }
        const std::string folder = packFolderName(pack.stem().string());

        // Into an empty mods folder, then over an installed mod of the same name.
        for (bool existing : {false, true}) {
            SCOPED_TRACE(existing ? "over an installed mod" : "into an empty mods folder");
            fs::remove_all(mods, ec);
            fs::create_directories(mods);
            if (existing) installOldMod(folder);
            const auto before = world();

            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(installModFile(pack, mods, {c.limits}), fs::path());
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (seconds > 0.5) std::printf("  %-48s refused in %.2f s\n", c.what.c_str(), seconds);

            EXPECT_EQ(world(), before);
            for (const fs::path& spot : escapeSpots()) EXPECT_FALSE(fs::exists(fs::symlink_status(spot))) << spot;
            EXPECT_EQ(readBytes(sentinel / "secret.txt"), "name: Secret\nkeep me as I am\n");
            if (existing) {
                ModRecord old;
                EXPECT_TRUE(readModEntry(mods / folder, old));
                EXPECT_EQ(old.name, "Old Faithful");
            }
        }
    }
}

// The caps hold while unpacking, not just in the verdict: what lands in the
// target before the refusal stays within them.
TEST_F(ModPackHostile, UnpackingStopsAtTheCaps) {
    struct Case {
        const char* what;
        fs::path pack;
        PackLimits limits;
    };
    const Case cases[] = {
        {"a gigabyte of zeros, default cap", shared / "gigabyte.zip", PackLimits{}},
        {"a gigabyte of zeros, small cap", shared / "gigabyte.zip", limitsWith(3u << 20)},
        {"ten bytes claimed, sixteen megabytes inflated", shared / "liar.zip", limitsWith(1u << 20)},
        {"a hundred thousand entries", shared / "flood.zip", PackLimits{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path target = mods / "target";
        std::error_code ec;
        fs::remove_all(target, ec);
        fs::create_directories(target);
        std::string why;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(unpackPack(c.pack, target, {c.limits}, why));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_FALSE(why.empty());
        EXPECT_LE(bytesUnder(target), c.limits.maxBytes);
        // The entries written, plus the folder "e" they sit in.
        EXPECT_LE(entriesUnder(target), c.limits.maxEntries + 1);
        std::printf("  %-48s %.2f s, %.1f MiB left, refused: %s\n", c.what, seconds,
                    double(bytesUnder(target)) / (1 << 20), why.c_str());
    }
}

// The header bombs are refused from their headers, before any of the data
// their entries claim is read (were they caught by the time cap the reason
// would say so), and the game's own memory never sees them.
TEST_F(ModPackHostile, HeaderBombsAreRefusedFromTheHeaderWithTheGamesMemoryUntouched) {
    const std::pair<fs::path, const char*> cases[] = {{shared / "dumpdir.tgz", "a GNU dumpdir"},
                                                      {shared / "sparse.tgz", "an old GNU sparse file"}};
    auto peakKiB = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peakKiB();
    for (const auto& [pack, reason] : cases) {
        SCOPED_TRACE(pack.filename().string());
        const fs::path target = mods / "target";
        std::error_code ec;
        fs::remove_all(target, ec);
        fs::create_directories(target);
        std::string why;
        EXPECT_FALSE(unpackPack(pack, target, {}, why));
        EXPECT_NE(why.find(reason), std::string::npos) << why;
        EXPECT_LE(bytesUnder(target), 100u);  // the mod text before it, at most
    }
    EXPECT_LT(peakKiB() - before, 32 * 1024);
}

// Pack names that would turn into the mods folder itself or its parent.
TEST_F(ModPackHostile, PackNamesThatAreNoFolderNamesStayInside) {
    for (const char* name : {"..zelkmod", "...zelkmod", " (2).zelkmod", ".. (2).zelkmod", "..zip", ". (1).zip",
                             "...zelkmod.zip"}) {
        SCOPED_TRACE(name);
        std::error_code ec;
        fs::remove_all(mods, ec);
        installOldMod("Keep");
        const fs::path pack = downloads / name;
        ASSERT_EQ(writeArchive(pack, Format::Zip, {file("mod.txt", "name: Odd\n")}), "");
        const auto before = world();
        const fs::path got = installModFile(pack, mods);
        auto after = world();
        if (!got.empty()) {
            EXPECT_EQ(got.parent_path(), mods);
            const std::string leaf = got.filename().string();
            EXPECT_TRUE(leaf != "" && leaf != "." && leaf != ".." && leaf != "Keep") << leaf;
            const std::string prefix = got.lexically_relative(root).generic_string();
            for (auto it = after.begin(); it != after.end();)
                it = it->first.rfind(prefix, 0) == 0 ? after.erase(it) : std::next(it);
        }
        EXPECT_EQ(after, before);
    }
}

// ---- Packs that install ------------------------------------------------------

class ModPackInstall : public ModPackFixture {};

TEST_F(ModPackInstall, GoodPacksInstallIntoTheirFolder) {
    struct Case {
        const char* packName;
        Format format;
        std::vector<Entry> entries;
        const char* folder;
        const char* modName;
    };
    const Case cases[] = {
        {"Top.zelkmod", Format::Zip, {file("mod.txt", "name: Top\n"), file("player.png", noise(500, 5))}, "Top",
         "Top"},
        {"Wrapped.zip", Format::Zip,
         {special("Wrapped Mod/", Kind::Folder), file("Wrapped Mod/mod.txt", "name: Wrapped\n"),
          file("Wrapped Mod/course.txt", "0\n")},
         "Wrapped", "Wrapped"},
        {"cool.zelkmod.zip", Format::Zip, {file("settings.txt", "name: Cool\njump: 2\n")}, "cool", "Cool"},
        // Every format the pack library reads, whatever the pack's extension.
        {"Tarred (1).zelkmod", Format::TarGz, {file("./mod.txt", "name: Tarred\n")}, "Tarred", "Tarred"},
        {"Seven.zelkmod", Format::SevenZip, {file("mod.txt", "name: Seven\n"), file("music.ogg", noise(3000, 8))},
         "Seven", "Seven"},
        {"Xz.zip", Format::TarXz,
         {special("Xz Mod/", Kind::Folder), file("Xz Mod/mod.txt", "name: Xz\n"), file("Xz Mod/player.png", "png")},
         "Xz", "Xz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packName);
        std::error_code ec;
        fs::remove_all(mods, ec);
        fs::create_directories(mods);
        const fs::path pack = downloads / c.packName;
        ASSERT_EQ(writeArchive(pack, c.format, c.entries), "");
        const auto sentinelBefore = snapshot(sentinel);

        EXPECT_EQ(installModFile(pack, mods), mods / c.folder);
        ModRecord mod;
        EXPECT_TRUE(readModEntry(mods / c.folder, mod));
        EXPECT_EQ(mod.name, c.modName);
        EXPECT_EQ(entriesUnder(mods), c.entries.size() + 1);  // no unpacking folder left
        EXPECT_EQ(snapshot(sentinel), sentinelBefore);
    }
}

// Packs made on systems that write names in capitals keep their extras.
TEST_F(ModPackInstall, TheModFolderFileNamesAreMatchedWhateverTheirCase) {
    const fs::path pack = downloads / "Loud.zelkmod";
    ASSERT_EQ(writeArchive(pack, Format::Zip,
                           {file("Loud/MOD.TXT", "name: Loud\n"), file("Loud/Player.PNG", noise(100, 9)),
                            file("Loud/Course.TXT", "0\n"), file("Loud/Music.OGG", noise(100, 10)),
                            file("Loud/Script.ZELK", "on jump:\n  say \"hi\"\n")}),
              "");
    ASSERT_EQ(installModFile(pack, mods), mods / "Loud");
    ModRecord mod;
    ASSERT_TRUE(readModEntry(mods / "Loud", mod));
    EXPECT_EQ(mod.name, "Loud");
    EXPECT_EQ(mod.picturePath.filename(), "Player.PNG");
    EXPECT_EQ(mod.coursePath.filename(), "Course.TXT");
    EXPECT_EQ(mod.musicPath.filename(), "Music.OGG");
    ASSERT_TRUE(mod.script);
    EXPECT_EQ(mod.scriptError, "");

    // A course in capitals is no more a mod file than "course.txt" is.
    writeBytes(mods / "OnlyCourse" / "COURSE.TXT", "name: Not a mod file\n");
    EXPECT_FALSE(readModEntry(mods / "OnlyCourse", mod));
}

// The sizes a zip's directory claims are never used: a gigabyte claimed for
// a thousand real bytes writes the thousand bytes and nothing more.
TEST_F(ModPackInstall, ASizeTheDirectoryLiesAboutCostsOnlyTheRealBytes) {
    const std::string text = "name: Claim\n" + std::string(1000, '#');
    const fs::path p = downloads / "claim.zelkmod";
    ASSERT_EQ(writeArchive(p, Format::Zip, {file("mod.txt", text)}), "");
    claimSizeInZip(p, 1u << 30);
    ASSERT_EQ(installModFile(p, mods), mods / "claim");
    EXPECT_EQ(readBytes(mods / "claim" / "mod.txt"), text);
    EXPECT_EQ(fs::file_size(mods / "claim" / "mod.txt"), text.size());
}

TEST_F(ModPackInstall, ACopyOfAPackReplacesTheFolderOfTheFirst) {
    const fs::path first = downloads / "Cool Mod (2).zelkmod";
    const fs::path second = downloads / "Cool Mod (3).zelkmod";
    ASSERT_EQ(writeArchive(first, Format::Zip, {file("mod.txt", "name: First\n"), file("old.txt", "old")}), "");
    ASSERT_EQ(writeArchive(second, Format::Zip, {file("mod.txt", "name: Second\n"), file("new.txt", "new")}), "");

    EXPECT_EQ(installModFile(first, mods), mods / "Cool Mod");
    EXPECT_EQ(installModFile(second, mods), mods / "Cool Mod");

    EXPECT_EQ(snapshot(mods).size(), 3u) << "only the folder, its mod.txt and new.txt";
    EXPECT_TRUE(fs::exists(mods / "Cool Mod" / "new.txt"));
    EXPECT_FALSE(fs::exists(mods / "Cool Mod" / "old.txt"));
    ModList list = scanMods(appData.string() + "/");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "Second");
}

TEST_F(ModPackInstall, TextModsAreCopiedAndOtherFilesRefused) {
    writeBytes(downloads / "MOD.TXT", "name: Shouting\nspeed: 2\n");
    writeBytes(downloads / "x.png", noise(100, 6));

    EXPECT_EQ(installModFile(downloads / "MOD.TXT", mods), mods / "MOD.TXT");
    EXPECT_EQ(readBytes(mods / "MOD.TXT"), "name: Shouting\nspeed: 2\n");
    EXPECT_EQ(installModFile(downloads / "x.png", mods), fs::path());
    EXPECT_EQ(installModFile(downloads / "missing.txt", mods), fs::path());
    EXPECT_EQ(snapshot(mods).size(), 1u);
}

TEST(ModPackNames, CopyNumbersAndDoubledExtensionsAreDropped) {
    const std::pair<const char*, const char*> cases[] = {
        {"Cool Mod (2)", "Cool Mod"},
        {"Cool Mod (12)", "Cool Mod"},
        {"cool.zelkmod", "cool"},
        {"cool.zelkmod (1)", "cool"},
        {"cool", "cool"},
        {"Mod (beta)", "Mod"},            // any last " (...)" goes, as a browser cannot be told apart
        {"Mod (2) Deluxe", "Mod (2) Deluxe"},
        {"Two\nLines\r (2)", "TwoLines"},  // a line end would split the enabled list
        {"\x01\x7f\t", ""},                // nothing left: not installed, as an empty name
        {"v1.2", "v1.2"},
    };
    for (const auto& [stem, folder] : cases) EXPECT_EQ(packFolderName(stem), folder) << stem;
}
