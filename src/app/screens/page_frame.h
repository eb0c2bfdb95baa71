#pragma once
#include <SFML/Graphics/RenderTarget.hpp>
#include <string>

struct GameState;

// What the menu pages have in common on screen: one style of heading at the
// top, and the card that holds a page's content over the title scene.

// The screen's title, centred at the top, in the menus' one heading style.
void drawScreenHeading(const GameState& gs, sf::RenderTarget& target, const std::string& title);

// The title scene behind a page (the mods and multiplayer pages), dimmed,
// under an opaque card that holds the page: the scene shows round it, and
// its big letters never run through the page's lines.
void drawTitleSceneUnderPage(const GameState& gs, sf::RenderTarget& target);
