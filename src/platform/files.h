#pragma once
#include <cstddef>
#include <string>

// Reading and writing the player's files safely. A FIFO, socket, device or
// folder in place of a file reads as missing and never blocks; a file that
// exists but cannot be read is never replaced.

enum class FileRead { Read, Missing, Unreadable };

// Reads at most maxBytes of a regular file (opened without blocking).
FileRead readPlayerFile(const std::string& path, std::string& out, std::size_t maxBytes);
// The same, true only when the file was read.
bool readFileLimited(const std::string& path, std::string& out, std::size_t maxBytes = 1 << 20);
// A descriptor open for reading when the path is a regular file (opened
// without blocking on a FIFO or device); -1 otherwise. The caller closes it.
int openRegularFile(const std::string& path);

// What reading the file would give, without reading it.
FileRead playerFileState(const std::string& path);

// Writes a whole file through a temporary file of a name no other writer
// uses, fsynced before it is renamed over the file, so a crash, a full disk
// or a second game saving at the same moment never leaves a half-written
// or mixed file. Through a symbolic link to a regular file the link's
// target is written (the link stays a link); a link to anything else is
// never written through. A file that exists but cannot be read is left as
// it is (false).
bool writeFileAtomic(const std::string& path, const std::string& contents);

// Removes the temporary files of writes a killed run left in a folder.
void removeLeftoverTempFiles(const std::string& folder);
