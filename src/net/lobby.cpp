/*
 * Keeps the lobby's shared bookkeeping and the calls the game makes on it: starting to host or
 * join, changing character or round, sending positions and finishes, and leaving. tickLobby is the
 * one per-frame entry. It polls LAN listings and the background job, runs the host or client tick,
 * slides drawn positions toward their targets, and hands back the events queued since the last
 * call. Each outgoing call branches on the mode: a host updates its own state and broadcasts to
 * welcomed clients, while a welcomed client queues a message to the host. startHosting and
 * startClient call leave before setting the new mode.
 */
#include "net/lobby.h"

#include <SFML/System/Err.hpp>
#include <algorithm>
#include <cmath>

#include "net/invite.h"
#include "net/lobby_internal.h"
#include "net/peer_io.h"

namespace lobbyimpl {

// Only peers that have a player id get lobby traffic; connections still waiting for their hello
// are skipped.
void broadcastFrame(Lobby& lobby, const std::string& frame) {
    for (Peer& peer : lobby.clients)
        if (peer.playerId >= 0) queueFrame(peer, frame);
}

void broadcastState(Lobby& lobby) {
    // Any state broadcast resets the timer, so one sent for a change also postpones the next
    // periodic send in hostTick by kStateInterval.
    lobby.stateTimer = 0.f;
    LobbyStateMessage m;
    const LobbyRoundSettings& r = lobby.round;
    m.round = {std::uint8_t(r.world), std::uint8_t(r.zone), std::uint8_t(r.act), std::uint8_t(r.mode)};
    m.running = lobby.roundRunning;
    for (const LobbyPlayer& p : lobby.players)
        m.players.push_back({std::uint8_t(p.id), p.name, std::uint8_t(p.table), std::uint8_t(p.index),
                             std::uint8_t(p.place), p.finishTime});
    broadcast(lobby, m);
}

void addEvent(Lobby& lobby, LobbyEventKind kind, const std::string& text) {
    LobbyEvent e;
    e.kind = kind;
    e.text = text;
    e.round = lobby.round;
    lobby.events.push_back(e);
}

void announce(Lobby& lobby, const std::string& text) {
    broadcast(lobby, NoticeMessage{text});
    addEvent(lobby, LobbyEventKind::Notice, text);
}

LobbyPlayer* playerById(Lobby& lobby, int id) {
    for (LobbyPlayer& p : lobby.players)
        if (p.id == id) return &p;
    return nullptr;
}

void placePlayer(LobbyPlayer& player, const PositionFields& at) {
    sf::Vector2f to(at.x, at.y);
    // Snaps the drawn position when the last update is over a second old or the zone or round
    // changed, so a player does not glide across the map after a gap or a map change. Example:
    // with age 0.3 in the same zone and round, shown stays put and smoothPositions slides it.
    if (player.age > 1.f || at.zone != player.zone || at.round != player.round) player.shown = to;
    player.target = to;
    player.angle = at.angle;
    player.flags = at.flags;
    player.zone = at.zone;
    player.round = at.round;
    player.age = 0.f;
}

}  // namespace lobbyimpl

using namespace lobbyimpl;

namespace {

void smoothPositions(Lobby& lobby, float dt) {
    // Each tick covers a fixed share of the way to the target: at dt 1/60 the share is 0.25, and
    // from dt 1/15 upward it is capped at 1, which snaps. age grows here and placePlayer resets
    // it, feeding its one-second rule.
    float share = std::min(15.f * dt, 1.f);
    for (LobbyPlayer& p : lobby.players) {
        p.age += dt;
        p.shown.x += (p.target.x - p.shown.x) * share;
        p.shown.y += (p.target.y - p.shown.y) * share;
    }
}

LobbyPlayer ownPlayer(const Lobby& lobby, int id) {
    LobbyPlayer me;
    me.id = id;
    me.name = lobby.ownName;
    me.table = lobby.ownTable;
    me.index = lobby.ownIndex;
    return me;
}

}  // namespace

std::vector<LobbyEvent> tickLobby(Lobby& lobby, float dt) {
    updateListings(lobby.discovery, dt, lobby.endpoints);
    pollJob(lobby);
    if (lobby.mode == LobbyMode::Hosting)
        hostTick(lobby, dt);
    else if (lobby.mode == LobbyMode::Client)
        clientTick(lobby, dt);
    smoothPositions(lobby, dt);
    std::vector<LobbyEvent> events;
    // Swapping hands over the queued events and leaves lobby.events empty for the next frame.
    events.swap(lobby.events);
    return events;
}

bool startHosting(Lobby& lobby, std::uint16_t port, bool global) {
    auto listener = std::make_unique<sf::TcpListener>();
    listener->setBlocking(false);
    // A busy port is an answer, not an error for the console.
    std::streambuf* libraryErr = sf::err().rdbuf(nullptr);
    bool listening = listener->listen(port) == sf::Socket::Done;
    // The library's error stream is restored before the result is checked, so its output comes
    // back whether listen worked or not.
    sf::err().rdbuf(libraryErr);
    if (!listening) return false;
    // leave runs only once the port is held, so a busy port leaves any current lobby untouched.
    leave(lobby);
    lobby.listener = std::move(listener);
    lobby.mode = LobbyMode::Hosting;
    lobby.global = global;
    lobby.port = port;
    lobby.ownId = 0;
    // The host is player 0 and starts out alone in the list.
    lobby.players = {ownPlayer(lobby, 0)};
    openBeaconSocket(lobby.discovery);
    return true;
}

void startClient(Lobby& lobby, std::unique_ptr<sf::TcpSocket> connected, std::uint32_t address,
                 std::uint16_t port, bool global) {
    leave(lobby);
    lobby.mode = LobbyMode::Client;
    lobby.global = global;
    lobby.port = port;
    lobby.joinAddress = address;
    // The code is rebuilt from the host's address and the port's index among the lobby ports.
    lobby.inviteCode = encodeInvite(address, lobbyPortIndex(lobby.endpoints, port), global);
    adoptHostConnection(lobby, std::move(connected));
}

void adoptHostConnection(Lobby& lobby, std::unique_ptr<sf::TcpSocket> connected) {
    connected->setBlocking(false);
    lobby.host = std::make_unique<Peer>();
    lobby.host->socket = std::move(connected);
    // The hello is queued and flushed at once; the host drops a connection that stays silent past
    // its hello timeout.
    queueFrame(*lobby.host, encodeMessage(HelloMessage{kProtocolVersion, lobby.ownName,
                                                        std::uint8_t(lobby.ownTable), std::uint8_t(lobby.ownIndex)}));
    flushPeer(*lobby.host);
}

void setCharacter(Lobby& lobby, int table, int index) {
    lobby.ownTable = table;
    lobby.ownIndex = index;
    // The own entry changes only while in the lobby; before that, only the stored choice changes,
    // and it is what the next hello sends.
    if (LobbyPlayer* me = playerById(lobby, lobby.ownId); me && isInLobby(lobby)) {
        me->table = table;
        me->index = index;
    }
    if (lobby.mode == LobbyMode::Hosting)
        broadcastState(lobby);
    else if (lobby.joined && lobby.host)
        queueFrame(*lobby.host, encodeMessage(CharacterMessage{std::uint8_t(table), std::uint8_t(index)}));
}

void setRoundSettings(Lobby& lobby, const LobbyRoundSettings& settings) {
    lobby.round = settings;
    if (lobby.mode == LobbyMode::Hosting) broadcastState(lobby);
}

void startLobbyRound(Lobby& lobby) {
    if (lobby.mode != LobbyMode::Hosting) return;
    lobby.roundRunning = true;
    lobby.finishers = 0;
    for (LobbyPlayer& p : lobby.players) p.place = 0, p.finishTime = 0.f, p.racing = true;
    // The state with cleared places is queued before the round start, so clients receive the
    // cleared list first.
    broadcastState(lobby);
    const LobbyRoundSettings& r = lobby.round;
    broadcast(lobby, RoundStartMessage{{std::uint8_t(r.world), std::uint8_t(r.zone), std::uint8_t(r.act),
                                        std::uint8_t(r.mode)}});
    LobbyEvent e;
    e.kind = LobbyEventKind::RoundStart;
    e.round = r;
    lobby.events.push_back(e);
}

void sendPosition(Lobby& lobby, sf::Vector2f at, float angle, std::uint8_t flags, int zone, int round) {
    // Non-finite values are dropped before they reach the wire or the own player.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(angle)) return;
    PositionFields f{at.x, at.y, angle, flags, std::uint8_t(zone), std::uint8_t(round)};
    if (LobbyPlayer* me = playerById(lobby, lobby.ownId)) {
        placePlayer(*me, f);
        // The own player is drawn exactly where it is, with no smoothing.
        me->shown = me->target;
    }
    if (lobby.mode == LobbyMode::Hosting) {
        broadcast(lobby, PositionFromHostMessage{std::uint8_t(lobby.ownId), f});
        // Flag bit 0 clear means off the course, which takes the host out of a running race.
        if (!(flags & 1)) hostLeftCourse(lobby, lobby.ownId);
    }
    else if (lobby.joined && lobby.host)
        queueFrame(*lobby.host, encodeMessage(PositionToHostMessage{f}));
}

void reportFinish(Lobby& lobby, float time) {
    if (lobby.mode == LobbyMode::Hosting)
        hostFinish(lobby, lobby.ownId, time);
    else if (lobby.joined && lobby.host)
        queueFrame(*lobby.host, encodeMessage(FinishedMessage{time}));
}

bool isActive(const Lobby& lobby) { return lobby.mode != LobbyMode::None; }
bool isHost(const Lobby& lobby) { return lobby.mode == LobbyMode::Hosting; }
bool isInLobby(const Lobby& lobby) {
    return lobby.mode == LobbyMode::Hosting || (lobby.mode == LobbyMode::Client && lobby.joined);
}

void leave(Lobby& lobby) {
    // Round settings, lastFailure, the own name and character and the pending events are not reset
    // here.
    releaseJob(lobby);  // a worker still under way is cancelled and ends within a moment
    lobby.clients.clear();
    lobby.host.reset();
    lobby.listener.reset();
    lobby.discovery.sending.reset();
    lobby.mode = LobbyMode::None;
    lobby.joined = false;
    lobby.players.clear();
    lobby.ownId = 0;
    lobby.roundRunning = false;
    lobby.finishers = 0;
    lobby.hostClock = 0.f;
    lobby.restingIds.clear();
    lobby.inviteCode.clear();
    lobby.statusText.clear();
    lobby.stateTimer = lobby.beaconTimer = lobby.keepAliveTimer = 0.f;
}

void leaveWith(Lobby& lobby, const std::string& reason) {
    leave(lobby);
    addEvent(lobby, LobbyEventKind::Left, reason);
    // Set after leave, which keeps lastFailure, so the reason survives for the next screen.
    lobby.lastFailure = reason;
}

const LobbyPlayer* findPlayer(const Lobby& lobby, int id) {
    for (const LobbyPlayer& p : lobby.players)
        if (p.id == id) return &p;
    return nullptr;
}

std::string placeText(int place) {
    // Example: 2 gives "2nd" and 4 gives "4th".
    const char* suffix = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
    return std::to_string(place) + suffix;
}
