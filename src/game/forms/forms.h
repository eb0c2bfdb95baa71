#pragma once
#include <SFML/Graphics/Color.hpp>
#include <string>

struct World;
struct Progress;
struct FormState;

// The Mysterious and Divine Forms: a one-second charge started by a jump
// press in the air (movement starts it), then a form that drains its energy
// and ends at 0; energy refills while no form is on.

constexpr float kMysteriousDrain = 2.5f;  // energy per second
constexpr float kDivineDrain = 1.6f;
constexpr float kFormRefill = 2.f;
constexpr float kFormEnergyFull = 100.f;

// All seven Divine Stones awake and a character of world 0 other than its
// first: forms are Divine, and the Doomsday Zone opens.
bool divineCondition(const Progress& progress);

// Every frame of play, before movement: the charge running out into a
// form, the energy, and the form's sparkles and trail.
void updateForms(World& world, float dt);

// The Mysterious Form's colour; the Divine Form cycles the rainbow.
sf::Color mysteriousColour();

// The form panel's text (shown while all seven Secret Stones are held), or
// "" when it is not shown.
std::string formPanelText(const World& world);
