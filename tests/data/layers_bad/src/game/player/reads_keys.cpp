// A play-core file that breaks every rule the layer check knows.
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Window/Keyboard.hpp>

#include "app/game_state.h"

bool jumpHeld() { return sf::Keyboard::isKeyPressed(sf::Keyboard::W); }
