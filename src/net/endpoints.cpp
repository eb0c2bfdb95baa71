/*
 * Parses and formats network settings: port numbers, dotted IPv4 addresses, and the NetEndpoints
 * override read from ZELKLAND_ENDPOINTS. The parsers write their output only on success.
 * parseEndpoints relies on that, so a bad value leaves the default in place.
 */
#include "net/endpoints.h"

#include <cstdlib>
#include <sstream>

#include "net/invite.h"

bool parsePortNumber(const std::string& text, std::uint16_t& port) {
    // With at most 5 digits the value stays within 99999, so it cannot overflow. Signs, spaces, 0
    // and anything over 65535 are rejected.
    if (text.empty() || text.size() > 5) return false;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + unsigned(c - '0');
    }
    if (value == 0 || value > 65535) return false;
    port = std::uint16_t(value);
    return true;
}

bool parseDottedAddress(const std::string& text, std::uint32_t& address) {
    std::uint32_t result = 0;
    int parts = 0;
    std::size_t i = 0;
    while (parts < 4) {
        std::size_t start = i;
        unsigned octet = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 3)
            octet = octet * 10 + unsigned(text[i++] - '0');
        if (i == start || octet > 255) return false;
        result = (result << 8) | octet;
        ++parts;
        if (parts < 4) {
            if (i >= text.size() || text[i] != '.') return false;
            ++i;
        }
    }
    // Trailing text after the fourth octet is rejected.
    if (i != text.size()) return false;
    address = result;
    return true;
}

std::string formatDottedAddress(std::uint32_t a) {
    return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." +
           std::to_string((a >> 8) & 255) + "." + std::to_string(a & 255);
}

std::uint16_t lobbyPortOfInvite(const NetEndpoints& endpoints, const InviteCode& code) {
    return std::uint16_t(endpoints.lobbyBasePort + invitePortIndex(code.port));
}

int lobbyPortIndex(const NetEndpoints& endpoints, int port) {
    int index = port - int(endpoints.lobbyBasePort);
    // Clamps to a valid index: a port below the base gives 0, and one past the range gives
    // kLobbyPortCount - 1.
    return index < 0 ? 0 : index >= kLobbyPortCount ? kLobbyPortCount - 1 : index;
}

NetEndpoints parseEndpoints(const std::string& text) {
    NetEndpoints e;
    std::istringstream in(text);
    std::string pair;
    bool probesGiven = false;
    // Input is comma-separated "key=value" pairs. Pairs without '=' and unknown keys are skipped,
    // and a key that repeats keeps its last valid value.
    while (std::getline(in, pair, ',')) {
        std::size_t eq = pair.find('=');
        if (eq == std::string::npos) continue;
        std::string key = pair.substr(0, eq), value = pair.substr(eq + 1);
        std::uint32_t address = 0;
        bool dotted = parseDottedAddress(value, address);
        if (key == "lobby") parsePortNumber(value, e.lobbyBasePort);
        else if (key == "discovery") parsePortNumber(value, e.discoveryPort);
        else if (key == "ssdpport") parsePortNumber(value, e.ssdpPort);
        else if (key == "beacon" && dotted) e.beaconAddress = value;
        else if (key == "listen" && dotted) e.discoveryBindAddress = value;
        else if (key == "ssdp" && dotted) e.ssdpAddress = value;
        else if (key == "publicip" && value.rfind("http://", 0) == 0) e.publicAddressUrl = value;
        else if (key == "probe" && (dotted || value.empty())) {
            // The first "probe" replaces the default list, later ones append, and "probe=" alone
            // leaves the list empty.
            if (!probesGiven) e.upstreamProbeAddresses.clear();
            probesGiven = true;
            if (dotted) e.upstreamProbeAddresses.push_back(value);
        }
    }
    return e;
}

NetEndpoints endpointsFromEnvironment() {
    const char* text = std::getenv("ZELKLAND_ENDPOINTS");
    // When the variable is unset, the built-in defaults are used.
    return text ? parseEndpoints(text) : NetEndpoints{};
}
