// The host's side of a lobby: accepting, welcoming or refusing, relaying
// positions, places in a race and moving on together.
#include <algorithm>
#include <iterator>

#include "app/player_name.h"
#include "net/lobby_internal.h"
#include "net/peer_io.h"

namespace lobbyimpl {
namespace {

constexpr int kHostReceiveCap = 200;

constexpr int kAcceptsPerFrame = 64;

bool waitingForHello(const Peer& p) { return p.playerId < 0 && !p.dead; }

std::size_t unwelcomedFrom(const Lobby& lobby, std::uint32_t address) {
    return std::size_t(std::count_if(lobby.clients.begin(), lobby.clients.end(), [&](const Peer& p) {
        return waitingForHello(p) && p.address == address;
    }));
}

// The connection that has waited longest without saying hello, or null.
Peer* oldestSilent(Lobby& lobby) {
    Peer* oldest = nullptr;
    for (Peer& p : lobby.clients)
        if (waitingForHello(p) && (!oldest || p.age > oldest->age)) oldest = &p;
    return oldest;
}

// Makes room in the hello waiting room for a newcomer: one address keeps at
// most a few places (its newest connection goes), and when the room is full
// the longest-silent connection makes way, so a flood of silent
// connections cannot keep an honest joiner out.
bool makeRoomFor(Lobby& lobby, std::uint32_t address) {
    if (unwelcomedFrom(lobby, address) >= kMaxUnwelcomedPerAddress) return false;
    std::size_t waiting = std::size_t(std::count_if(lobby.clients.begin(), lobby.clients.end(), waitingForHello));
    if (waiting >= kMaxUnwelcomed)
        if (Peer* oldest = oldestSilent(lobby)) {
            if (oldest->socket) oldest->socket->disconnect();
            oldest->dead = true;
        }
    return true;
}

void acceptConnections(Lobby& lobby) {
    if (!lobby.listener) return;
    for (int n = 0; n < kAcceptsPerFrame; ++n) {
        auto socket = std::make_unique<sf::TcpSocket>();
        if (lobby.listener->accept(*socket) != sf::Socket::Done) return;
        std::uint32_t address = socket->getRemoteAddress().toInteger();
        if (!makeRoomFor(lobby, address)) continue;  // closed as it goes out of scope
        socket->setBlocking(false);
        Peer peer;
        peer.socket = std::move(socket);
        peer.address = address;
        lobby.clients.push_back(std::move(peer));
    }
}

// The lowest id no player holds and none has held for the last few
// seconds; when a crowd of joins and leaves has used them all lately, the
// one freed longest ago. 0 only when players hold every id.
int freePlayerId(Lobby& lobby) {
    for (auto it = lobby.restingIds.begin(); it != lobby.restingIds.end();)
        it = lobby.hostClock - it->second >= kIdRestSeconds ? lobby.restingIds.erase(it) : std::next(it);
    int longestRested = 0;
    float freedAt = 0.f;
    for (int id = 1; id <= kLargestPlayerId; ++id) {
        if (playerById(lobby, id)) continue;
        auto resting = lobby.restingIds.find(id);
        if (resting == lobby.restingIds.end()) return id;
        if (longestRested == 0 || resting->second < freedAt) {
            longestRested = id;
            freedAt = resting->second;
        }
    }
    return longestRested;
}

void refuse(Peer& peer, const std::string& reason) {
    // Sent without waiting: a refused peer cannot hold up the frame.
    sendNow(peer, encodeMessage(RefusalMessage{reason}));
    if (peer.socket) peer.socket->disconnect();
    peer.dead = true;
}

void welcome(Lobby& lobby, Peer& peer, const HelloMessage& hello, int id) {
    LobbyPlayer p;
    p.id = id;
    p.name = sanitizePlayerName(hello.name);
    p.table = hello.table != 0 ? 1 : 0;
    p.index = hello.index;
    p.racing = !lobby.roundRunning;  // a race under way goes on without them
    lobby.players.push_back(p);
    peer.playerId = p.id;
    queueFrame(peer, encodeMessage(WelcomeMessage{std::uint8_t(p.id)}));
    announce(lobby, p.name + " joined the lobby!");
    broadcastState(lobby);
}

void handleHello(Lobby& lobby, Peer& peer, FieldReader& r, MessageType type) {
    HelloMessage hello;
    if (type != MessageType::Hello || !decodeMessage(r, hello)) {
        peer.dead = true;  // anything but a hello costs the connection
        return;
    }
    if (hello.version != kProtocolVersion) {
        refuse(peer, "That lobby is on a different version of Zelkland.");
        return;
    }
    int id = int(lobby.players.size()) < kLobbySize ? freePlayerId(lobby) : 0;
    if (id == 0)
        refuse(peer, "That lobby is full.");
    else
        welcome(lobby, peer, hello, id);
}

void relayPosition(Lobby& lobby, const Peer& from, const PositionFields& at) {
    std::string frame = encodeMessage(PositionFromHostMessage{std::uint8_t(from.playerId), at});
    for (Peer& other : lobby.clients)
        if (&other != &from && other.playerId >= 0) queueFrame(other, frame);
}

void handleWelcomed(Lobby& lobby, Peer& peer, FieldReader& r, MessageType type) {
    LobbyPlayer* player = playerById(lobby, peer.playerId);
    if (!player) return;
    if (type == MessageType::Character) {
        CharacterMessage m;
        if (!decodeMessage(r, m)) return;
        player->table = m.table != 0 ? 1 : 0;
        player->index = m.index;
        broadcastState(lobby);
    } else if (type == MessageType::Position) {
        PositionToHostMessage m;
        if (!decodeMessage(r, m)) return;
        placePlayer(*player, m.at);
        relayPosition(lobby, peer, m.at);
        if (!(m.at.flags & 1)) hostLeftCourse(lobby, peer.playerId);
    } else if (type == MessageType::Finished) {
        FinishedMessage m;
        if (decodeMessage(r, m)) hostFinish(lobby, peer.playerId, m.time);
    }
    // Keep-alives and unknown types only count as signs of life.
}

void receiveFromClients(Lobby& lobby, float dt) {
    std::string payload;
    for (std::size_t i = 0; i < lobby.clients.size(); ++i) {
        // By index: handling may add nothing to this list, but keep it plain.
        Peer& peer = lobby.clients[i];
        peer.idle += dt;
        peer.age += dt;
        for (int n = 0; n < kHostReceiveCap && !peer.dead && receiveMessage(peer, payload); ++n) {
            peer.idle = 0.f;
            hostHandlePayload(lobby, peer, payload);
        }
        if (peer.idle > kLobbyTimeout) peer.dead = true;
        if (peer.playerId < 0 && peer.age > kHelloTimeout) peer.dead = true;
    }
}

// Everyone still in the race has a place: those who went back to the lobby
// page mid-race are not waited for.
bool raceOver(const Lobby& lobby) {
    if (lobby.finishers >= int(lobby.players.size())) return true;
    return std::all_of(lobby.players.begin(), lobby.players.end(),
                       [](const LobbyPlayer& p) { return p.place > 0 || !p.racing; });
}

void removeDeadClients(Lobby& lobby) {
    bool removedPlayer = false;
    for (const Peer& peer : lobby.clients) {
        if (!peer.dead || peer.playerId < 0) continue;
        auto it = std::find_if(lobby.players.begin(), lobby.players.end(),
                               [&](const LobbyPlayer& p) { return p.id == peer.playerId; });
        if (it == lobby.players.end()) continue;
        std::string name = it->name;
        lobby.restingIds[it->id] = lobby.hostClock;
        lobby.players.erase(it);
        removedPlayer = true;
        announce(lobby, name + " left the lobby.");
    }
    lobby.clients.erase(std::remove_if(lobby.clients.begin(), lobby.clients.end(), [](const Peer& p) { return p.dead; }),
                        lobby.clients.end());
    if (!removedPlayer) return;
    if (lobby.roundRunning && lobby.round.mode == RoundMode::Race && raceOver(lobby)) lobby.roundRunning = false;
    broadcastState(lobby);
}

void raceFinish(Lobby& lobby, LobbyPlayer& player, float time) {
    if (player.place != 0) return;
    lobby.finishers += 1;
    player.place = lobby.finishers;
    player.finishTime = time;
    announce(lobby, player.name + " finished " + placeText(player.place) + "!");
    if (raceOver(lobby)) lobby.roundRunning = false;
    broadcastState(lobby);
}

void togetherFinish(Lobby& lobby, const LobbyPlayer& player) {
    LobbyRoundSettings& r = lobby.round;
    r.act += 1;
    if (r.act > 3) {
        r.act = 1;
        r.zone += 1;
    }
    if (r.zone < 5) {
        announce(lobby, player.name + " reached the goal - on to the next act!");
        startLobbyRound(lobby);
        return;
    }
    r.zone = 0;
    lobby.roundRunning = false;
    announce(lobby, "You beat the last zone together!");
    broadcast(lobby, AllZonesClearedMessage{});
    addEvent(lobby, LobbyEventKind::AllZonesCleared);
    broadcastState(lobby);
}

}  // namespace

void hostHandlePayload(Lobby& lobby, Peer& peer, const std::string& payload) {
    FieldReader r{payload};
    auto type = MessageType(readU8(r));
    if (!r.ok) {
        if (peer.playerId < 0) peer.dead = true;
        return;
    }
    if (peer.playerId < 0)
        handleHello(lobby, peer, r, type);
    else
        handleWelcomed(lobby, peer, r, type);
}

void hostFinish(Lobby& lobby, int playerId, float time) {
    if (!lobby.roundRunning) return;
    LobbyPlayer* player = playerById(lobby, playerId);
    if (!player) return;
    if (lobby.round.mode == RoundMode::Race)
        raceFinish(lobby, *player, time);
    else
        togetherFinish(lobby, *player);
}

void hostLeftCourse(Lobby& lobby, int playerId) {
    LobbyPlayer* player = playerById(lobby, playerId);
    if (!player || !lobby.roundRunning || lobby.round.mode != RoundMode::Race || !player->racing) return;
    player->racing = false;
    if (player->place == 0 && raceOver(lobby)) {
        lobby.roundRunning = false;
        broadcastState(lobby);
    }
}

void hostTick(Lobby& lobby, float dt) {
    lobby.hostClock += dt;
    acceptConnections(lobby);
    receiveFromClients(lobby, dt);
    removeDeadClients(lobby);
    lobby.stateTimer += dt;
    if (lobby.stateTimer > kStateInterval) broadcastState(lobby);
    lobby.beaconTimer += dt;
    if (lobby.beaconTimer > kBeaconInterval) {
        lobby.beaconTimer = 0.f;
        const std::string& name = lobby.players.empty() ? lobby.ownName : lobby.players[0].name;
        sendBeacon(lobby.discovery, lobby.endpoints, beaconText(lobby.port, name, int(lobby.players.size())));
    }
    for (Peer& peer : lobby.clients) flushPeer(peer);
}

}  // namespace lobbyimpl
