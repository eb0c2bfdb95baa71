#pragma once
#include <string>

// A player's name as shown to everyone: printable characters (codes 32-126)
// only, at most 14, blanks trimmed at both ends; nothing left becomes
// "Player". Used for the typed name and every name from the network.
std::string sanitizePlayerName(const std::string& name);
