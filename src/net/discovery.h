#pragma once
#include <SFML/Network/UdpSocket.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/endpoints.h"

// Lobbies on the same network find each other without a code: a hosting
// game sends a small text beacon once a second, and a game whose player
// looks at the Multiplayer page listens for them.

struct LobbyListing {
    std::uint32_t address = 0;  // the sender
    std::uint16_t port = 0;     // the lobby's TCP port
    std::string hostName;       // cleaned like a player name
    std::string playersText;    // e.g. "2/6", at most 8 characters
    float age = 0.f;            // since its last beacon
};

constexpr std::size_t kMaxListings = 8;
constexpr float kListingLifetime = 4.f;
constexpr std::size_t kMaxBeaconBytes = 512;

struct Discovery {
    std::unique_ptr<sf::UdpSocket> listening;  // only while browsing
    std::unique_ptr<sf::UdpSocket> sending;    // only while hosting
    std::vector<LobbyListing> listings;        // in order of first discovery
};

// What a beacon says.
struct Beacon {
    std::uint16_t port = 0;
    std::string hostName;
    std::string playersText;
};

// "ZELKLOBBY 1", the port, the host's name and "count/6", one per line.
std::string beaconText(std::uint16_t port, const std::string& hostName, int playerCount);
// False for anything that is not a version-1 beacon of a port in the lobby range.
bool parseBeacon(const std::string& datagram, const NetEndpoints& endpoints, Beacon& beacon);

// Starts or stops listening (stopping empties the list); the current state
// again does nothing. A port already in use means no listening, silently.
void setBrowsing(Discovery& discovery, bool on, const NetEndpoints& endpoints);
bool isBrowsing(const Discovery& discovery);

// Ages and expires listings, then reads every waiting beacon.
void updateListings(Discovery& discovery, float dt, const NetEndpoints& endpoints);
// Adds or refreshes a listing from a beacon (the list rules without a socket).
void noteBeacon(Discovery& discovery, std::uint32_t sender, const Beacon& beacon);

// The hosting side: a socket bound to any free port, and one beacon.
void openBeaconSocket(Discovery& discovery);
void sendBeacon(Discovery& discovery, const NetEndpoints& endpoints, const std::string& text);
void closeDiscovery(Discovery& discovery);
