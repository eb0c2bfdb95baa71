// A synthesis file that reaches for the sound device.
#include <SFML/Audio/Sound.hpp>
