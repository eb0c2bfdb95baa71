// Act select, opened from the pause menu: every zone of the player's world
// with its three rounds, and the Doomsday Zone once it is open.
#include "app/screens/act_select.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "app/screens/page_frame.h"
#include "game/cast/zones.h"

namespace {

// Each zone gets a line of three buttons at y = 92 + 72 * zone, one column per round; names and
// columns hold three entries, so kRoundsPerZone may not exceed three.
void build(GameState& gs, const ButtonMaker& make) {
    ActSelectButtons& b = gs.menus.actSelect;
    const char* names[3] = {"Act 1", "Mini Boss", "Boss"};
    const float columns[3] = {380.f, 510.f, 640.f};
    for (int z = 0; z < kZonesPerWorld; ++z)
        for (int r = 0; r < kRoundsPerZone; ++r)
            b.rounds[size_t(z)][size_t(r)] = make(names[r], columns[r], 92.f + 72.f * float(z), 120, 52);
    b.doomsday = make("DOOMSDAY ZONE", 380, 452, 380, 52);
    b.doomsday.label.setFillColor(sf::Color(255, 140, 140));
    b.back = make("Back", 40, 530, 150, 50);
}

// Must match the y that build uses, so the swatches and name line up with that zone's buttons.
float rowTop(int zone) { return 92.f + 72.f * float(zone); }

void drawBackground(sf::RenderTarget& target) {
    sf::VertexArray sky(sf::Quads, 4);
    sf::Color top(20, 18, 50), bottom(45, 20, 60);
    sky[0] = sf::Vertex({0.f, 0.f}, top);
    sky[1] = sf::Vertex({800.f, 0.f}, top);
    sky[2] = sf::Vertex({kScreenWidth, kScreenHeight}, bottom);
    sky[3] = sf::Vertex({0.f, 600.f}, bottom);
    target.draw(sky);
}

// The button is taken by value, so recolouring it leaves the stored button's colours as they were.
void drawDimmed(Button button, sf::RenderTarget& target) {
    button.shape.setFillColor(sf::Color(32, 32, 46));
    button.shape.setOutlineColor(sf::Color(75, 75, 100));
    button.label.setFillColor(sf::Color(105, 105, 120));
    drawButton(button, target);
}

void drawZoneRow(const GameState& gs, sf::RenderTarget& target, int zone) {
    const Zone& z = zoneAt(gs.world.progress.world, zone);
    float y = rowTop(zone);
    sf::RectangleShape sky({40.f, 26.f});
    sky.setPosition(40.f, y + 4.f);
    sky.setFillColor(z.skyTop);
    target.draw(sky);
    sf::RectangleShape ground({40.f, 18.f});
    ground.setPosition(40.f, y + 30.f);
    ground.setFillColor(z.groundTop);
    target.draw(ground);

    bool known = actRoundOpen(gs, zone, 1);
    sf::Text name(known ? z.name : "???", gs.font, 24);
    name.setFillColor(known ? sf::Color::White : sf::Color(120, 120, 130));
    name.setPosition(95.f, y + 10.f);
    target.draw(name);

    for (int r = 1; r <= 3; ++r) {
        const Button& button = gs.menus.actSelect.rounds[size_t(zone)][size_t(r - 1)];
        if (actRoundOpen(gs, zone, r))
            drawButton(button, target);
        else
            drawDimmed(button, target);
    }
}

// A closed round is ignored; the round starts from its beginning, unpaused, and progress is saved
// only after the screen has become Playing.
void chooseRound(GameState& gs, int zone, int round) {
    if (!actRoundOpen(gs, zone, round)) return;
    menus::startRoundAtStart(gs, zone, round);
    gs.paused = false;
    gs.screen = Screen::Playing;
    saveProgress(gs);
}

// Back to the paused round it was opened from.
void goBack(GameState& gs) {
    // Restores the screen and view centre that openActSelect stored, and leaves the round paused.
    gs.screen = gs.previousScreen;
    gs.view.setCenter(gs.savedViewCentre);
    gs.paused = true;
}

// Rounds are numbered from 1 while the button array counts from 0; the first button hit wins.
void click(GameState& gs, sf::Vector2f p) {
    const ActSelectButtons& b = gs.menus.actSelect;
    for (int z = 0; z < kZonesPerWorld; ++z)
        for (int r = 1; r <= kRoundsPerZone; ++r)
            if (buttonHit(b.rounds[size_t(z)][size_t(r - 1)], p)) return chooseRound(gs, z, r);
    if (buttonHit(b.doomsday, p)) {
        // A click on the Doomsday button does nothing while the zone is closed.
        if (!doomsdayOpen(gs)) return;
        gs.paused = false;
        startDoomsdayZone(gs);
    } else if (buttonHit(b.back, p)) {
        goBack(gs);
    }
}

// Only open rounds, and the Doomsday button when open, can be reached by pad; Back is always last.
void padButtons(const GameState& gs, std::vector<const Button*>& list) {
    const ActSelectButtons& b = gs.menus.actSelect;
    for (int z = 0; z < kZonesPerWorld; ++z)
        for (int r = 1; r <= kRoundsPerZone; ++r)
            if (actRoundOpen(gs, z, r)) list.push_back(&b.rounds[size_t(z)][size_t(r - 1)]);
    if (doomsdayOpen(gs)) list.push_back(&b.doomsday);
    list.push_back(&b.back);
}

// Set as the drawButtons hook, so the whole page is drawn in menu space.
void draw(const GameState& gs, sf::RenderTarget& target) {
    drawBackground(target);
    drawScreenHeading(gs, target, "ACT SELECT");
    for (int z = 0; z < kZonesPerWorld; ++z) drawZoneRow(gs, target, z);
    if (doomsdayOpen(gs)) {
        sf::Text secret("Secret", gs.font, 24);
        secret.setFillColor(sf::Color(255, 120, 120));
        secret.setPosition(95.f, 462.f);
        target.draw(secret);
        drawButton(gs.menus.actSelect.doomsday, target);
    }
    drawButton(gs.menus.actSelect.back, target);
}

}  // namespace

bool actRoundOpen(const GameState& gs, int zone, int round) {
    // No-save mode opens every round; otherwise a round is open when its act index is not past the
    // highest act reached.
    return gs.noSaveMode || actIndex(zone, round) <= gs.world.progress.highestAct;
}

bool doomsdayOpen(const GameState& gs) {
    // All three must hold: highest act at least 14, every divine stone gathered, and a character
    // able to go divine in that world.
    return gs.world.progress.highestAct >= 14 && gs.world.progress.divineMask == kAllStones &&
           characterCanGoDivine(gs.world.progress.world, gs.world.progress.character);
}

void openActSelect(GameState& gs) {
    // Nothing happens where act select is not offered; otherwise the screen and view centre are
    // stored for goBack, and the view is centred on the screen's middle.
    if (!menus::actSelectOffered(gs)) return;
    gs.previousScreen = gs.screen;
    gs.savedViewCentre = gs.view.getCenter();
    gs.screen = Screen::ActSelect;
    gs.view.setCenter(kScreenWidth / 2.f, kScreenHeight / 2.f);
}

// The row has no draw hook, only drawButtons; KeepCurrent leaves the paused round's music playing.
const ScreenRow kActSelectScreen = [] {
    ScreenRow row;
    row.buildButtons = build;
    row.padButtons = padButtons;
    row.menuClick = click;
    row.drawButtons = draw;
    row.back = goBack;
    row.music = MusicRule::KeepCurrent;
    return row;
}();
