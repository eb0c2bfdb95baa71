#include "unpack/unpack.h"

#include <archive.h>
#include <archive_entry.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <memory>
#include <vector>

#include "unpack/tar_check.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

struct ReadFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteFree {
    void operator()(archive* a) const { archive_write_free(a); }
};
using ReadArchive = std::unique_ptr<archive, ReadFree>;
using WriteArchive = std::unique_ptr<archive, WriteFree>;
using Support = int (*)(archive*);

std::string errorOf(archive* a, const std::string& otherwise) {
    const char* message = archive_error_string(a);
    return message ? message : otherwise;
}

struct Deadline {
    Clock::time_point start = Clock::now();
    double seconds;
    bool passed() const { return std::chrono::duration<double>(Clock::now() - start).count() > seconds; }
};

// The filters the library reads by itself. For some (lrzip, grzip, and
// those it was built without) it would start an outside program on the
// pack's bytes instead: those are left out.
const std::vector<Support>& ownFilters() {
    static const std::vector<Support> own = [] {
        std::vector<Support> found;
        for (Support filter :
             {archive_read_support_filter_bzip2, archive_read_support_filter_compress,
              archive_read_support_filter_gzip, archive_read_support_filter_grzip,
              archive_read_support_filter_lrzip, archive_read_support_filter_lz4,
              archive_read_support_filter_lzip, archive_read_support_filter_lzma,
              archive_read_support_filter_lzop, archive_read_support_filter_rpm,
              archive_read_support_filter_uu, archive_read_support_filter_xz,
              archive_read_support_filter_zstd}) {
            ReadArchive probe(archive_read_new());
            if (filter(probe.get()) == ARCHIVE_OK) found.push_back(filter);
        }
        return found;
    }();
    return own;
}

ReadArchive newReader(std::initializer_list<Support> formats, bool filters) {
    ReadArchive a(archive_read_new());
    for (Support format : formats) format(a.get());
    if (filters)
        for (Support filter : ownFilters()) filter(a.get());
    return a;
}

// Every format but tar (read through TarCheck), mtree and raw.
ReadArchive openOtherFormats(int fd) {
    ReadArchive a = newReader(
        {archive_read_support_format_7zip, archive_read_support_format_ar, archive_read_support_format_cab,
         archive_read_support_format_cpio, archive_read_support_format_empty,
         archive_read_support_format_iso9660, archive_read_support_format_lha, archive_read_support_format_rar,
         archive_read_support_format_rar5, archive_read_support_format_warc, archive_read_support_format_xar,
         archive_read_support_format_zip},
        true);
    if (archive_read_open_fd(a.get(), fd, 64 * 1024) != ARCHIVE_OK) return nullptr;
    return a;
}

// A pack's bytes through its filters, on their way to the tar reader: each
// piece is shown to TarCheck before the reader gets it.
struct TarStream {
    archive* raw;
    TarCheck check;
    const Deadline& deadline;
    std::string head;  // the first bytes, read to tell a tar from other packs
    bool headGiven = false;
    std::string why;  // why the stream was cut off

    // Reads the first bytes; false when the pack cannot be read as a stream.
    bool readHead() {
        archive_entry* entry = nullptr;
        if (archive_read_next_header(raw, &entry) != ARCHIVE_OK) return false;
        while (head.size() < 512) {
            const void* block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            int r = archive_read_data_block(raw, &block, &size, &offset);
            if (r == ARCHIVE_EOF) break;
            if (r != ARCHIVE_OK) return false;
            head.append(static_cast<const char*>(block), size);
        }
        return true;
    }

    bool isTar() const { return head.size() >= 512 && TarCheck::startsTar(head.data()); }

    la_ssize_t next(const void** buffer) {
        const void* block = head.data();
        size_t size = head.size();
        if (headGiven) {
            la_int64_t offset = 0;
            int r = archive_read_data_block(raw, &block, &size, &offset);
            if (r == ARCHIVE_EOF) return 0;
            if (r != ARCHIVE_OK) return cut(errorOf(raw, "it is damaged"));
        }
        headGiven = true;
        if (!check.feed(static_cast<const char*>(block), size)) return cut(check.problem());
        if (deadline.passed()) return cut("it takes too long to unpack");
        *buffer = block;
        return la_ssize_t(size);
    }

    la_ssize_t cut(const std::string& reason) {
        why = reason;
        return -1;
    }
};

la_ssize_t readChecked(archive*, void* stream, const void** buffer) {
    return static_cast<TarStream*>(stream)->next(buffer);
}

// The disk writer with libarchive's own guards: no writing through a
// symlink, no "..". Absolute names are refused by entryProblem before the
// name is joined to the (absolute, link-free) target, which is why the
// writer's own absolute-path guard cannot be switched on here.
WriteArchive openWriter() {
    WriteArchive w(archive_write_disk_new());
    archive_write_disk_set_options(w.get(), ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    return w;
}

// Why an entry's name or kind is refused; empty when it may be unpacked.
// All of it is known from the header, before any of the entry's data.
std::string entryProblem(archive_entry* entry, const std::string& name, const PackLimits& limits) {
    if (name.empty()) return "an entry without a name";
    if (name.size() > limits.maxPathLength) return "a path that is too long";
    if (name[0] == '/') return "an absolute path: " + name;
    for (const fs::path& part : fs::path(name))
        if (part == "..") return "a path going up: " + name;
    if (archive_entry_hardlink(entry)) return "a hard link: " + name;
    if (archive_entry_symlink(entry)) return "a symbolic link: " + name;
    mode_t type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR) return "something that is not a file or folder: " + name;
    if (archive_entry_sparse_count(entry) > 0) return "a sparse file: " + name;
    if (archive_entry_size_is_set(entry) && std::uint64_t(archive_entry_size(entry)) > limits.maxBytes)
        return "it claims more than the size limit: " + name;
    return {};
}

struct Unpacker {
    archive* in;
    archive* out;
    const PackLimits& limits;
    const Deadline& deadline;
    std::uint64_t bytes = 0;
    std::string why;

    bool fail(const std::string& reason) {
        why = reason;
        return false;
    }

    bool late() {
        if (!deadline.passed()) return false;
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
            int r = archive_read_data_block(in, &block, &size, &offset);
            if (r == ARCHIVE_EOF)
                return claimed < 0 || end == std::uint64_t(claimed) || fail("damaged data in " + name);
            // A warning here is a bad checksum or a wrong size: damaged data.
            if (r != ARCHIVE_OK) return fail("damaged data in " + name);
            if (offset < 0 || std::uint64_t(offset) + size > limits.maxBytes || (bytes += size) > limits.maxBytes)
                return fail("it unpacks to more than the size limit");
            end = std::max(end, std::uint64_t(offset) + size);
            if (archive_write_data_block(out, block, size, offset) < ARCHIVE_WARN)
                return fail(errorOf(out, "a write failed"));
            if (late()) return false;
        }
    }

    bool entry(archive_entry* e, const fs::path& target) {
        const char* path = archive_entry_pathname(e);
        std::string name = path ? path : "";
        while (name.rfind("./", 0) == 0) name.erase(0, 2);
        if (name.empty() && archive_entry_filetype(e) == AE_IFDIR) return true;  // "./"
        if (std::string problem = entryProblem(e, name, limits); !problem.empty()) return fail(problem);
        bool folder = archive_entry_filetype(e) == AE_IFDIR;
        la_int64_t claimed = archive_entry_size_is_set(e) ? archive_entry_size(e) : -1;
        archive_entry_set_pathname(e, (target / name).c_str());
        archive_entry_set_perm(e, folder ? 0755 : 0644);
        // Without a size the writer never stretches a file to what the
        // header claims: only the bytes really unpacked land on the disk.
        archive_entry_unset_size(e);
        if (archive_write_header(out, e) < ARCHIVE_WARN) return fail(errorOf(out, "refused: " + name));
        if (!folder && !copyData(name, claimed)) return false;
        if (archive_write_finish_entry(out) < ARCHIVE_WARN) return fail("a write failed: " + name);
        return true;
    }

    bool run(const fs::path& target) {
        archive_entry* e = nullptr;
        for (std::size_t count = 0;; ++count) {
            int r = archive_read_next_header(in, &e);
            if (r == ARCHIVE_EOF) return count > 0 || fail("the pack is empty");
            // A retry is a damaged header the reader would step over.
            if (r != ARCHIVE_OK && r != ARCHIVE_WARN) return fail("it is not a pack, or it is damaged");
            if (count + 1 > limits.maxEntries) return fail("it holds too many files");
            if (!entry(e, target) || late()) return false;
        }
    }
};

}  // namespace

bool unpackArchive(int fd, const fs::path& target, const PackLimits& limits, std::string& why) {
    std::error_code ec;
    fs::path root = fs::canonical(target, ec);  // link-free, so the symlink guard can hold
    if (ec) {
        why = "the target folder is missing";
        return false;
    }
    const Deadline deadline{Clock::now(), limits.maxSeconds};
    ReadArchive raw = newReader({archive_read_support_format_raw}, true);
    if (archive_read_open_fd(raw.get(), fd, 64 * 1024) != ARCHIVE_OK) {
        why = "it cannot be read";
        return false;
    }
    TarStream stream{raw.get(), TarCheck(limits), deadline, {}, false, {}};
    ReadArchive in;
    if (stream.readHead() && stream.isTar()) {
        in = newReader({archive_read_support_format_tar}, false);
        if (archive_read_open(in.get(), &stream, nullptr, readChecked, nullptr) != ARCHIVE_OK) in.reset();
    } else {
        raw.reset();
        if (lseek(fd, 0, SEEK_SET) == 0) in = openOtherFormats(fd);
    }
    if (!in) {
        why = stream.why.empty() ? "it is not a pack" : stream.why;
        return false;
    }
    WriteArchive out = openWriter();
    Unpacker unpacker{in.get(), out.get(), limits, deadline, 0, {}};
    bool ok = unpacker.run(root);
    why = stream.why.empty() ? unpacker.why : stream.why;
    if (archive_write_close(out.get()) < ARCHIVE_WARN && ok) {
        ok = false;
        why = "a write failed";
    }
    return ok;
}
