#pragma once
#include <gtest/gtest.h>

#include <SFML/Network/TcpListener.hpp>
#include <SFML/Network/TcpSocket.hpp>
#include <SFML/Network/UdpSocket.hpp>
#include <SFML/System/Sleep.hpp>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "net/lobby.h"
#include "net/messages.h"

// Lobbies on the loopback only: every port is a free one found here, and
// beacons go to 127.0.0.1. (The test programs also run in a network
// namespace of their own with nothing but the loopback.)

inline const sf::IpAddress kLoopback(127, 0, 0, 1);

// A port no one listens on right now, from a spread-out range so parallel
// test programs rarely meet.
inline std::uint16_t freeTcpPort() {
    static std::mt19937 pick(std::random_device{}());
    for (int tries = 0; tries < 200; ++tries) {
        auto port = std::uint16_t(20000 + pick() % 30000);
        sf::TcpListener probe;
        if (probe.listen(port, kLoopback) == sf::Socket::Done) return port;
    }
    return 0;
}

inline NetEndpoints loopbackEndpoints(std::uint16_t lobbyBase, std::uint16_t discovery) {
    NetEndpoints e;
    e.lobbyBasePort = lobbyBase;
    e.discoveryPort = discovery;
    e.beaconAddress = "127.0.0.1";
    e.discoveryBindAddress = "127.0.0.1";
    return e;
}

// A connected socket to a port on the loopback (blocking while connecting).
inline std::unique_ptr<sf::TcpSocket> connectTo(std::uint16_t port) {
    auto s = std::make_unique<sf::TcpSocket>();
    if (s->connect(kLoopback, port, sf::seconds(2)) != sf::Socket::Done) return nullptr;
    return s;
}

// Writes bytes on a raw socket, whole.
inline void sendRaw(sf::TcpSocket& s, const std::string& bytes) {
    s.setBlocking(true);
    s.send(bytes.data(), bytes.size());
}

// Every frame's payload a raw socket has waiting, without blocking long.
inline std::vector<std::string> readFrames(sf::TcpSocket& s, FrameReader& reader) {
    s.setBlocking(false);
    char chunk[4096];
    std::size_t got = 0;
    while (s.receive(chunk, sizeof chunk, got) == sf::Socket::Done) feedFrames(reader, chunk, got);
    std::vector<std::string> frames;
    std::string payload;
    while (nextFrame(reader, payload)) frames.push_back(payload);
    return frames;
}

struct LobbyNet {
    std::vector<std::unique_ptr<Lobby>> lobbies;  // [0] hosts
    std::vector<std::vector<LobbyEvent>> events;  // every event each one got
    std::uint16_t port = 0;

    Lobby& host() { return *lobbies[0]; }
    Lobby& client(std::size_t i) { return *lobbies[i]; }

    // Hosts a lobby named "Host" on a free port of the loopback.
    bool open(RoundMode mode = RoundMode::Race) {
        port = freeTcpPort();
        auto h = std::make_unique<Lobby>();
        h->ownName = "Host";
        h->endpoints = loopbackEndpoints(port, 0);
        h->round.mode = mode;
        if (!startHosting(*h, port, false)) return false;
        lobbies.push_back(std::move(h));
        events.emplace_back();
        return true;
    }

    // A client that has connected and said hello (not yet welcomed).
    Lobby& join(const std::string& name) {
        auto c = std::make_unique<Lobby>();
        c->ownName = name;
        c->endpoints = host().endpoints;
        if (auto socket = connectTo(port)) startClient(*c, std::move(socket), kLoopback.toInteger(), port, false);
        lobbies.push_back(std::move(c));
        events.emplace_back();
        return *lobbies.back();
    }

    // Frames of every lobby, host first, until the wire has settled.
    void run(int frames = 20, float dt = 1.f / 60.f) {
        for (int f = 0; f < frames; ++f) {
            for (std::size_t i = 0; i < lobbies.size(); ++i)
                for (LobbyEvent& e : tickLobby(*lobbies[i], dt)) events[i].push_back(e);
            sf::sleep(sf::milliseconds(1));
        }
    }

    std::vector<std::string> notices(std::size_t who) const {
        std::vector<std::string> texts;
        for (const LobbyEvent& e : events[who])
            if (e.kind == LobbyEventKind::Notice) texts.push_back(e.text);
        return texts;
    }
    bool got(std::size_t who, LobbyEventKind kind) const {
        for (const LobbyEvent& e : events[who])
            if (e.kind == kind) return true;
        return false;
    }
};
