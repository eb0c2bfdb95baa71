#pragma once
#include <SFML/Network/TcpSocket.hpp>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

struct Lobby;

namespace mp {

// What a background worker found, shared with the main thread. The worker
// writes its results once, at the end, under the mutex, and sets `done`
// last; the lobby tick reads them under the same mutex.
struct Job {
    std::mutex mutex;
    bool done = false;
    // A join: the connection to the host, and whether it was made.
    std::unique_ptr<sf::TcpSocket> socket;
    bool connected = false;
};

}  // namespace mp

constexpr float kJoinTimeoutSeconds = 6.f;

// Opens a Local lobby on the first free one of the four lobby ports;
// false (with the last-failure text) when all are busy.
bool hostLobby(Lobby& lobby, const std::string& name, int table, int index);

// Starts connecting to a host in the background (at most 6 s); the lobby
// tick takes the connection when it is made and says hello.
bool joinLobby(Lobby& lobby, std::uint32_t address, std::uint16_t port, bool global, const std::string& name,
               int table, int index);

// The tick's look at the background job.
void pollJob(Lobby& lobby);
