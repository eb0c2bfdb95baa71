#include "app/multiplayer.h"

#include <SFML/Window/Clipboard.hpp>

#include "app/game_state.h"
#include "app/screen_hooks.h"
#include "app/sound.h"
#include "app/status.h"
#include "net/invite.h"

namespace {

const char* const kNotACode = "That doesn't look like an invite code. It's like ZELK-ABC-DEFG.";

// The clipboard as plain ASCII; other characters are dropped, never guessed at.
std::string clipboardAscii() {
    std::string text;
    for (sf::Uint32 c : sf::Clipboard::getString())
        if (c < 128) text += char(c);
    return text;
}

void leftTheLobby(GameState& gs) {
    gs.world.round.lobby.world = -1;
    if (gs.screen != Screen::Multiplayer) {
        gs.screen = Screen::Multiplayer;
        gs.paused = false;
    }
    showStatus(gs, "Multiplayer", "Disconnected from the lobby");
    playEffect(gs, "hurt");
}

}  // namespace

void tickMultiplayer(GameState& gs, float dt) {
    for (const LobbyEvent& e : tickLobby(gs.lobby, dt)) applyLobbyEvent(gs, e);
}

bool lobbyActive(const GameState& gs) { return isActive(gs.lobby); }
bool lobbyJoined(const GameState& gs) { return isInLobby(gs.lobby); }

void applyLobbyEvent(GameState& gs, const LobbyEvent& e) {
    switch (e.kind) {
        case LobbyEventKind::Joined: playEffect(gs, "gem"); break;
        case LobbyEventKind::Notice: showStatus(gs, "Multiplayer", e.text); break;
        case LobbyEventKind::Left: leftTheLobby(gs); break;
        // Playing a lobby's rounds comes with the lobby screens.
        case LobbyEventKind::RoundStart:
        case LobbyEventKind::AllZonesCleared: break;
    }
}

void joinInviteFromField(GameState& gs) {
    InviteCode code = decodeInvite(gs.inviteField);
    if (!code.valid) {
        gs.lobby.lastFailure = kNotACode;
    } else if (joinLobby(gs.lobby, code.address, lobbyPortOfInvite(gs.lobby.endpoints, code), code.global,
                         gs.playerName, gs.world.progress.world, gs.world.progress.character)) {
        return;
    }
    if (gs.soundVolume > 0) playEffect(gs, "hurt");
}

void pasteInviteText(GameState& gs, const std::string& clipboard) {
    InviteCode code = decodeInvite(clipboard);
    if (code.valid)
        gs.inviteField = encodeInvite(code.address, invitePortIndex(code.port), code.global);
    else if (!clipboard.empty())
        showStatus(gs, "No invite code in what you copied", "Multiplayer");
}

void pasteInvite(GameState& gs) { pasteInviteText(gs, clipboardAscii()); }

void copyInvite(GameState& gs) {
    if (!isActive(gs.lobby) || gs.lobby.inviteCode.empty()) return;
    sf::Clipboard::setString(inviteCopyText(gs.lobby.inviteCode));
    showStatus(gs, "Invite copied!", "Paste it to your friends");
    playEffect(gs, "gem");
}
