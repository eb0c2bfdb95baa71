#pragma once
#include <SFML/Window/Keyboard.hpp>
#include <array>

#include "platform/drop_window.h"

// Which keys are held down, for every key the window library names, read
// with one question to the X server. Asking the library key by key costs a
// round trip per key — about a hundred a frame, several milliseconds even
// on a local display. False (and `held` untouched) without a connection.
bool readHeldKeyboard(DropWindow& target, std::array<bool, sf::Keyboard::KeyCount>& held);
