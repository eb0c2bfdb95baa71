// The three save slots and play without saving: a used slot continues its
// game, an empty one starts a new game (the new-game screen). Each slot is
// a card a player can choose by: the character, the zone and act, the
// stones held.
#include "app/screens/save_slots.h"

#include <SFML/Graphics/Text.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "app/screens/page_frame.h"
#include "app/status.h"
#include "app/text_util.h"
#include "game/draw/character_shape.h"
#include "game/cast/character_look.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/cast/zones.h"

namespace {

constexpr float kCardLeft = 100.f, kCardWidth = 370.f, kCardHeight = 70.f;

// Changes when a slot file is written, removed or replaced: the cards are
// read again only then, not every frame.
std::string slotFilesStamp() {
    namespace fs = std::filesystem;
    std::string stamp;
    for (int i = 0; i < kSlotCount; ++i) {
        std::error_code ec;
        auto when = fs::last_write_time(slotPath(i), ec);
        auto size = ec ? 0 : fs::file_size(slotPath(i), ec);
        stamp += ec ? "-;" : std::to_string(when.time_since_epoch().count()) + "/" + std::to_string(size) + ";";
    }
    return stamp;
}

void build(GameState& gs, const ButtonMaker& make) {
    SlotButtons& b = gs.menus.slots;
    for (int i = 0; i < kSlotCount; ++i) {
        float y = 180.f + 90.f * float(i);
        b.slots[size_t(i)] = make("", kCardLeft, y, kCardWidth, kCardHeight);  // the card draws its own face
        b.deletes[size_t(i)] = make("Delete", 480, y, 90, 70);
    }
    b.noSave = make("No Save", 250, 95, 320, 60);
    b.back = make("Back", 250, 470, 150, 50);
}

void refreshLabels(GameState& gs) {
    SlotCards& cards = gs.menus.slotCards;
    std::string stamp = slotFilesStamp();
    if (stamp == cards.filesStamp) return;
    for (int i = 0; i < kSlotCount; ++i) cards.cards[size_t(i)] = readSlotCard(i);
    cards.filesStamp = stamp;
}

void drawCard(const GameState& gs, sf::RenderTarget& target, int slot) {
    const Button& button = gs.menus.slots.slots[size_t(slot)];
    drawButton(button, target);
    const SlotCard& card = gs.menus.slotCards.cards[size_t(slot)];
    sf::Vector2f at = button.shape.getPosition();
    sf::Text number(std::to_string(slot + 1), gs.font, 26);
    number.setFillColor(sf::Color(255, 230, 140));
    number.setPosition(at + sf::Vector2f(12.f, 4.f));
    target.draw(number);
    float textLeft = 44.f;
    if (card.kind == SlotCard::Kind::Game) {
        drawCharacterShape(target, card.world, card.character, at + sf::Vector2f(62.f, 38.f), 18.f, 0.f);
        textLeft = 92.f;
    }
    sf::Text heading(card.heading, gs.font, 18);
    heading.setFillColor(sf::Color::White);
    heading.setPosition(at + sf::Vector2f(textLeft, 8.f));
    fitTextToWidth(heading, kCardWidth - textLeft - 8.f);
    target.draw(heading);
    sf::Text details(card.details, gs.font, 13);
    details.setFillColor(sf::Color(200, 200, 225));
    details.setPosition(at + sf::Vector2f(textLeft, 33.f));
    target.draw(details);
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
    const SlotButtons& b = gs.menus.slots;
    drawScreenHeading(gs, target, "SAVE SLOTS");
    drawButton(b.noSave, target);
    for (int i = 0; i < kSlotCount; ++i) {
        drawCard(gs, target, i);
        drawButton(b.deletes[size_t(i)], target);
    }
    drawButton(b.back, target);
}

const char* actName(int round) { return round == 2 ? "Mini Boss" : round == 3 ? "Boss" : "Act 1"; }

}  // namespace

SlotCard slotCardOf(const SaveSlot& s) {
    SlotCard card;
    card.kind = SlotCard::Kind::Game;
    card.world = std::clamp(s.world, 0, kWorldCount - 1);
    card.character = std::clamp(s.character, 0, characterCount(card.world) - 1);
    card.heading = zoneAt(card.world, s.zone).name + " - " + actName(s.round);
    int secret = s.stonesMask >= 0 ? stonesIn(s.stonesMask) : std::clamp(s.stoneCount, 0, kStoneCount);
    card.details = characterName(card.world, card.character) + " of " + worldLabel(card.world) + "\nSecret Stones " +
                   std::to_string(secret) + "/7    Divine Stones " + std::to_string(stonesIn(s.divineMask)) + "/7";
    return card;
}

SlotCard emptySlotCard() {
    SlotCard card;
    card.heading = "New Game";
    card.details = "Pick a world and a character";
    return card;
}

SlotCard unreadableSlotCard(int slot) {
    SlotCard card;
    card.kind = SlotCard::Kind::Unreadable;
    card.heading = "Can't be read";
    card.details = slotFileName(slot) + " is left as it is";
    return card;
}

SlotCard readSlotCard(int slot) {
    if (!slotReadable(slot)) return unreadableSlotCard(slot);
    return slotExists(slot) ? slotCardOf(loadSlot(slot)) : emptySlotCard();
}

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
