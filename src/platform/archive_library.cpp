/*
 * Opens the archive library at run time and fills an ArchiveLibrary with its functions by name.
 * archiveLibrary does this once, on its first call, and returns the table only when the library
 * opened and every listed function was found.
 */
#include "platform/archive_library.h"

#include <dlfcn.h>

#include <initializer_list>

namespace {

ArchiveLibrary loadArchiveLibrary(bool& complete) {
    ArchiveLibrary library;
    complete = false;
    void* handle = nullptr;
    for (const char* name : {"libarchive.so.13", "libarchive.so"})
        if (!handle) handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return library;
    complete = true;
// Any symbol that dlsym cannot find clears complete, so one missing function makes archiveLibrary
// return null.
#define ZELK_ARCHIVE_RESOLVE(name)                                                                 \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                 \
    complete = complete && library.name != nullptr;
    ZELK_ARCHIVE_FUNCTIONS(ZELK_ARCHIVE_RESOLVE)
#undef ZELK_ARCHIVE_RESOLVE
    return library;  // the handle stays open: the functions are used for the rest of the run
}

}  // namespace

const ArchiveLibrary* archiveLibrary() {
    static bool complete = false;
    static const ArchiveLibrary library = loadArchiveLibrary(complete);
    return complete ? &library : nullptr;
}
