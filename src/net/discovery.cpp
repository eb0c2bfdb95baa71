/*
 * Finds lobbies on the local network over UDP. A host sends a text beacon to the configured beacon
 * address and discovery port. A browsing game polls a non-blocking socket each frame and keeps a
 * short list of lobbies that ages out. Discovery holds both sockets and the list. setBrowsing and
 * updateListings serve the browsing side, while openBeaconSocket and sendBeacon serve the host. A
 * listing that gets no fresh beacon within kListingLifetime seconds is dropped.
 */
#include "net/discovery.h"

#include <SFML/Network/IpAddress.hpp>
#include <algorithm>
#include <sstream>

#include "app/player_name.h"

namespace {

const std::string kMagic = "ZELKLOBBY 1";

// getline does not produce an empty last field for a trailing newline.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, '\n')) fields.push_back(field);
    return fields;
}


}  // namespace

std::string beaconText(std::uint16_t port, const std::string& hostName, int playerCount) {
    // For example, port 7000, host "Host" and 2 players give the four lines "ZELKLOBBY 1", "7000",
    // "Host" and "2/6".
    return kMagic + "\n" + std::to_string(port) + "\n" + hostName + "\n" + std::to_string(playerCount) + "/6";
}

bool parseBeacon(const std::string& datagram, const NetEndpoints& endpoints, Beacon& beacon) {
    std::vector<std::string> fields = splitLines(datagram);
    // Fields after the fourth are ignored.
    if (fields.size() < 4 || fields[0] != kMagic) return false;
    std::uint16_t port = 0;
    if (!parsePortNumber(fields[1], port)) return false;
    // The port must lie in [lobbyBasePort, lobbyBasePort + kLobbyPortCount).
    if (port < endpoints.lobbyBasePort || port >= endpoints.lobbyBasePort + kLobbyPortCount) return false;
    beacon.port = port;
    beacon.hostName = sanitizePlayerName(fields[2]);
    // The players text is cut to 8 characters, whatever it holds.
    beacon.playersText = fields[3].substr(0, 8);
    return true;
}

bool isBrowsing(const Discovery& discovery) { return discovery.listening != nullptr; }

void setBrowsing(Discovery& discovery, bool on, const NetEndpoints& endpoints) {
    if (on == isBrowsing(discovery)) return;
    if (!on) {
        discovery.listening.reset();
        discovery.listings.clear();
        return;
    }
    std::uint32_t bindTo = 0;
    // An unparseable bind address leaves browsing off.
    if (!parseDottedAddress(endpoints.discoveryBindAddress, bindTo)) return;
    auto socket = std::make_unique<sf::UdpSocket>();
    socket->setBlocking(false);
    if (socket->bind(endpoints.discoveryPort, sf::IpAddress(bindTo)) != sf::Socket::Done)
        return;  // another game on this machine is listening: no list here
    discovery.listening = std::move(socket);
}

void noteBeacon(Discovery& discovery, std::uint32_t sender, const Beacon& beacon) {
    auto& list = discovery.listings;
    // A listing is identified by sender address plus port, so one machine hosting two lobby ports
    // shows up twice.
    auto same = std::find_if(list.begin(), list.end(), [&](const LobbyListing& l) {
        return l.address == sender && l.port == beacon.port;
    });
    if (same != list.end()) {
        same->hostName = beacon.hostName;
        same->playersText = beacon.playersText;
        // A refresh resets the age, keeping the listing alive for another kListingLifetime.
        same->age = 0.f;
    } else if (list.size() < kMaxListings) {
        list.push_back({sender, beacon.port, beacon.hostName, beacon.playersText, 0.f});
    }
}

void updateListings(Discovery& discovery, float dt, const NetEndpoints& endpoints) {
    auto& list = discovery.listings;
    // Ageing and expiry run even when not browsing. A listing goes once its age exceeds 4 seconds.
    for (LobbyListing& l : list) l.age += dt;
    list.erase(std::remove_if(list.begin(), list.end(), [](const LobbyListing& l) { return l.age > kListingLifetime; }),
               list.end());
    if (!discovery.listening) return;
    char data[kMaxBeaconBytes];
    // A flood cannot hold the frame: at most this many datagrams a frame.
    for (int i = 0; i < 256; ++i) {
        std::size_t received = 0;
        sf::IpAddress sender;
        unsigned short senderPort = 0;
        if (discovery.listening->receive(data, sizeof data, received, sender, senderPort) != sf::Socket::Done) break;
        Beacon beacon;
        // Bad datagrams are skipped, but reading continues with the next one waiting.
        if (sender == sf::IpAddress::None || !parseBeacon(std::string(data, received), endpoints, beacon)) continue;
        noteBeacon(discovery, sender.toInteger(), beacon);
    }
}

void openBeaconSocket(Discovery& discovery) {
    auto socket = std::make_unique<sf::UdpSocket>();
    socket->setBlocking(false);
    // On failure `sending` stays null, so sendBeacon then does nothing.
    if (socket->bind(sf::Socket::AnyPort) != sf::Socket::Done) return;  // no beacons for this lobby
    discovery.sending = std::move(socket);
}

void sendBeacon(Discovery& discovery, const NetEndpoints& endpoints, const std::string& text) {
    if (!discovery.sending) return;
    std::uint32_t to = 0;
    // Nothing is sent to an unparseable address, and the send's own result is ignored.
    if (!parseDottedAddress(endpoints.beaconAddress, to)) return;
    discovery.sending->send(text.data(), text.size(), sf::IpAddress(to), endpoints.discoveryPort);
}

void closeDiscovery(Discovery& discovery) {
    discovery.listening.reset();
    discovery.sending.reset();
    discovery.listings.clear();
}
