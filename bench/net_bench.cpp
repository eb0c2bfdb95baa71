/*
 * Measures the lobby's networking on loopback in two ways: one host tick while five connected
 * clients send positions, and the speed of cutting a long stream of position messages into frames
 * and decoding them. The host benchmark joins the clients before timing and then times only the
 * host's tick by hand.
 */
#include <benchmark/benchmark.h>

#include <SFML/Network/IpAddress.hpp>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "net/lobby.h"
#include "net/messages.h"

namespace {

// Loopback only: every port and beacon stays on 127.0.0.1.
NetEndpoints benchEndpoints(std::uint16_t port) {
    NetEndpoints e;
    e.lobbyBasePort = port;
    // The discovery port sits one below the lobby base port, so a single random pick sets both.
    e.discoveryPort = std::uint16_t(port - 1);
    e.beaconAddress = "127.0.0.1";
    e.discoveryBindAddress = "127.0.0.1";
    return e;
}

// One host tick with five clients each sending 20 positions a second (one
// every third tick at 60 ticks a second); only the host's tick is timed.
void BM_HostTickFiveClients(benchmark::State& state) {
    std::mt19937 pick(std::random_device{}());
    Lobby host;
    std::uint16_t port = 0;
    // Up to 50 random ports from 20000 to 49999 are tried; if none can be hosted, port stays 0 and
    // the join check below is where that shows.
    for (int tries = 0; tries < 50 && port == 0; ++tries) {
        auto p = std::uint16_t(20000 + pick() % 30000);
        host.endpoints = benchEndpoints(p);
        if (startHosting(host, p, false)) port = p;
    }
    std::vector<std::unique_ptr<Lobby>> clients;
    for (int i = 0; i < 5; ++i) {
        auto c = std::make_unique<Lobby>();
        c->endpoints = host.endpoints;
        c->ownName = "P" + std::to_string(i);
        auto socket = std::make_unique<sf::TcpSocket>();
        socket->connect(sf::IpAddress::LocalHost, port);
        startClient(*c, std::move(socket), sf::IpAddress::LocalHost.toInteger(), port, false);
        clients.push_back(std::move(c));
    }
    // Thirty ticks, half a second at 60 a second, let the connections and joins settle; six
    // players means the host plus all five clients.
    for (int i = 0; i < 30; ++i) {
        tickLobby(host, 1.f / 60.f);
        for (auto& c : clients) tickLobby(*c, 1.f / 60.f);
    }
    if (host.players.size() != 6) state.SkipWithError("the clients did not join");
    int frame = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < clients.size(); ++i) {
            // (frame + i) % 3 staggers the sends: at frame 0 clients 0 and 3 send, at frame 1
            // client 2, at frame 2 clients 1 and 4.
            if ((frame + int(i)) % 3 == 0)
                sendPosition(*clients[i], {float(frame), 300.f}, 0.f, 1, 0, 1);
            tickLobby(*clients[i], 1.f / 60.f);
        }
        sendPosition(host, {float(frame), 200.f}, 0.f, 1, 0, 1);
        // Only the host's tick lies between the clock readings, so the clients' sends and ticks
        // stay out of the time.
        auto start = std::chrono::steady_clock::now();
        auto events = tickLobby(host, 1.f / 60.f);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(events);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++frame;
    }
}
BENCHMARK(BM_HostTickFiveClients)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Cutting a received stream of position messages into frames and reading
// their fields, fed in socket-sized pieces.
void BM_FrameReaderThroughput(benchmark::State& state) {
    std::string stream;
    // Whole messages are appended until the stream reaches 1 MiB, so it ends on a message
    // boundary.
    while (stream.size() < (1 << 20))
        stream += encodeMessage(PositionFromHostMessage{3, {1.f, 2.f, 3.f, 1, 2, 3}});
    std::string payload;
    for (auto _ : state) {
        FrameReader reader;
        long frames = 0;
        // The 4096-byte pieces need not end on a message boundary, so the reader has to carry
        // partial frames over to the next piece.
        for (std::size_t at = 0; at < stream.size(); at += 4096) {
            feedFrames(reader, stream.data() + at, std::min<std::size_t>(4096, stream.size() - at));
            while (nextFrame(reader, payload)) {
                FieldReader r{payload};
                // The payload's first byte is read and dropped before the message's fields are
                // decoded.
                readU8(r);
                PositionFromHostMessage m;
                frames += decodeMessage(r, m);
            }
        }
        benchmark::DoNotOptimize(frames);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(stream.size()));
}
BENCHMARK(BM_FrameReaderThroughput)->Unit(benchmark::kMicrosecond);

}  // namespace
