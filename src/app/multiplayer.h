#pragma once
#include <string>
#include <vector>

#include "game/draw/play_scene.h"

struct GameState;
struct LobbyEvent;

// The shell's side of the lobby: ticking it every frame, reacting to what it
// reports, and the invite actions of the Multiplayer screen.

void tickMultiplayer(GameState& gs, float dt);  // every frame, whatever the screen
bool lobbyActive(const GameState& gs);           // hosting, joining or joined
bool lobbyJoined(const GameState& gs);           // hosting, or welcomed by a host
// The round loaded is a lobby's (from its first round start until the lobby
// is left): nothing of it is the single-player game's to save.
bool playingForLobby(const GameState& gs);
// The lobby is behind us: the round is no longer a lobby's and the
// player's own progress is back.
void endLobbyPlay(GameState& gs);

// The code field's text decoded: a join starts, or the last-failure text
// says it is no code (and the hurt sound plays).
void joinInviteFromField(GameState& gs);
// Ctrl+V in the code field: a code found in the clipboard replaces the field.
void pasteInvite(GameState& gs);
void pasteInviteText(GameState& gs, const std::string& clipboard);
// The lobby's code with a line for friends, onto the clipboard.
void copyInvite(GameState& gs);
void applyLobbyEvent(GameState& gs, const LobbyEvent& event);

// A lobby round: this player reached the goal (reported once a round), and
// the way back to the Multiplayer screen (its Lobby page while a lobby is on).
void reportLobbyFinish(GameState& gs, float roundTime);
void returnToLobby(GameState& gs);
// While playing in a lobby: the round clock and 20 positions a second.
void playLobbyRound(GameState& gs, float dt);
// The other players as the round shows them, and the line over the round.
std::vector<GhostLook> lobbyGhosts(const GameState& gs);
std::string lobbyHudLine(const GameState& gs);
