#pragma once
#include <array>
#include <string>

struct WingPictures;

// The four wing pictures, in frame order (0 down, 1 mid, 2 neutral, 3 up).
const std::array<std::string, 4>& wingPicturePaths();

// Loads the pictures; `locate`, when given, turns each relative path into
// the file to open (beside the program, else the installed data folder).
// A missing one is reported on the standard error stream and turns the
// wings off; the others are still tried. Needs a graphics context (call it
// once the window exists).
void loadWingPictures(WingPictures& wings, std::string (*locate)(const std::string&) = nullptr);
