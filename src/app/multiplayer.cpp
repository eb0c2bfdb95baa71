/*
 * Joins the lobby client to the game shell. Each frame tickMultiplayer turns discovery on only
 * while the main Multiplayer page is shown and no lobby is active. It applies the lobby's events
 * in order and, during a lobby round, sends this player's position on a timer. A round start from
 * the lobby stores the player's own progress in progressBeforeLobby and clears the current slot;
 * endLobbyPlay gives it back and reapplies the character look. round.lobby.world is the shared
 * marker: it is negative outside a lobby round, and playingForLobby, the ghosts and the HUD line
 * all test it.
 */
#include "app/multiplayer.h"

#include <SFML/Window/Clipboard.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/game_state.h"
#include "app/screen_hooks.h"
#include "app/sound.h"
#include "app/status.h"
#include "game/core/rainbow.h"
#include "game/cast/character_look.h"
#include "game/cast/zones.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "net/invite.h"

namespace {

const char* const kNotACode = "That doesn't look like an invite code. It's like ZELK-ABC-DEFG.";


// Lobby play is ended first, so the player's own progress is back before the screen changes. The
// pause is cleared only when the player was away from the Multiplayer screen, for example in a
// round.
void leftTheLobby(GameState& gs) {
    endLobbyPlay(gs);
    if (gs.screen != Screen::Multiplayer) {
        gs.screen = Screen::Multiplayer;
        gs.paused = false;
    }
    gs.multiplayer.page = MultiplayerPage::Main;
    showStatus(gs, "Multiplayer", "Disconnected from the lobby");
    playEffect(gs, "hurt");
}

// The host's round begins here too: the lobby's character, its course.
void startRoundOfLobby(GameState& gs, const LobbyRoundSettings& r) {
    World& world = gs.world;
    // Progress is stored only for the first lobby round. Lines below overwrite the world and the
    // character with the lobby's, so storing again on a later round would save the lobby's values
    // instead of the player's.
    if (!playingForLobby(gs)) {
        // The slot's game was saved when the player left it for the menu;
        // from here on the round is the lobby's, and no slot is in play.
        gs.multiplayer.progressBeforeLobby = world.progress;
        gs.currentSlot = -1;
    }
    world.progress.world = gs.lobby.ownTable;
    world.progress.character = gs.lobby.ownIndex;
    LobbyRoundLink& link = world.round.lobby;
    link.world = r.world;
    link.roundTime = 0.f;
    link.goalReported = false;
    // Only Together mode keeps the player in the course; Race and any other mode leave
    // stayInCourse false.
    link.stayInCourse = r.mode == RoundMode::Together;
    world.makerTestActive = false;
    startRound(world, r.zone, r.act);
    placePlayer(world.player, world.round.startPosition);
    endForm(world.round.form);
    gs.paused = false;
    gs.screen = Screen::Playing;
    // A zero timer makes the next playLobbyRound send a position at once, because it subtracts dt
    // before testing for a positive value.
    gs.multiplayer.sendTimer = 0.f;
}

// Bit 1 is always set and means on the course. Bit 2 is an active form, bit 4 a divine form (only
// with bit 2), and bit 8 invulnerability. An active divine form with no invulnerability gives
// 1|2|4 = 7. ghostShown reads the same bits.
std::uint8_t positionFlags(const World& world) {
    const FormState& f = world.round.form;
    std::uint8_t flags = 1;
    if (f.active) flags |= 2;
    if (f.active && f.divine) flags |= 4;
    if (world.round.invulnerableTime > 0.f) flags |= 8;
    return flags;
}

bool ghostShown(const GameState& gs, const LobbyPlayer& p) {
    const RoundState& r = gs.world.round;
    // A ghost is hidden for this player's own id, for an entry whose age is over 2 seconds, or
    // when the on-course bit 1 is clear.
    if (p.id == gs.lobby.ownId || p.age > 2.f || !(p.flags & 1)) return false;
    if (p.zone != r.zone || p.round != r.round) return false;
    // In a race, a player who already has a place is no longer drawn.
    if (gs.lobby.round.mode == RoundMode::Race && p.place > 0) return false;
    // Invulnerable: blinking.
    return !(p.flags & 8) || int(gs.world.player.playTime * 12.f) % 2 == 1;
}

}  // namespace

void tickMultiplayer(GameState& gs, float dt) {
    bool browse = gs.screen == Screen::Multiplayer && gs.multiplayer.page == MultiplayerPage::Main &&
                  !isActive(gs.lobby);
    setBrowsing(gs.lobby.discovery, browse, gs.lobby.endpoints);
    for (const LobbyEvent& e : tickLobby(gs.lobby, dt)) applyLobbyEvent(gs, e);
    playLobbyRound(gs, dt);
}

void playLobbyRound(GameState& gs, float dt) {
    if (gs.screen != Screen::Playing || !isInLobby(gs.lobby) || gs.world.round.lobby.world < 0) return;
    World& world = gs.world;
    world.round.lobby.roundTime += dt;
    gs.multiplayer.sendTimer -= dt;
    // Example: with 0.016 s frames, a timer reset to 0.05 falls to 0.002 after three frames and
    // below zero on the fourth, so a position goes out every fourth frame.
    if (gs.multiplayer.sendTimer > 0.f) return;
    gs.multiplayer.sendTimer = 0.05f;
    sendPosition(gs.lobby, world.player.body.position, world.player.rollAngle, positionFlags(world),
                 world.round.zone, world.round.round);
}

void reportLobbyFinish(GameState& gs, float roundTime) { reportFinish(gs.lobby, roundTime); }

void returnToLobby(GameState& gs) {
    // The others stop drawing this player, and a race goes on without them.
    if (gs.screen == Screen::Playing && isInLobby(gs.lobby) && playingForLobby(gs)) {
        const World& world = gs.world;
        sendPosition(gs.lobby, world.player.body.position, world.player.rollAngle, kOffTheCourse, world.round.zone,
                     world.round.round);
    }
    endForm(gs.world.round.form);
    gs.paused = false;
    gs.screen = Screen::Multiplayer;
    // The Lobby page is chosen only while the lobby is still active; otherwise the main page.
    gs.multiplayer.page = isActive(gs.lobby) ? MultiplayerPage::Lobby : MultiplayerPage::Main;
    gs.view.setCenter(kScreenWidth / 2.f, kScreenHeight / 2.f);
}

std::vector<GhostLook> lobbyGhosts(const GameState& gs) {
    std::vector<GhostLook> ghosts;
    if (!isInLobby(gs.lobby) || gs.world.round.lobby.world < 0) return ghosts;
    float time = gs.world.player.playTime;
    for (const LobbyPlayer& p : gs.lobby.players) {
        if (!ghostShown(gs, p)) continue;
        GhostLook g;
        g.position = p.shown;
        g.radius = gs.world.player.body.radius;
        // Any nonzero table maps to 1, and the index is clamped to that table's character count,
        // so any value from the network picks an existing character.
        g.table = p.table != 0 ? 1 : 0;
        g.index = std::clamp(p.index, 0, characterCount(g.table) - 1);
        // The rainbow of a divine form is offset by the player's id, so several such ghosts do not
        // cycle in step.
        g.fill = (p.flags & 4) ? rainbowColour(time + float(p.id))
                 : (p.flags & 2) ? sf::Color::White
                                 : characterColour(g.table, g.index);
        g.angle = p.angle;
        g.heading = p.target - p.shown;
        g.name = p.name;
        ghosts.push_back(g);
    }
    return ghosts;
}

std::string lobbyHudLine(const GameState& gs) {
    if (!isInLobby(gs.lobby) || gs.world.round.lobby.world < 0) return {};
    float t = gs.world.round.lobby.roundTime;
    int minutes = int(t / 60.f);
    char clock[32];
    // Example: t = 75.3 gives 1 minute and 15.3 seconds, printed "1:15.3". %04.1f pads to width
    // four, so 5.3 seconds prints as "05.3".
    std::snprintf(clock, sizeof clock, "%d:%04.1f", minutes, double(t - 60.f * float(minutes)));
    return std::string(gs.lobby.round.mode == RoundMode::Race ? "RACE  " : "TOGETHER  ") + clock + "   " +
           std::to_string(gs.lobby.players.size()) + " players";
}

bool lobbyActive(const GameState& gs) { return isActive(gs.lobby); }
bool playingForLobby(const GameState& gs) { return gs.world.round.lobby.world >= 0; }

void endLobbyPlay(GameState& gs) {
    gs.world.round.lobby.world = -1;
    // With nothing stored, the progress is left as it is and only the marker is reset.
    if (!gs.multiplayer.progressBeforeLobby) return;
    gs.world.progress = *gs.multiplayer.progressBeforeLobby;
    gs.multiplayer.progressBeforeLobby.reset();
    applyCharacterLook(gs.world.player, gs.world.progress.world, gs.world.progress.character);
}
bool lobbyJoined(const GameState& gs) { return isInLobby(gs.lobby); }

void applyLobbyEvent(GameState& gs, const LobbyEvent& e) {
    switch (e.kind) {
        case LobbyEventKind::Joined: playEffect(gs, "gem"); break;
        case LobbyEventKind::Notice: showStatus(gs, "Multiplayer", e.text); break;
        case LobbyEventKind::Left: leftTheLobby(gs); break;
        case LobbyEventKind::RoundStart: startRoundOfLobby(gs, e.round); break;
        case LobbyEventKind::AllZonesCleared: returnToLobby(gs); break;
    }
}

void joinInviteFromField(GameState& gs) {
    InviteCode code = decodeInvite(gs.inviteField);
    // An invalid code sets the failure text and falls through to the hurt sound. A join that
    // returns false also reaches that sound; a successful join switches to the Lobby page and
    // returns before it.
    if (!code.valid) {
        gs.lobby.lastFailure = kNotACode;
    } else if (joinLobby(gs.lobby, code.address, lobbyPortOfInvite(gs.lobby.endpoints, code), code.global,
                         gs.playerName, gs.world.progress.world, gs.world.progress.character)) {
        gs.multiplayer.page = MultiplayerPage::Lobby;
        return;
    }
    if (gs.soundVolume > 0) playEffect(gs, "hurt");
}

void pasteInviteText(GameState& gs, const std::string& clipboard) {
    InviteCode code = decodeInvite(clipboard);
    // A valid code is encoded again from its decoded parts. Clipboard text that is empty is
    // ignored without a message.
    if (code.valid)
        gs.inviteField = encodeInvite(code.address, invitePortIndex(code.port), code.global);
    else if (!clipboard.empty())
        showStatus(gs, "No invite code in what you copied", "Multiplayer");
}

void pasteInvite(GameState& gs) { pasteInviteText(gs, clipboardAscii()); }

void copyInvite(GameState& gs) {
    // Nothing is copied unless a lobby is active and has a code.
    if (!isActive(gs.lobby) || gs.lobby.inviteCode.empty()) return;
    sf::Clipboard::setString(inviteCopyText(gs.lobby.inviteCode));
    showStatus(gs, "Invite copied!", "Paste it to your friends");
    playEffect(gs, "gem");
}
