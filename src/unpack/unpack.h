#pragma once
#include <filesystem>
#include <string>

#include "unpack/pack_limits.h"

// Unpacks the archive open on `fd` (a regular file, read from its start)
// into `target`, an existing empty folder, as a player's download deserves.
// Every format and filter the pack library reads by itself is read, except
// mtree (a list that takes its files' contents from this computer's disk).
// Only plain files and folders come out: absolute paths, "..", links,
// devices, FIFOs, sparse files and every other kind are refused, a tar's
// before any of the entry's data is read (see TarCheck); the bytes, entries,
// path lengths and time are capped. On false, `why` says what went wrong;
// the caller removes the folder.
bool unpackArchive(int fd, const std::filesystem::path& target, const PackLimits& limits,
                   std::string& why);
