#pragma once
#include <filesystem>
#include <string>

// Reads a script file whole, but never more than one byte past the longest
// source the parser accepts (so an oversized file is reported, not loaded).
// False when the file cannot be opened.
bool readScriptFile(const std::filesystem::path& path, std::string& out);
