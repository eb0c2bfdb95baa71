#include "game/draw/play_display.h"

// The forms' energy panel. Nothing shows until a form can be taken.
void drawFormPanel(const PlayScene&, sf::RenderTarget&) {}
