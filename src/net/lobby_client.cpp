// A client's side of a lobby: hello, the host's state and positions,
// keep-alives and leaving when the host falls silent.
#include <algorithm>

#include "app/player_name.h"
#include "net/lobby_internal.h"
#include "net/peer_io.h"

namespace lobbyimpl {
namespace {

// At most this many messages are handled per tick, so a flooding host cannot hold up a frame; the
// rest wait for the next tick.
constexpr int kClientReceiveCap = 400;

// A host's numbers are only trusted within the game's own ranges.
LobbyRoundSettings clampRound(const RoundFields& f) {
    LobbyRoundSettings r;
    // Example: world 7 becomes 1, zone 9 becomes 4, act 0 becomes 1 and act 5 becomes 3; any mode
    // but 1 is a race.
    r.world = f.world != 0 ? 1 : 0;
    r.zone = std::min<int>(f.zone, 4);
    r.act = f.act == 0 ? 1 : std::min<int>(f.act, 3);
    r.mode = f.mode == 1 ? RoundMode::Together : RoundMode::Race;
    return r;
}

// The list in the order received; a known player keeps where it was seen.
void takeLobbyState(Lobby& lobby, const LobbyStateMessage& m) {
    lobby.round = clampRound(m.round);
    lobby.roundRunning = m.running;
    std::vector<LobbyPlayer> players;
    for (const PlayerEntry& e : m.players) {
        LobbyPlayer p;
        // Copying a known entry keeps its drawn position, target and age, so a state message does
        // not snap players back.
        if (const LobbyPlayer* known = findPlayer(lobby, e.id)) p = *known;
        p.id = e.id;
        p.name = sanitizePlayerName(e.name);
        p.table = e.table > 1 ? 1 : e.table;
        p.index = e.index;
        p.place = e.place;
        p.finishTime = e.time;
        players.push_back(p);
    }
    lobby.players = std::move(players);
}

void takeWelcome(Lobby& lobby, const WelcomeMessage& m) {
    lobby.ownId = m.id;
    lobby.joined = true;
    lobby.statusText = lobby.global ? "Joined over the internet." : "Joined on your local network.";
    addEvent(lobby, LobbyEventKind::Joined);
}

void takeRoundStart(Lobby& lobby, const RoundStartMessage& m) {
    lobby.round = clampRound(m.round);
    for (LobbyPlayer& p : lobby.players) p.place = 0, p.finishTime = 0.f;
    LobbyEvent e;
    e.kind = LobbyEventKind::RoundStart;
    e.round = lobby.round;
    lobby.events.push_back(e);
}

void takePosition(Lobby& lobby, const PositionFromHostMessage& m) {
    // Echoes of the own position are ignored; sendPosition already places the own player locally.
    if (m.id == lobby.ownId) return;
    if (LobbyPlayer* p = playerById(lobby, m.id)) placePlayer(*p, m.at);
}

}  // namespace

// Returns false when the lobby was left (the host said no).
bool clientHandlePayload(Lobby& lobby, const std::string& payload) {
    FieldReader r{payload};
    auto type = MessageType(readU8(r));
    // A message too short to hold a type byte is ignored rather than ending the connection.
    if (!r.ok) return true;
    switch (type) {
        case MessageType::Welcome: {
            WelcomeMessage m;
            if (decodeMessage(r, m)) takeWelcome(lobby, m);
            break;
        }
        case MessageType::Refusal: {
            RefusalMessage m;
            decodeMessage(r, m);
            // A refusal ends the lobby even when its body does not decode; false tells clientTick
            // that the host peer is gone.
            leaveWith(lobby, m.reason.empty() ? "The lobby said no." : m.reason);
            return false;
        }
        case MessageType::LobbyState: {
            LobbyStateMessage m;
            if (decodeMessage(r, m)) takeLobbyState(lobby, m);
            break;
        }
        case MessageType::RoundStart: {
            RoundStartMessage m;
            if (decodeMessage(r, m)) takeRoundStart(lobby, m);
            break;
        }
        case MessageType::Position: {
            PositionFromHostMessage m;
            if (decodeMessage(r, m)) takePosition(lobby, m);
            break;
        }
        case MessageType::Notice: {
            NoticeMessage m;
            if (decodeMessage(r, m))
                addEvent(lobby, LobbyEventKind::Notice, cleanReceivedText(m.text.substr(0, kNoticeLimit)));
            break;
        }
        case MessageType::AllZonesCleared: addEvent(lobby, LobbyEventKind::AllZonesCleared); break;
        default: break;
    }
    return true;
}

void clientTick(Lobby& lobby, float dt) {
    if (!lobby.host) return;
    Peer& host = *lobby.host;
    host.idle += dt;
    std::string payload;
    for (int n = 0; n < kClientReceiveCap && !host.dead && receiveMessage(host, payload); ++n) {
        host.idle = 0.f;
        // leaveWith has reset lobby.host, so `host` no longer refers to a live peer; returning at
        // once keeps it from being used.
        if (!clientHandlePayload(lobby, payload)) return;
    }
    lobby.keepAliveTimer += dt;
    if (lobby.keepAliveTimer > kKeepAliveInterval) {
        lobby.keepAliveTimer = 0.f;
        queueFrame(host, encodeMessage(KeepAliveMessage{}));
    }
    flushPeer(host);
    // The reason depends on whether a welcome ever came: a lost joined connection reads as the
    // host closing, a silent one as no answer.
    if (host.dead || host.idle > kLobbyTimeout)
        leaveWith(lobby, lobby.joined ? "The host closed the lobby (or the connection dropped)."
                                      : "The lobby didn't answer.");
}

}  // namespace lobbyimpl
