// A new game: the world and the character, then Start.
#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "game/cast/character_look.h"
#include "game/cast/zones.h"
#include "game/draw/character_shape.h"

namespace {

// The six buttons are listed in the order of NewGameButtons' fields: world arrows at y 220,
// character arrows at y 300, then Start and Back. The aggregate initialisation depends on that
// order.
void build(GameState& gs, const ButtonMaker& make) {
    gs.menus.newGame = {make("<", 260, 220, 40, 40),       make(">", 500, 220, 40, 40),
                        make("<", 260, 300, 40, 40),       make(">", 500, 300, 40, 40),
                        make("Start", 300, 440, 200, 60), make("Back", 250, 520, 150, 50)};
}

// No Save mode starts from the fresh record; a slot from what it holds.
void startNewGame(GameState& gs) {
    // A default SaveSlot is used in No Save mode or when no slot is chosen (currentSlot below 0).
    // enterSlotRound switches to Playing, and only after that does saveProgress run.
    SaveSlot s;
    if (!gs.noSaveMode && gs.currentSlot >= 0) s = loadSlot(gs.currentSlot);
    enterSlotRound(gs, s);
    saveProgress(gs);
}

void stepWorld(GameState& gs, int step) {
    // The double modulo keeps the index in [0, kWorldCount) for negative steps. With 3 worlds,
    // world 0 and step -1 gives (-1 % 3 + 3) % 3 = 2. The character resets to 0 because the new
    // world may have fewer characters.
    gs.world.progress.world = ((gs.world.progress.world + step) % kWorldCount + kWorldCount) % kWorldCount;
    gs.world.progress.character = 0;
    applyCharacterLook(gs.world.player, gs.world.progress.world, 0);
}

void stepCharacter(GameState& gs, int step) {
    int count = characterCount(gs.world.progress.world);
    // This is the same wrap-around, using the current world's characterCount. The count must be at
    // least 1, or the modulo divides by zero.
    gs.world.progress.character = ((gs.world.progress.character + step) % count + count) % count;
    applyCharacterLook(gs.world.player, gs.world.progress.world, gs.world.progress.character);
}

// Only the first button hit acts, so one click makes one change.
void click(GameState& gs, sf::Vector2f p) {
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

void padButtons(const GameState& gs, std::vector<const Button*>& list) {
    const NewGameButtons& b = gs.menus.newGame;
    for (const Button* button : {&b.worldPrev, &b.worldNext, &b.characterPrev, &b.characterNext, &b.start, &b.back})
        list.push_back(button);
}

// The header shows the slot number 1-based; "Slot 1" is slot index 0. The labels and preview all
// share x 400 and are stacked by y.
void draw(const GameState& gs, sf::RenderTarget& target) {
    int world = gs.world.progress.world;
    int character = gs.world.progress.character;
    std::string header = gs.noSaveMode ? "No Save" : "Slot " + std::to_string(gs.currentSlot + 1);
    target.draw(menus::outlinedText(gs, header, 40, {400.f, 130.f}, sf::Color::White, 3.f, sf::Color(30, 30, 60)));
    sf::Color labelColour = worldLabelColour(world);
    target.draw(menus::outlinedText(gs, worldLabel(world), 28, {400.f, 240.f}, labelColour, 2.f,
                                    sf::Color(20, 10, 50)));
    target.draw(menus::outlinedText(gs, characterName(world, character), 28, {400.f, 320.f}, labelColour, 2.f,
                                    sf::Color(20, 10, 50)));
    target.draw(menus::outlinedText(gs, characterAbilityLine(world, character), 17, {400.f, 356.f},
                                    sf::Color(225, 225, 245), 2.f, sf::Color(20, 10, 50)));
    drawCharacterShape(target, world, character, {400.f, 402.f}, 28.f, 0.f);
    drawScreenButtons(gs, target);
}

}  // namespace

// Esc (the back hook) goes to the save slots, the same as the Back button.
const ScreenRow kNewGameScreen = [] {
    ScreenRow row;
    row.buildButtons = build;
    row.padButtons = padButtons;
    row.menuClick = click;
    row.drawButtons = draw;
    row.back = [](GameState& gs) { gs.screen = Screen::SaveSlots; };
    row.music = MusicRule::Menu;
    return row;
}();
