#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "net/endpoints.h"
#include "net/socket_wait.h"

// A small client for home routers (UPnP internet gateway devices): find the
// router, ask it to forward the lobby port, ask it for its outside address,
// look for a second box in front of it, and remove the forwarding again.
// Every call blocks (for seconds) and runs on a worker thread, never on the
// main thread. Where searches go comes from the endpoints setting. Each
// HTTP exchange ends by its own deadline (description 3 s, control 4 s,
// public address 6 s) and refuses answers over 64 KiB (4 KiB for the
// address page); a set cancel flag ends any call at once, sending nothing more.

struct Gateway {
    std::string controlHost;  // a host name or dotted address
    std::uint16_t controlPort = 80;
    std::string controlPath;  // begins with "/"
    std::string serviceType;  // e.g. "urn:schemas-upnp-org:service:WANIPConnection:1"
};

struct HttpUrl {
    std::string host;
    std::uint16_t port = 80;
    std::string path = "/";
};

// "http://host[:port][/path]" (the scheme in any case); nothing for anything else.
std::optional<HttpUrl> parseHttpUrl(const std::string& url);
// The text after the first `open` at or after `from`, up to the next
// `close`; empty when either is missing.
std::string textBetween(const std::string& text, const std::string& open, const std::string& close,
                        std::size_t from = 0);

// The gateway a device description offers, read from its text (the
// description's own host and port make relative control URLs whole).
std::optional<Gateway> gatewayFromDescription(const std::string& body, const HttpUrl& location);

// The gateway the description at a location URL offers (one HTTP GET).
std::optional<Gateway> gatewayAtLocation(const std::string& location, const CancelFlag* cancel = nullptr);

std::optional<Gateway> discoverGateway(const NetEndpoints& endpoints, const CancelFlag* cancel = nullptr);
bool addPortMapping(const Gateway& gateway, std::uint16_t port, const std::string& localAddress,
                    const CancelFlag* cancel = nullptr);
// Known (possibly 0 when the answer is no address), or nothing on failure.
std::optional<std::uint32_t> getExternalAddress(const Gateway& gateway, const CancelFlag* cancel = nullptr);
// Not cancellable: a forwarding left open would outlive the lobby.
void deletePortMapping(const Gateway& gateway, std::uint16_t port);
// Another gateway on a usual router address, never the own router.
std::optional<Gateway> probeUpstream(const NetEndpoints& endpoints, const std::string& ownRouterHost,
                                     const CancelFlag* cancel = nullptr);

// This machine's address as the internet sees it, from the endpoints'
// public-address service (6 s at most); nothing when unknown.
std::optional<std::uint32_t> fetchPublicAddress(const NetEndpoints& endpoints, const CancelFlag* cancel = nullptr);
