// Writing a mod pack (zelktool mod pack): a zip of the mod folder's files,
// the mod file at the top, as the game installs it.

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "mods/mod_install.h"
#include "platform/archive_library.h"

namespace fs = std::filesystem;

namespace {

// Lets unique_ptr free the writer on every return path, including the early failures after it was
// opened.
struct WriterCloser {
    void operator()(archive* a) const { libarchive().archive_write_free(a); }
};

// Streams one file into the open zip as a regular entry called `name` with permissions 0644.
// Opening the input first means an unreadable file fails before any header is written.
bool addFile(archive* zip, const fs::path& file, const std::string& name, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read " + file.string();
        return false;
    }
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(libarchive().archive_entry_new(),
                                                                   libarchive().archive_entry_free);
    libarchive().archive_entry_set_pathname(entry.get(), name.c_str());
    libarchive().archive_entry_set_filetype(entry.get(), AE_IFREG);
    libarchive().archive_entry_set_perm(entry.get(), 0644);
    libarchive().archive_entry_set_size(entry.get(), la_int64_t(ec ? 0 : size));
    // The header must be accepted before any data block for this entry is written.
    if (libarchive().archive_write_header(zip, entry.get()) != ARCHIVE_OK) {
        why = archiveError(zip, "cannot write the pack");
        return false;
    }
    char buffer[64 * 1024];
    // read fails on the last partial chunk, but gcount still reports those bytes, so they are
    // written. For example, a 70000-byte file goes out as 65536 bytes and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        if (libarchive().archive_write_data(zip, buffer, size_t(in.gcount())) < 0) {
            why = "cannot write the pack";
            return false;
        }
    return true;
}

}  // namespace

// Packs every regular, non-symlink file found recursively under `folder`, sorted by path. On any
// failure `why` gets a reason and the result is false.
bool writeModPack(const fs::path& folder, const fs::path& out, std::string& why) {
    if (!archiveLibrary()) {
        why = "the pack library (libarchive) is not installed";
        return false;
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        why = folder.string() + " is not a folder";
        return false;
    }
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && !it->is_symlink(typeError)) files.push_back(it->path());
    }
    // An iteration error ends the loop early and fails the whole pack, rather than writing a
    // partial one.
    if (ec) {
        why = "cannot read " + folder.string();
        return false;
    }
    std::sort(files.begin(), files.end());
    std::unique_ptr<archive, WriterCloser> zip(libarchive().archive_write_new());
    libarchive().archive_write_set_format_zip(zip.get());
    if (libarchive().archive_write_open_filename(zip.get(), out.c_str()) != ARCHIVE_OK) {
        why = "cannot write " + out.string();
        return false;
    }
    // Skips the output file when it lies inside the folder, so the pack never contains itself.
    // Entry names are relative with '/' separators: "folder/art/a.png" becomes "art/a.png".
    for (const fs::path& file : files)
        if (fs::path(file).lexically_normal() != fs::path(out).lexically_normal() &&
            !addFile(zip.get(), file, file.lexically_relative(folder).generic_string(), why))
            return false;
    // Closing writes the zip's directory, so the pack is complete only when this succeeds.
    if (libarchive().archive_write_close(zip.get()) != ARCHIVE_OK) {
        why = "cannot finish " + out.string();
        return false;
    }
    return true;
}
