#pragma once
// The pack library (libarchive), loaded the first time a pack is written
// (zelktool mod pack) rather than with the programs: it and what it pulls
// in (XML, Unicode, five compressors) take milliseconds to load that the
// first frame would otherwise wait for. Packs are read only by the
// unpacking worker (zelkland-unpack), which links the library itself.
// The declarations come from the library's own headers, so a call through
// the table is checked exactly like a direct call.
#include <archive.h>
#include <archive_entry.h>

#include <string>

#define ZELK_ARCHIVE_FUNCTIONS(X)                                                                  \
    X(archive_error_string)                                                                        \
    X(archive_write_new) X(archive_write_free) X(archive_write_set_format_zip)                      \
    X(archive_write_open_filename) X(archive_write_header) X(archive_write_data)                   \
    X(archive_write_close)                                                                         \
    X(archive_entry_new) X(archive_entry_free) X(archive_entry_set_pathname)                       \
    X(archive_entry_set_filetype) X(archive_entry_set_perm) X(archive_entry_set_size)

// The library's functions the game calls, by their own names.
struct ArchiveLibrary {
#define ZELK_ARCHIVE_POINTER(name) decltype(&::name) name = nullptr;
    ZELK_ARCHIVE_FUNCTIONS(ZELK_ARCHIVE_POINTER)
#undef ZELK_ARCHIVE_POINTER
};

// Loads the library on the first call and keeps it for the run; null when
// it is not installed or lacks a function (packs then cannot be used).
const ArchiveLibrary* archiveLibrary();

// The functions once archiveLibrary() has been checked, for the code that
// writes packs (its entry point checks it).
inline const ArchiveLibrary& libarchive() { return *archiveLibrary(); }

// The library's message for the last failure on `a`, or `otherwise`.
inline std::string archiveError(archive* a, const std::string& otherwise) {
    const char* message = libarchive().archive_error_string(a);
    return message ? message : otherwise;
}
