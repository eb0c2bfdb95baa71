// Placeholder bodies until the objects land; replaced file by file.
#include "app/game_state.h"
#include "game/objects.h"

// Every kind gets the same static empty string, so the reference stays valid.
const std::string& debugItemName(int) {
    static const std::string none;
    return none;
}
// These bodies do nothing, so the object lists never change and nothing is hurt or drawn through
// them.
void resetRoundObjects(GameState&) {}
void addBadnik(GameState&, int, sf::Vector2f, float) {}
void addBurst(GameState&, sf::Vector2f, float) {}
void addSparkle(GameState&, sf::Vector2f) {}
void updateBadniks(GameState&) {}
void updateBuzzerShots(GameState&) {}
void updateSpikePit(GameState&) {}
void updateHazards(GameState&) {}
void updateJets(GameState&) {}
void updateLifts(GameState&) {}
// Always false, so play never skips the rest of a frame's object steps.
bool updatePlacedObjects(GameState&) { return false; }
void updateBombs(GameState&) {}
void updateParticles(GameState&, float) {}
void placeDebugItem(GameState&, sf::Vector2f) {}
void removeDebugItem(GameState&, sf::Vector2f) {}
void moveDebugItemSelection(GameState&, int) {}
void drawCourseHazards(const GameState&, sf::RenderTarget&) {}
void drawObjects(const GameState&, sf::RenderTarget&) {}
void drawParticles(const GameState&, sf::RenderTarget&) {}
void drawDebugPlacingText(const GameState&, sf::RenderTarget&) {}
