#include "app/screen_hooks.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include "achievements/achievements_screen.h"
#include "app/game_state.h"
#include "app/menus.h"
#include "app/message_card.h"
#include "app/title_scene.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "app/screens/true_zelk.h"

void updateCurrentScreen(GameState& gs) {
    refreshMenuLabels(gs);
    updatePlayerTimers(gs, gs.dt);
    switch (gs.screen) {
        case Screen::Playing:
            updatePlayFrame(gs);
            break;
        case Screen::DebugFly:
            updateDebugFlyFrame(gs);
            break;
        default:
            break;
    }
}

void drawCurrentScreen(const GameState& gs, sf::RenderTarget& target) {
    switch (gs.screen) {
        case Screen::Title:
        case Screen::Mods:
        case Screen::Multiplayer:
        case Screen::Maker:
        case Screen::SpecialStage:
        case Screen::DoomsdayZone:
            drawTitleScene(gs, target);
            break;
        case Screen::Playing:
        case Screen::DebugFly:
            drawPlayScreen(gs, target);
            break;
        case Screen::Achievements:
            drawAchievementsScreen(gs, target);
            break;
        case Screen::MessageCard:
            drawMessageCard(gs, target);
            break;
        case Screen::TrueZelk:
            drawTrueZelk(gs, target);
            break;
        default:
            break;
    }
    drawMenus(gs, target);
}

void handleDebugClick(GameState& gs, sf::Vector2f coursePoint, bool left) {
    if (left)
        placeDebugItem(gs, coursePoint);
    else
        removeDebugItem(gs, coursePoint);
}
void moveDebugSelection(GameState& gs, int step) { moveDebugItemSelection(gs, step); }
void steerSpecialStage(GameState&, int) {}
void confirmTempleWarning(GameState&) {}
void leaveMultiplayerScreen(GameState& gs) { gs.screen = Screen::Title; }
void pasteInvite(GameState&) {}

void tickMultiplayer(GameState&, float) {}
bool lobbyActive(const GameState&) { return false; }
bool lobbyJoined(const GameState&) { return false; }
void joinInviteFromField(GameState&) {}

bool installModFile(GameState&, const std::string&, std::string&) { return false; }
void rescanMods(GameState&) {}
int enabledModCount(const GameState&) { return 0; }

void startDoomsdayZone(GameState& gs) { gs.screen = Screen::DoomsdayZone; }
void restartDoomsdayZone(GameState&) {}
void restartMakerTest(GameState&) {}
void endMakerTest(GameState& gs) {
    gs.makerTestActive = false;
    gs.screen = Screen::Maker;
}
float makerScrollX(const GameState&) { return 0.f; }
void returnToLobby(GameState& gs) { gs.screen = Screen::Multiplayer; }
void endForms(GameState&) {}
void enterDebugFly(GameState& gs) {
    gs.round.form.chargeTime = 0.f;  // the placing screen clears a charge under way
    gs.screen = Screen::DebugFly;
}
void leaveDebugFly(GameState& gs) {
    gs.screen = Screen::Playing;
    leaveDebugFlight(gs);
}
