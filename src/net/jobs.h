#pragma once
#include <SFML/Network/TcpSocket.hpp>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "net/upnp.h"

struct Lobby;

namespace mp {

// What a background worker found, shared with the main thread. The worker
// writes its results once, at the end, under the mutex, and sets `done`
// last; the lobby tick reads them under the same mutex.
struct Job {
    std::mutex mutex;
    bool done = false;
    // Set when the lobby is left before the worker is done: every wait of
    // the worker looks at it several times a second and gives up, so the
    // thread and its sockets go at once. Set under the mutex, read anywhere.
    std::atomic<bool> cancelled{false};
    // A Global host: what the internet and the home router said.
    std::uint32_t publicAddress = 0;
    bool publicAddressKnown = false;
    std::uint32_t routerExternalAddress = 0;
    bool routerExternalKnown = false;
    std::string upstreamBox;  // a second router in front of the own; empty when none answered
    Gateway gateway;
    bool gatewayKnown = false;
    bool portMapped = false;
    // A join: the connection to the host, and whether it was made.
    std::unique_ptr<sf::TcpSocket> socket;
    bool connected = false;
};

}  // namespace mp

constexpr std::chrono::milliseconds kJoinTime{6000};

// Opens a lobby on the first free one of the four lobby ports; false (with
// the last-failure text) when all are busy. A Global lobby's code comes
// later, from a background job that asks for the public address and the
// home router's help.
bool hostLobby(Lobby& lobby, bool global, const std::string& name, int table, int index);

// Starts connecting to a host in the background (at most 6 s); the lobby
// tick takes the connection when it is made and says hello.
bool joinLobby(Lobby& lobby, std::uint32_t address, std::uint16_t port, bool global, const std::string& name,
               int table, int index);

// The tick's look at the background job.
void pollJob(Lobby& lobby);

// Leaving: a worker still under way is cancelled, and a port the router
// opened for this lobby is closed again by a worker of its own (the answer
// is not waited for; a cancelled router job closes a port it opened itself).
void releaseJob(Lobby& lobby);

// Whether a worker still holds the job: the router job, or the closing of
// the port after leaving. A program about to end waits for this, so that
// the port is closed before the process goes.
bool jobWorkersRunning(const std::shared_ptr<mp::Job>& job);

// 10/8, 127/8, 172.16/12, 192.168/16, 100.64/10 and 169.254/16.
bool isPrivateAddress(std::uint32_t address);

// What a Global host's network allows, in the player's words.
struct RouterFindings {
    std::uint32_t publicAddress = 0;
    bool publicAddressKnown = false;
    std::uint32_t routerExternalAddress = 0;
    bool routerExternalKnown = false;
    std::string upstreamBox;
    bool portMapped = false;
};
std::string networkSituationText(const RouterFindings& f, std::uint16_t port, std::uint32_t localAddress);
