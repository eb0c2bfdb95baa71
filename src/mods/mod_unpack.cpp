// Unpacking a mod pack with libarchive, in-process, as a player's download
// deserves: every entry is checked before anything is written, only plain
// files and folders come out, and the bytes, entries and time are capped.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "mods/mod_install.h"
#include "platform/archive_library.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

struct ReadCloser {
    void operator()(archive* a) const { libarchive().archive_read_free(a); }
};
struct WriteCloser {
    void operator()(archive* a) const { libarchive().archive_write_free(a); }
};
using ReadArchive = std::unique_ptr<archive, ReadCloser>;
using WriteArchive = std::unique_ptr<archive, WriteCloser>;

ReadArchive openReader(int fd) {
    ReadArchive a(libarchive().archive_read_new());
    libarchive().archive_read_support_format_zip(a.get());
    libarchive().archive_read_support_format_tar(a.get());
    libarchive().archive_read_support_filter_gzip(a.get());
    libarchive().archive_read_support_filter_bzip2(a.get());
    if (libarchive().archive_read_open_fd(a.get(), fd, 64 * 1024) != ARCHIVE_OK) return nullptr;
    return a;
}

// The disk writer with libarchive's own guards: no writing through a
// symlink, no "..". Absolute names are refused by entryProblem before the
// name is joined to the (absolute, link-free) target, which is why the
// writer's own absolute-path guard cannot be switched on here.
WriteArchive openWriter() {
    WriteArchive w(libarchive().archive_write_disk_new());
    libarchive().archive_write_disk_set_options(w.get(), ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    return w;
}

// Why an entry's name or kind is refused; empty when it may be unpacked.
std::string entryProblem(archive_entry* entry, const std::string& name, const PackLimits& limits) {
    if (name.empty()) return "an entry without a name";
    if (name.size() > limits.maxPathLength) return "a path that is too long";
    if (name[0] == '/') return "an absolute path: " + name;
    for (const fs::path& part : fs::path(name))
        if (part == "..") return "a path going up: " + name;
    if (libarchive().archive_entry_hardlink(entry)) return "a hard link: " + name;
    if (libarchive().archive_entry_symlink(entry)) return "a symbolic link: " + name;
    mode_t type = libarchive().archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR) return "something that is not a file or folder: " + name;
    return {};
}

struct Unpacker {
    archive* in;
    archive* out;
    const PackLimits& limits;
    Clock::time_point start = Clock::now();
    std::uint64_t bytes = 0;
    std::string why;

    bool late() {
        if (std::chrono::duration<double>(Clock::now() - start).count() <= limits.maxSeconds) return false;
        why = "it takes too long to unpack";
        return true;
    }

    // Copies an entry's data; `claimed` is the size its header gives (-1:
    // none). Data that ends elsewhere than the header says is damaged.
    bool copyData(const std::string& name, la_int64_t claimed) {
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        std::uint64_t end = 0;
        for (;;) {
            int r = libarchive().archive_read_data_block(in, &block, &size, &offset);
            if (r == ARCHIVE_EOF)
                return claimed < 0 || end == std::uint64_t(claimed) || fail("damaged data in " + name);
            // A warning here is a bad checksum or a wrong size: damaged data.
            if (r != ARCHIVE_OK) return fail("damaged data in " + name);
            // Holes count as written: what matters is what lands on the disk.
            if (offset < 0 || std::uint64_t(offset) + size > limits.maxBytes ||
                (bytes += size) > limits.maxBytes)
                return fail("it unpacks to more than the size limit");
            end = std::max(end, std::uint64_t(offset) + size);
            if (libarchive().archive_write_data_block(out, block, size, offset) < ARCHIVE_WARN)
                return fail(archiveError(out, "a write failed"));
            if (late()) return false;
        }
    }

    bool fail(const std::string& reason) {
        why = reason;
        return false;
    }

    bool entry(archive_entry* e, const fs::path& target) {
        const char* path = libarchive().archive_entry_pathname(e);
        std::string name = path ? path : "";
        while (name.rfind("./", 0) == 0) name.erase(0, 2);
        if (name.empty() && libarchive().archive_entry_filetype(e) == AE_IFDIR) return true;  // "./"
        if (std::string problem = entryProblem(e, name, limits); !problem.empty()) return fail(problem);
        bool folder = libarchive().archive_entry_filetype(e) == AE_IFDIR;
        la_int64_t claimed =
            libarchive().archive_entry_size_is_set(e) ? libarchive().archive_entry_size(e) : -1;
        libarchive().archive_entry_set_pathname(e, (target / name).c_str());
        libarchive().archive_entry_set_perm(e, folder ? 0755 : 0644);
        // Without a size the writer never stretches a file to what the
        // header claims: only the bytes really unpacked land on the disk.
        libarchive().archive_entry_unset_size(e);
        if (libarchive().archive_write_header(out, e) < ARCHIVE_WARN)
            return fail(archiveError(out, "refused: " + name));
        if (!folder && !copyData(name, claimed)) return false;
        if (libarchive().archive_write_finish_entry(out) < ARCHIVE_WARN)
            return fail("a write failed: " + name);
        return true;
    }

    bool run(const fs::path& target) {
        archive_entry* e = nullptr;
        for (std::size_t count = 0;; ++count) {
            int r = libarchive().archive_read_next_header(in, &e);
            if (r == ARCHIVE_EOF) return count > 0 || fail("the pack is empty");
            if (r < ARCHIVE_WARN) return fail("it is not a pack, or it is damaged");
            if (count + 1 > limits.maxEntries) return fail("it holds too many files");
            if (!entry(e, target) || late()) return false;
        }
    }
};

}  // namespace

bool unpackPack(const fs::path& pack, const fs::path& target, const PackLimits& limits,
                std::string& why) {
    if (!archiveLibrary()) {
        why = "the pack library (libarchive) is not installed";
        return false;
    }
    std::error_code ec;
    fs::path root = fs::canonical(target, ec);  // link-free, so the symlink guard can hold
    if (ec) {
        why = "the target folder is missing";
        return false;
    }
    int fd = openRegularFile(pack.string());
    if (fd < 0) {
        why = "it cannot be read as a file";
        return false;
    }
    ReadArchive in = openReader(fd);
    WriteArchive out = openWriter();
    bool ok = false;
    if (!in) {
        why = "it is not a pack";
    } else {
        Unpacker unpacker{in.get(), out.get(), limits, Clock::now(), 0, {}};
        ok = unpacker.run(root);
        why = unpacker.why;
        if (libarchive().archive_write_close(out.get()) < ARCHIVE_WARN && ok) {
            ok = false;
            why = "a write failed";
        }
    }
    in.reset();
    close(fd);
    return ok;
}
