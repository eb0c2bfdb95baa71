// Save-slot screen and new-game screen.
#include <SFML/Graphics/RectangleShape.hpp>

#include <cmath>

#include "app/game_state.h"
#include "app/status.h"
#include "app/menus_internal.h"
#include "app/saved_files.h"
#include "game/cast/character_look.h"
#include "game/draw/character_shape.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/cast/zones.h"

namespace {

// The slot's progress becomes the live game's. A slot that never recorded a
// stone mask (written as a negative number) holds exactly the stones its
// count says, so a fresh slot starts with none.
void takeProgress(GameState& gs, const SaveSlot& s) {
    Progress& p = gs.world.progress;
    p.world = s.world;
    p.character = s.character;
    p.stonesMask = s.stonesMask >= 0 ? s.stonesMask : (1 << s.stoneCount) - 1;
    p.templeOpened = s.templeOpened;
    p.divineMask = s.divineMask;
    p.highestAct = s.highestAct;
}

// Loads the round and puts the player at the given position in play.
// A saved position the player can play from: finite and within reach of
// the course (a float far up can no longer fall back down).
bool playablePosition(const World& world, sf::Vector2f p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= -1000.f && p.x <= world.round.courseLength + 1000.f &&
           p.y >= -5000.f && p.y <= kFallOutY;
}

void enterPlay(GameState& gs, int zone, int round, sf::Vector2f position) {
    startRound(gs.world, zone, round);
    placePlayer(gs.world.player, playablePosition(gs.world, position) ? position : gs.world.round.startPosition);
    applyCharacterLook(gs.world.player, gs.world.progress.world, gs.world.progress.character);
    gs.paused = false;
    gs.screen = Screen::Playing;
}

void deleteSlot(GameState& gs, int slot) {
    clearSlot(slot);
    if (gs.currentSlot == slot) gs.currentSlot = -1;
}

}  // namespace

namespace menus {

void pickSlot(GameState& gs, int slot) {
    if (!slotReadable(slot)) {  // never replaced: the player may still rescue it
        showStatus(gs, "Can't read " + slotFileName(slot) + " - left as it is", "");
        return;
    }
    gs.currentSlot = slot;
    gs.noSaveMode = false;
    bool existed = slotExists(slot);
    SaveSlot s = loadSlot(slot);
    // Written at once, so the slot reads "Continue" even if Start is never pressed.
    if (!existed) writeSlot(slot, s);
    takeProgress(gs, s);
    if (!existed) {
        applyCharacterLook(gs.world.player, gs.world.progress.world, gs.world.progress.character);
        gs.screen = Screen::NewGame;
        return;
    }
    enterPlay(gs, s.zone, s.round, {s.playerX, s.playerY});
}

void startNoSave(GameState& gs) {
    gs.currentSlot = -1;
    gs.noSaveMode = true;
    gs.world.progress = Progress{};
    gs.world.progress.stonesMask = 0;
    gs.world.progress.highestAct = 0;
    applyCharacterLook(gs.world.player, 0, 0);
    gs.screen = Screen::NewGame;
}

void startNewGame(GameState& gs) {
    // No Save mode starts from the fresh record; a slot from what it holds.
    SaveSlot s;
    if (!gs.noSaveMode && gs.currentSlot >= 0) s = loadSlot(gs.currentSlot);
    enterPlay(gs, s.zone, s.round, {s.playerX, s.playerY});
    saveProgress(gs);
}

void stepWorld(GameState& gs, int step) {
    gs.world.progress.world = ((gs.world.progress.world + step) % kWorldCount + kWorldCount) % kWorldCount;
    gs.world.progress.character = 0;
    applyCharacterLook(gs.world.player, gs.world.progress.world, 0);
}

void stepCharacter(GameState& gs, int step) {
    int count = characterCount(gs.world.progress.world);
    gs.world.progress.character = ((gs.world.progress.character + step) % count + count) % count;
    applyCharacterLook(gs.world.player, gs.world.progress.world, gs.world.progress.character);
}

void clickSaveSlots(GameState& gs, sf::Vector2f p) {
    const SlotButtons& b = gs.menus.slots;
    for (int i = 0; i < kSlotCount; ++i) {
        if (buttonHit(b.slots[size_t(i)], p)) return pickSlot(gs, i);
        if (buttonHit(b.deletes[size_t(i)], p)) return deleteSlot(gs, i);
    }
    if (buttonHit(b.noSave, p))
        startNoSave(gs);
    else if (buttonHit(b.back, p))
        gs.screen = Screen::Title;
}

void clickNewGame(GameState& gs, sf::Vector2f p) {
    const NewGameButtons& b = gs.menus.newGame;
    if (buttonHit(b.worldPrev, p))
        stepWorld(gs, -1);
    else if (buttonHit(b.worldNext, p))
        stepWorld(gs, 1);
    else if (buttonHit(b.characterPrev, p))
        stepCharacter(gs, -1);
    else if (buttonHit(b.characterNext, p))
        stepCharacter(gs, 1);
    else if (buttonHit(b.start, p))
        startNewGame(gs);
    else if (buttonHit(b.back, p))
        gs.screen = Screen::SaveSlots;
}

void drawSaveSlots(const GameState& gs, sf::RenderTarget& target) {
    const SlotButtons& b = gs.menus.slots;
    drawButton(b.noSave, target);
    for (int i = 0; i < kSlotCount; ++i) {
        drawButton(b.slots[size_t(i)], target);
        drawButton(b.deletes[size_t(i)], target);
    }
    drawButton(b.back, target);
}

void drawNewGame(const GameState& gs, sf::RenderTarget& target) {
    const NewGameButtons& b = gs.menus.newGame;
    int world = gs.world.progress.world;
    int character = gs.world.progress.character;
    std::string header = gs.noSaveMode ? "No Save" : "Slot " + std::to_string(gs.currentSlot + 1);
    target.draw(outlinedText(gs, header, 40, {400.f, 130.f}, sf::Color::White, 3.f,
                             sf::Color(30, 30, 60)));
    sf::Color labelColour = worldLabelColour(world);
    target.draw(outlinedText(gs, worldLabel(world), 28, {400.f, 240.f}, labelColour, 2.f,
                             sf::Color(20, 10, 50)));
    target.draw(outlinedText(gs, characterName(world, character), 28, {400.f, 320.f},
                             labelColour, 2.f, sf::Color(20, 10, 50)));
    drawCharacterShape(target, world, character, {400.f, 392.f}, 28.f, 0.f);
    for (const Button* button : {&b.worldPrev, &b.worldNext, &b.characterPrev, &b.characterNext,
                                 &b.start, &b.back})
        drawButton(*button, target);
}

}  // namespace menus
