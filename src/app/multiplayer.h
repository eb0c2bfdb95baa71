#pragma once
#include <string>

struct GameState;
struct LobbyEvent;

// The shell's side of the lobby: ticking it every frame, reacting to what it
// reports, and the invite actions of the Multiplayer screen.

void tickMultiplayer(GameState& gs, float dt);  // every frame, whatever the screen
bool lobbyActive(const GameState& gs);           // hosting, joining or joined
bool lobbyJoined(const GameState& gs);           // hosting, or welcomed by a host

// The code field's text decoded: a join starts, or the last-failure text
// says it is no code (and the hurt sound plays).
void joinInviteFromField(GameState& gs);
// Ctrl+V in the code field: a code found in the clipboard replaces the field.
void pasteInvite(GameState& gs);
void pasteInviteText(GameState& gs, const std::string& clipboard);
// The lobby's code with a line for friends, onto the clipboard.
void copyInvite(GameState& gs);
void applyLobbyEvent(GameState& gs, const LobbyEvent& event);
