#pragma once
// Shared by the lobby's own files: building and sending its messages.
#include <string>

#include "net/lobby.h"
#include "net/messages.h"

namespace lobbyimpl {

// To every welcomed client (hosting).
void broadcastFrame(Lobby& lobby, const std::string& frame);
template <typename M>
void broadcast(Lobby& lobby, const M& message) {
    broadcastFrame(lobby, encodeMessage(message));
}
void broadcastState(Lobby& lobby);
// A notice to every client and to the host's own events.
void announce(Lobby& lobby, const std::string& text);
void addEvent(Lobby& lobby, LobbyEventKind kind, const std::string& text = {});

LobbyPlayer* playerById(Lobby& lobby, int id);
// Stores a position on a player: it jumps there when the last one is old or
// names another zone or round, else it slides.
void placePlayer(LobbyPlayer& player, const PositionFields& at);

// One message from a client (hosting) or from the host (a client); the
// latter returns false when the message ended the lobby.
void hostHandlePayload(Lobby& lobby, Peer& peer, const std::string& payload);
bool clientHandlePayload(Lobby& lobby, const std::string& payload);

void hostTick(Lobby& lobby, float dt);
void clientTick(Lobby& lobby, float dt);
void hostFinish(Lobby& lobby, int playerId, float time);
// A player went back to the lobby page: out of a running race.
void hostLeftCourse(Lobby& lobby, int playerId);

}  // namespace lobbyimpl
