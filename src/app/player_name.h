#pragma once
#include <string>

// A player's name as shown to everyone: printable characters (codes 32-126)
// only, at most 14, blanks trimmed at both ends; nothing left becomes
// "Player". Used for the typed name and every name from the network.
std::string sanitizePlayerName(const std::string& name);

// Text from another game shown as it is (a lobby notice): UTF-8 kept, but
// control characters, the marks that turn text right-to-left or isolate it,
// line separators and broken byte sequences dropped, so a line can neither
// be split nor be made to read backwards.
std::string cleanReceivedText(const std::string& text);
