// The three save slots and play without saving: a used slot continues its
// game, an empty one starts a new game (the new-game screen).
#include <cmath>

#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "app/status.h"
#include "game/cast/character_look.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/cast/zones.h"

namespace {

void build(GameState& gs, const ButtonMaker& make) {
    SlotButtons& b = gs.menus.slots;
    for (int i = 0; i < kSlotCount; ++i) {
        float y = 180.f + 90.f * float(i);
        b.slots[size_t(i)] = make("Slot " + std::to_string(i + 1), 250, y, 220, 70);
        b.deletes[size_t(i)] = make("Delete", 480, y, 90, 70);
    }
    b.noSave = make("No Save", 250, 95, 320, 60);
    b.back = make("Back", 250, 470, 150, 50);
}

void refreshLabels(GameState& gs) {
    for (int i = 0; i < kSlotCount; ++i)
        setButtonLabel(gs.menus.slots.slots[size_t(i)],
                       "Slot " + std::to_string(i + 1) + "\n" + (slotExists(i) ? "Continue" : "New Game"));
}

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

// A saved position the player can play from: finite and within reach of
// the course (a float far up can no longer fall back down).
bool playablePosition(const World& world, sf::Vector2f p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= -1000.f && p.x <= world.round.courseLength + 1000.f &&
           p.y >= -5000.f && p.y <= kFallOutY;
}

void deleteSlot(GameState& gs, int slot) {
    clearSlot(slot);
    if (gs.currentSlot == slot) gs.currentSlot = -1;
}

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
    enterSlotRound(gs, s);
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

void click(GameState& gs, sf::Vector2f p) {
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

void padButtons(const GameState& gs, std::vector<const Button*>& list) {
    const SlotButtons& b = gs.menus.slots;
    list.push_back(&b.noSave);
    for (int i = 0; i < kSlotCount; ++i) {
        list.push_back(&b.slots[size_t(i)]);
        list.push_back(&b.deletes[size_t(i)]);
    }
    list.push_back(&b.back);
}

void drawButtons(const GameState& gs, sf::RenderTarget& target) {
    std::vector<const Button*> buttons;
    padButtons(gs, buttons);
    for (const Button* button : buttons) drawButton(*button, target);
}

}  // namespace

void enterSlotRound(GameState& gs, const SaveSlot& s) {
    startRound(gs.world, s.zone, s.round);
    sf::Vector2f saved(s.playerX, s.playerY);
    placePlayer(gs.world.player, playablePosition(gs.world, saved) ? saved : gs.world.round.startPosition);
    applyCharacterLook(gs.world.player, gs.world.progress.world, gs.world.progress.character);
    gs.paused = false;
    gs.screen = Screen::Playing;
}

const ScreenRow kSaveSlotsScreen = [] {
    ScreenRow row;
    row.buildButtons = build;
    row.refreshLabels = refreshLabels;
    row.padButtons = padButtons;
    row.menuClick = click;
    row.drawButtons = drawButtons;
    row.back = [](GameState& gs) { gs.screen = Screen::Title; };
    row.music = MusicRule::Menu;
    return row;
}();
