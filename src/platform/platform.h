#pragma once
#include <string>

// The few things the game needs from the operating system.

// Makes the folder of the running program the current directory, so that
// relative paths (wings/, music/, mods/) are found beside the program.
// Leaves the current directory unchanged when the program's path is unknown.
void enterProgramFolder();

// Folder for all player files, ending in '/': $APPDATA/Zelkland/, else
// $XDG_DATA_HOME/Zelkland/, else ~/.local/share/Zelkland/. Created (with its
// parents) on every call; a failure to create it is ignored.
std::string appDataDir();

// The folder of the running program ("" when unknown).
std::string programFolder();

// The game's font file.
std::string fontPath();

// A file that ships with the game (the modding guide): beside the program,
// else in the installed data folder (<prefix>/share/zelkland/, or
// /usr/share/games/zelkland/ from the package). The path
// as it is given when neither holds it.
std::string shippedFilePath(const std::string& relative);

// A program or module of ours that ships with the game (the sound module,
// the unpacking worker): beside the program (a build, or a copy of the
// game folder), else in the install's own library folder
// (<prefix>/lib/zelkland/, or /usr/lib/games/zelkland/ from the package).
// Empty when neither holds it.
std::string shippedProgramFile(const std::string& name);

// Opens a web address or a folder with the desktop's default program,
// without a shell and without waiting.
void openExternal(const std::string& target);

// Player files: reading never blocks and never reads anything but a
// regular file; writing goes through a temporary file; see files.h.
#include "platform/files.h"
