/*
 * Talks SSDP and SOAP over HTTP to home routers. discoverGateway multicasts one search per target,
 * collectLocations gathers the LOCATION URLs that answers name, and firstGateway fetches each
 * description in turn until gatewayFromDescription finds a WAN IP or PPP service and its control
 * URL. The resulting Gateway then drives the soap calls that add and delete a port mapping and
 * read the router's outside address. probeUpstream repeats the search by unicast to listed
 * addresses other than the own router, and fetchPublicAddress reads one dotted address from a
 * plain HTTP page. The cancel flag is passed down to every listening loop and HTTP exchange.
 */
#include "net/upnp.h"

#include <SFML/Network/IpAddress.hpp>
#include <SFML/Network/UdpSocket.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <algorithm>
#include <vector>

#include "net/http_client.h"
#include "net/http_reply.h"

namespace {

// All four searches go out before listening begins, so a router answering any of them yields a
// location.
const char* const kSearchTargets[] = {
    "urn:schemas-upnp-org:device:InternetGatewayDevice:1",
    "urn:schemas-upnp-org:device:InternetGatewayDevice:2",
    "urn:schemas-upnp-org:service:WANIPConnection:1",
    "urn:schemas-upnp-org:service:WANPPPConnection:1",
};

// Routers are asked for the plain IP connection first; DSL boxes that only
// speak PPP still get found by the second kind.
const char* const kServiceKinds[] = {"WANIPConnection", "WANPPPConnection"};

const sf::Time kDiscoveryListen = sf::seconds(3.f);
// Measured from the start, not from the first answer: an answer at 0.4 s stops listening at 1 s,
// while one at 2 s ends it at once.
const sf::Time kDiscoveryListenOnceAnswered = sf::seconds(1.f);
const sf::Time kProbeListen = sf::seconds(1.5f);
// Pause between empty reads so the non-blocking receive loops do not spin.
const sf::Time kIdleSleep = sf::milliseconds(30);
constexpr std::chrono::milliseconds kDescriptionTime{3000};
constexpr std::chrono::milliseconds kControlTime{4000};
constexpr std::chrono::milliseconds kPublicAddressTime{6000};
// Descriptions and control answers of real routers are a few KiB; the
// address page is one line.
constexpr std::size_t kRouterAnswerLimit = 64 * 1024;
constexpr std::size_t kPublicAddressLimit = 4 * 1024;
constexpr std::size_t kDatagramSize = 2048;
// A home has a router or two; a flood of answers on the network must not
// make the list, and the time spent reading each description, grow without end.
constexpr std::size_t kMaxLocations = 8;

// Only the first seven characters are compared, lowercased; shorter text gives a shorter piece and
// never matches.
bool startsWithHttp(const std::string& text) { return lowerCased(text.substr(0, 7)) == "http://"; }

// Decimal 1-65535 and nothing else; long digit runs must not wrap around.
bool parsePortText(const std::string& text, std::uint16_t& port) {
    // Checking after each digit keeps value at most 655359, so it never wraps. For example,
    // "70000" fails at its fifth digit, "080" gives 80, and "0" is refused.
    if (text.empty()) return false;
    unsigned long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + unsigned(c - '0');
        if (value > 65535) return false;
    }
    if (value == 0) return false;
    port = std::uint16_t(value);
    return true;
}

// Addresses the game sends to are dotted; building them from text never
// waits for a name service.
bool dottedIp(const std::string& text, sf::IpAddress& address) {
    std::uint32_t value = 0;
    if (!parseDottedAddress(text, value)) return false;
    address = sf::IpAddress(value);
    return true;
}

std::string searchDatagram(const std::string& target, int mx) {
    // MX is how many seconds a device may wait before answering: 2 here for discovery and 1 for
    // the upstream probe.
    return "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\nMX: " +
           std::to_string(mx) + "\r\nST: " + target + "\r\n\r\n";
}

// The LOCATION header of an SSDP answer; the header name in any case.
std::string locationOf(const std::string& answer) {
    const std::string mark = "\nlocation:";
    // Found in a lowercased copy but cut from the original answer, so the value keeps its case.
    // The mark starts with a newline, so only a header at the start of a line matches.
    std::size_t at = lowerCased(answer).find(mark);
    if (at == std::string::npos) return "";
    std::size_t start = at + mark.size();
    std::size_t end = answer.find('\n', start);
    return trimBlanks(answer.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

// One waiting datagram, or false when none is there.
bool receiveAnswer(sf::UdpSocket& socket, std::string& text, sf::IpAddress& sender) {
    char buffer[kDatagramSize];
    std::size_t got = 0;
    unsigned short senderPort = 0;
    // On the non-blocking socket, nothing waiting and any error both give false, and the callers
    // then sleep.
    if (socket.receive(buffer, sizeof buffer, got, sender, senderPort) != sf::Socket::Done) return false;
    text.assign(buffer, got);
    return true;
}

std::optional<std::string> httpGet(const HttpUrl& url, std::chrono::milliseconds time, std::size_t limit,
                                   const CancelFlag* cancel) {
    HttpRequest request;
    request.host = url.host;
    request.port = url.port;
    request.path = url.path;
    // The deadline counts from this call, so each GET gets its full time.
    return httpExchange(request, {deadlineIn(time), limit, cancel});
}

// Descriptions are fetched one at a time in arrival order, each up to 3 s, and at most eight of
// them.
std::optional<Gateway> firstGateway(const std::vector<std::string>& locations, const CancelFlag* cancel) {
    for (const std::string& location : locations)
        if (std::optional<Gateway> gateway = gatewayAtLocation(location, cancel)) return gateway;
    return std::nullopt;
}

std::optional<Gateway> serviceOfKind(const std::string& body, const std::string& kind, const HttpUrl& location) {
    // Matches the first mention anywhere, e.g. inside
    // "urn:schemas-upnp-org:service:WANIPConnection:1".
    std::size_t match = body.find("service:" + kind);
    if (match == std::string::npos) return std::nullopt;
    // The match sits inside its own <serviceType>; start at that tag, not
    // at the first service of the list.
    std::size_t typeStart = body.rfind("<serviceType>", match);
    if (typeStart == std::string::npos) typeStart = match;
    std::string serviceType = trimBlanks(textBetween(body, "<serviceType>", "</serviceType>", typeStart));
    // Searching from the match takes the first controlURL after that service's type, the one
    // inside the same service block.
    std::string controlUrl = trimBlanks(textBetween(body, "<controlURL>", "</controlURL>", match));
    if (serviceType.empty() || controlUrl.empty()) return std::nullopt;

    Gateway gateway;
    gateway.serviceType = serviceType;
    if (startsWithHttp(controlUrl)) {
        std::optional<HttpUrl> control = parseHttpUrl(controlUrl);
        if (!control) return std::nullopt;
        gateway.controlHost = control->host;
        gateway.controlPort = control->port;
        gateway.controlPath = control->path;
    } else {
        gateway.controlHost = location.host;
        gateway.controlPort = location.port;
        gateway.controlPath = controlUrl[0] == '/' ? controlUrl : "/" + controlUrl;
    }
    return gateway;
}

std::string soapBody(const Gateway& gateway, const std::string& action, const std::string& arguments) {
    // The action element's namespace is the service type found, and the SOAPAction header names
    // the same pair as "type#action".
    return "<?xml version=\"1.0\"?>\r\n<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body><u:" +
           action + " xmlns:u=\"" + gateway.serviceType + "\">" + arguments + "</u:" + action +
           "></s:Body></s:Envelope>\r\n";
}

// One control request; the answer's body when the router says 200.
std::optional<std::string> soap(const Gateway& gateway, const std::string& action, const std::string& arguments,
                                const CancelFlag* cancel) {
    HttpRequest request;
    request.method = "POST";
    request.host = gateway.controlHost;
    request.port = gateway.controlPort;
    request.path = gateway.controlPath;
    request.fields = {{"Content-Type", "text/xml; charset=\"utf-8\""},
                      {"SOAPAction", "\"" + gateway.serviceType + "#" + action + "\""}};
    request.body = soapBody(gateway, action, arguments);
    return httpExchange(request, {deadlineIn(kControlTime), kRouterAnswerLimit, cancel});
}

// External and internal port are the same, and an empty remote host applies the mapping to any
// remote host.
std::string mappingArguments(std::uint16_t port, const std::string& localAddress, const std::string& lease) {
    std::string p = std::to_string(port);
    return "<NewRemoteHost></NewRemoteHost><NewExternalPort>" + p +
           "</NewExternalPort><NewProtocol>TCP</NewProtocol><NewInternalPort>" + p +
           "</NewInternalPort><NewInternalClient>" + localAddress +
           "</NewInternalClient><NewEnabled>1</NewEnabled><NewPortMappingDescription>Zelkland"
           "</NewPortMappingDescription><NewLeaseDuration>" +
           lease + "</NewLeaseDuration>";
}

// Collects the locations SSDP answers name, in order of arrival, until the
// listening time is over (shortened once the first router has spoken).
std::vector<std::string> collectLocations(sf::UdpSocket& socket, const CancelFlag* cancel) {
    std::vector<std::string> locations;
    sf::Clock clock;
    // Ends at the listening time, on cancel, or at eight distinct locations.
    while (clock.getElapsedTime() < (locations.empty() ? kDiscoveryListen : kDiscoveryListenOnceAnswered) &&
           !isCancelled(cancel) && locations.size() < kMaxLocations) {
        std::string answer;
        sf::IpAddress sender;
        if (!receiveAnswer(socket, answer, sender)) {
            sf::sleep(kIdleSleep);
            continue;
        }
        std::string location = locationOf(answer);
        // A router answering several of the four searches with the same URL is listed once.
        if (!location.empty() && std::find(locations.begin(), locations.end(), location) == locations.end())
            locations.push_back(location);
    }
    return locations;
}

}  // namespace

std::optional<HttpUrl> parseHttpUrl(const std::string& url) {
    if (!startsWithHttp(url)) return std::nullopt;
    std::string rest = url.substr(7);
    std::size_t slash = rest.find('/');
    std::string hostPort = rest.substr(0, slash);
    HttpUrl result;
    if (slash != std::string::npos) result.path = rest.substr(slash);
    std::size_t colon = hostPort.find(':');
    result.host = hostPort.substr(0, colon);
    if (result.host.empty()) return std::nullopt;
    // An empty or out-of-range port after the colon, such as "host:" or "host:99999", refuses the
    // whole URL.
    if (colon != std::string::npos && !parsePortText(hostPort.substr(colon + 1), result.port)) return std::nullopt;
    return result;
}

std::string textBetween(const std::string& text, const std::string& open, const std::string& close,
                        std::size_t from) {
    std::size_t start = text.find(open, from);
    if (start == std::string::npos) return "";
    start += open.size();
    std::size_t end = text.find(close, start);
    if (end == std::string::npos) return "";
    return text.substr(start, end - start);
}

std::optional<Gateway> gatewayFromDescription(const std::string& body, const HttpUrl& location) {
    // The IP kind is sought in the whole body before PPP, whatever order the description lists
    // them in.
    for (const char* kind : kServiceKinds)
        if (std::optional<Gateway> gateway = serviceOfKind(body, kind, location)) return gateway;
    return std::nullopt;
}

std::optional<Gateway> gatewayAtLocation(const std::string& location, const CancelFlag* cancel) {
    std::optional<HttpUrl> url = parseHttpUrl(location);
    if (!url) return std::nullopt;
    std::optional<std::string> body = httpGet(*url, kDescriptionTime, kRouterAnswerLimit, cancel);
    if (!body) return std::nullopt;
    return gatewayFromDescription(*body, *url);
}

std::optional<Gateway> discoverGateway(const NetEndpoints& endpoints, const CancelFlag* cancel) {
    sf::IpAddress group;
    // Only a dotted group address is used, so no name lookup happens before sending.
    if (!dottedIp(endpoints.ssdpAddress, group)) return std::nullopt;
    sf::UdpSocket socket;
    // Answers come back to this freshly bound local port.
    if (socket.bind(sf::Socket::AnyPort) != sf::Socket::Done) return std::nullopt;
    socket.setBlocking(false);
    for (const char* target : kSearchTargets) {
        std::string datagram = searchDatagram(target, 2);
        socket.send(datagram.data(), datagram.size(), group, endpoints.ssdpPort);
    }
    return firstGateway(collectLocations(socket, cancel), cancel);
}

bool addPortMapping(const Gateway& gateway, std::uint16_t port, const std::string& localAddress,
                    const CancelFlag* cancel) {
    // Some routers only take mappings that never expire.
    if (soap(gateway, "AddPortMapping", mappingArguments(port, localAddress, "7200"), cancel)) return true;
    return soap(gateway, "AddPortMapping", mappingArguments(port, localAddress, "0"), cancel).has_value();
}

std::optional<std::uint32_t> getExternalAddress(const Gateway& gateway, const CancelFlag* cancel) {
    std::optional<std::string> body = soap(gateway, "GetExternalIPAddress", "", cancel);
    if (!body) return std::nullopt;
    std::string text = trimBlanks(textBetween(*body, "<NewExternalIPAddress>", "</NewExternalIPAddress>"));
    // A router without an outside address of its own (behind another box)
    // answers nothing or 0.0.0.0; both are a known 0.
    std::uint32_t address = 0;
    // Empty or unparsable text gives a known 0 rather than nothing, so callers can tell "no
    // outside address" from a failed call.
    if (!parseDottedAddress(text, address)) return 0u;
    return address;
}

void deletePortMapping(const Gateway& gateway, std::uint16_t port) {
    // Passes no cancel flag, so a removal goes out even while a lobby is being left.
    soap(gateway, "DeletePortMapping",
         "<NewRemoteHost></NewRemoteHost><NewExternalPort>" + std::to_string(port) +
             "</NewExternalPort><NewProtocol>TCP</NewProtocol>",
         nullptr);
}

std::optional<Gateway> probeUpstream(const NetEndpoints& endpoints, const std::string& ownRouterHost,
                                     const CancelFlag* cancel) {
    sf::UdpSocket socket;
    if (socket.bind(sf::Socket::AnyPort) != sf::Socket::Done) return std::nullopt;
    socket.setBlocking(false);
    std::string datagram = searchDatagram("urn:schemas-upnp-org:device:InternetGatewayDevice:1", 1);
    for (const std::string& candidate : endpoints.upstreamProbeAddresses) {
        sf::IpAddress address;
        // The own router's address and entries that are not dotted are never sent to.
        if (candidate == ownRouterHost || !dottedIp(candidate, address)) continue;
        socket.send(datagram.data(), datagram.size(), address, endpoints.ssdpPort);
    }
    sf::Clock clock;
    // The clock keeps running while descriptions are fetched, so a slow description uses up the
    // 1.5 s window.
    while (clock.getElapsedTime() < kProbeListen && !isCancelled(cancel)) {
        std::string answer;
        sf::IpAddress sender;
        if (!receiveAnswer(socket, answer, sender)) {
            sf::sleep(kIdleSleep);
            continue;
        }
        // The own router may answer a unicast search too; it is not the box in front.
        if (sender.toString() == ownRouterHost) continue;
        std::string location = locationOf(answer);
        if (location.empty()) continue;
        // Unlike discovery, the first answer whose description yields a gateway ends the probe.
        if (std::optional<Gateway> gateway = gatewayAtLocation(location, cancel)) return gateway;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> fetchPublicAddress(const NetEndpoints& endpoints, const CancelFlag* cancel) {
    std::optional<HttpUrl> url = parseHttpUrl(endpoints.publicAddressUrl);
    if (!url) return std::nullopt;
    std::optional<std::string> body = httpGet(*url, kPublicAddressTime, kPublicAddressLimit, cancel);
    std::uint32_t address = 0;
    // The whole body, once trimmed, must be one dotted address.
    if (!body || !parseDottedAddress(trimBlanks(*body), address)) return std::nullopt;
    return address;
}
