#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Every network destination the game uses besides a lobby's own TCP peer,
// and the ports it listens on, in one place. The game runs with the
// defaults; tests and tools point them at the loopback and at free ports so
// that nothing leaves the machine and runs side by side do not collide.
struct NetEndpoints {
    std::uint16_t lobbyBasePort = 47777;  // lobby ports are base ... base + 3
    std::uint16_t discoveryPort = 47776;  // LAN beacons (UDP)
    std::string beaconAddress = "255.255.255.255";
    std::string discoveryBindAddress = "0.0.0.0";  // where a browsing game listens
    // Home routers (UPnP): the SSDP group and port searches go to, and the
    // usual router addresses probed for a second box in front of the own.
    std::string ssdpAddress = "239.255.255.250";
    std::uint16_t ssdpPort = 1900;
    std::vector<std::string> upstreamProbeAddresses = {
        "192.168.1.1",   "192.168.0.1", "192.168.1.254", "192.168.0.254", "192.168.100.1",
        "192.168.2.1",   "192.168.8.1", "192.168.10.1",  "192.168.18.1",  "10.0.0.1",
        "10.0.0.138",    "10.1.1.1",    "192.168.254.254"};
    // The web service that tells this machine its public address.
    std::string publicAddressUrl = "http://www.sfml-dev.org/ip-provider.php";
};

constexpr int kLobbyPortCount = 4;

// The lobby port an invite names (its port index on this game's ports).
struct InviteCode;
std::uint16_t lobbyPortOfInvite(const NetEndpoints& endpoints, const InviteCode& code);

// Which of the four lobby ports a port is (0-3, the nearest end outside them).
int lobbyPortIndex(const NetEndpoints& endpoints, int port);

// The defaults, changed by the environment variable ZELKLAND_ENDPOINTS:
// comma-separated key=value pairs among lobby=PORT, discovery=PORT,
// beacon=A.B.C.D, listen=A.B.C.D, ssdp=A.B.C.D, ssdpport=PORT,
// probe=A.B.C.D (the probe list; the key may repeat; "probe=" empties it)
// and publicip=URL (an http:// address), for example
// "lobby=50100,discovery=50099,beacon=127.0.0.1,listen=127.0.0.1".
// Unknown keys and bad values are ignored.
NetEndpoints endpointsFromEnvironment();
NetEndpoints parseEndpoints(const std::string& text);

// A port number in decimal (1-65535), nothing else.
bool parsePortNumber(const std::string& text, std::uint16_t& port);

// A dotted IPv4 address as SFML's integer form (first octet most
// significant); false for anything else. Never asks a name service.
bool parseDottedAddress(const std::string& text, std::uint32_t& address);
std::string formatDottedAddress(std::uint32_t address);
