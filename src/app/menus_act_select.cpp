// The act select: every zone of the player's world with its three rounds,
// and the Doomsday Zone once it is open.
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "game/cast/zones.h"

namespace {

// Rows are 72 apart from 92: zone 0 at 92, zone 2 at 236, zone 4 at 380.
float rowTop(int zone) { return 92.f + 72.f * float(zone); }

void drawBackground(sf::RenderTarget& target) {
    sf::VertexArray sky(sf::Quads, 4);
    sf::Color top(20, 18, 50), bottom(45, 20, 60);
    sky[0] = sf::Vertex({0.f, 0.f}, top);
    sky[1] = sf::Vertex({800.f, 0.f}, top);
    // Corners go top-left, top-right, bottom-right, bottom-left, fading from the top colour to the
    // bottom one.
    sky[2] = sf::Vertex({kScreenWidth, kScreenHeight}, bottom);
    sky[3] = sf::Vertex({0.f, 600.f}, bottom);
    target.draw(sky);
}

// Takes the button by value, so the dimmed colours never reach the stored button.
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
        // Indexed [zone][round - 1], so round 1 is column 0.
        const Button& button = gs.menus.actSelect.rounds[size_t(zone)][size_t(r - 1)];
        if (actRoundOpen(gs, zone, r))
            drawButton(button, target);
        else
            drawDimmed(button, target);
    }
}

}  // namespace

bool actRoundOpen(const GameState& gs, int zone, int round) {
    // No Save mode opens every round; otherwise a round is open when its act index is at most the
    // highest act reached.
    return gs.noSaveMode || actIndex(zone, round) <= gs.world.progress.highestAct;
}

bool doomsdayOpen(const GameState& gs) {
    // All four must hold: highestAct at least 14, divineMask equal to kAllStones, world 0, and a
    // character index other than 0.
    return gs.world.progress.highestAct >= 14 && gs.world.progress.divineMask == kAllStones &&
           gs.world.progress.world == 0 && gs.world.progress.character != 0;
}

namespace menus {

void chooseRound(GameState& gs, int zone, int round) {
    // A closed round ignores the click; an open one starts, unpauses, switches to Playing and
    // saves progress.
    if (!actRoundOpen(gs, zone, round)) return;
    startRoundAtStart(gs, zone, round);
    gs.paused = false;
    gs.screen = Screen::Playing;
    saveProgress(gs);
}

void clickActSelect(GameState& gs, sf::Vector2f p) {
    const ActSelectButtons& b = gs.menus.actSelect;
    for (int z = 0; z < kZonesPerWorld; ++z)
        for (int r = 1; r <= kRoundsPerZone; ++r)
            if (buttonHit(b.rounds[size_t(z)][size_t(r - 1)], p)) return chooseRound(gs, z, r);
    if (buttonHit(b.doomsday, p)) {
        // The Doomsday button is hit-tested even while hidden, but does nothing until doomsdayOpen
        // holds.
        if (!doomsdayOpen(gs)) return;
        gs.paused = false;
        startDoomsdayZone(gs);
    } else if (buttonHit(b.back, p)) {
        // Back returns to the stored previous screen and view centre, and leaves the game paused.
        gs.screen = gs.previousScreen;
        gs.view.setCenter(gs.savedViewCentre);
        gs.paused = true;
    }
}

void drawActSelect(const GameState& gs, sf::RenderTarget& target) {
    drawBackground(target);
    target.draw(outlinedText(gs, "ACT SELECT", 40, {400.f, 22.f}, sf::Color::White, 3.f,
                             sf::Color(30, 30, 70)));
    for (int z = 0; z < kZonesPerWorld; ++z) drawZoneRow(gs, target, z);
    // The Secret label and the Doomsday button appear only when it is open.
    if (doomsdayOpen(gs)) {
        sf::Text secret("Secret", gs.font, 24);
        secret.setFillColor(sf::Color(255, 120, 120));
        secret.setPosition(95.f, 462.f);
        target.draw(secret);
        drawButton(gs.menus.actSelect.doomsday, target);
    }
    drawButton(gs.menus.actSelect.back, target);
}

}  // namespace menus
