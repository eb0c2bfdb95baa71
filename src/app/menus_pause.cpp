// The pause menu over a paused round.
#include <SFML/Graphics/RectangleShape.hpp>

#include "app/game_state.h"
#include "app/multiplayer.h"
#include "app/menus_internal.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/screens/act_select.h"
#include "game/cast/character_look.h"
#include "game/round/round_flow.h"

namespace {

void restartRound(GameState& gs) {
    // Doomsday first, then a maker test; otherwise the current zone and round start again from the
    // start. Every path unpauses.
    if (gs.screen == Screen::DoomsdayZone) {
        restartDoomsdayZone(gs);
    } else if (gs.world.makerTestActive) {
        restartMakerTest(gs);
    } else {
        menus::startRoundAtStart(gs, gs.world.round.zone, gs.world.round.round);
        gs.screen = Screen::Playing;
    }
    gs.paused = false;
}

void quitToMenu(GameState& gs) {
    // A maker test or a lobby round returns there and skips the rest; otherwise progress is saved,
    // the form ended, the character's look restored and the title shown.
    if (gs.world.makerTestActive) {
        endMakerTest(gs);
        return;
    }
    if (lobbyActive(gs)) {
        returnToLobby(gs);
        return;
    }
    saveProgress(gs);
    endForm(gs.world.round.form);
    applyCharacterLook(gs.world.player, gs.world.progress.world, gs.world.progress.character);
    gs.paused = false;
    gs.screen = Screen::Title;
}

}  // namespace

namespace menus {

bool actSelectOffered(const GameState& gs) { return !gs.world.makerTestActive && !lobbyActive(gs); }

std::string pauseQuitLabel(const GameState& gs) {
    // The maker test is checked before the lobby, in the same order quitToMenu uses.
    if (gs.world.makerTestActive) return "Back to Editor";
    return lobbyActive(gs) ? "Back to Lobby" : "Quit to Menu";
}

void clickPause(GameState& gs, sf::Vector2f p) {
    const PauseButtons& b = gs.menus.pause;
    // Checked in order, with Act Select counted only where offered. A click that misses these
    // falls to the music row, then the sound row.
    if (buttonHit(b.resume, p))
        gs.paused = false;
    else if (buttonHit(b.restart, p))
        restartRound(gs);
    else if (actSelectOffered(gs) && buttonHit(b.actSelect, p))
        openActSelect(gs);
    else if (buttonHit(b.quit, p))
        quitToMenu(gs);
    else if (!clickVolumeRow(gs, b.music, true, p))
        clickVolumeRow(gs, b.sound, false, p);
}

void drawPause(const GameState& gs, sf::RenderTarget& target) {
    sf::RectangleShape shade({kScreenWidth, kScreenHeight});
    // A translucent black shade dims the paused round under the menu.
    shade.setFillColor(sf::Color(0, 0, 0, 160));
    target.draw(shade);
    target.draw(outlinedText(gs, "PAUSED", 48, {400.f, 120.f}, sf::Color::White, 3.f,
                             sf::Color(30, 30, 60)));
    const PauseButtons& b = gs.menus.pause;
    drawButton(b.resume, target);
    drawVolumeRow(b.music, target);
    drawVolumeRow(b.sound, target);
    drawButton(b.restart, target);
    if (actSelectOffered(gs)) drawButton(b.actSelect, target);  // a maker test or a lobby round has no acts to pick
    drawButton(b.quit, target);
}

}  // namespace menus
