// The lobby against arbitrary bytes from the network: the bytes are cut
// into frames as a socket would deliver them, and every frame is handled
// both as a host receiving it from a client (welcomed or not) and as a
// client receiving it from its host. Nothing may crash, every bound holds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/lobby_internal.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void checkBounds(const Lobby& lobby) {
    check(lobby.players.size() <= kLobbySize);
    for (const Peer& p : lobby.clients) check(p.queue.size() <= kPeerQueueLimit);
    for (const LobbyPlayer& p : lobby.players) check(p.table == 0 || p.table == 1);
    check(lobby.round.world >= 0 && lobby.round.world <= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Lobby host;
    host.mode = LobbyMode::Hosting;
    host.players.push_back({});
    host.clients.resize(2);
    host.clients[1].playerId = 1;  // one welcomed, one not
    host.players.push_back({});
    host.players.back().id = 1;

    Lobby client;
    client.mode = LobbyMode::Client;

    // Split the input where its first byte says, to vary the frame cuts.
    std::size_t cut = size > 0 ? data[0] % (size + 1) : 0;
    FrameReader reader;
    feedFrames(reader, reinterpret_cast<const char*>(data), cut);
    feedFrames(reader, reinterpret_cast<const char*>(data) + cut, size - cut);
    // The raw bytes as one payload too, so short inputs reach the handlers.
    std::string payload(reinterpret_cast<const char*>(data), size);
    for (int frames = 0; frames < 1000; ++frames) {
        for (Peer& peer : host.clients) lobbyimpl::hostHandlePayload(host, peer, payload);
        lobbyimpl::clientHandlePayload(client, payload);
        client.mode = LobbyMode::Client;  // a refusal leaves; keep listening
        checkBounds(host);
        checkBounds(client);
        if (!nextFrame(reader, payload)) break;
    }
    check(bufferedBytes(reader) <= size);
    return 0;
}
