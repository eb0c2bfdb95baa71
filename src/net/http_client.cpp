#include "net/http_client.h"

#include <map>
#include <poll.h>

#include "net/host_lookup.h"
#include "net/http_reply.h"

namespace {

constexpr std::size_t kReadChunk = 4096;

bool sendAll(PolledSocket& socket, const std::string& text, const HttpLimits& limits) {
    std::size_t done = 0;
    while (done < text.size()) {
        std::size_t sent = 0;
        sf::Socket::Status status = socket.send(text.data() + done, text.size() - done, sent);
        done += sent;
        if (status == sf::Socket::Done) return true;
        if (status != sf::Socket::Partial && status != sf::Socket::NotReady) return false;
        if (waitForSocket(socket.getHandle(), POLLOUT, limits.deadline, limits.cancel) != SocketWait::Ready)
            return false;
    }
    return true;
}

std::optional<std::string> readReply(PolledSocket& socket, const HttpLimits& limits) {
    HttpReplyReader reader;
    reader.bodyLimit = limits.bodyLimit;
    char chunk[kReadChunk];
    while (!replyFinished(reader)) {
        // Looked at between reads too: a server that always has a little
        // more waiting must not keep the exchange going.
        if (timeIsUp(limits.deadline, limits.cancel)) return std::nullopt;
        std::size_t got = 0;
        sf::Socket::Status status = socket.receive(chunk, sizeof chunk, got);
        if (status == sf::Socket::Done) {
            feedReply(reader, chunk, got);
        } else if (status == sf::Socket::Disconnected) {
            endReply(reader);
        } else if (status != sf::Socket::NotReady ||
                   waitForSocket(socket.getHandle(), POLLIN, limits.deadline, limits.cancel) != SocketWait::Ready) {
            return std::nullopt;
        }
    }
    return replyBody(reader);
}

}  // namespace

// The same bytes the game has always sent (they came from the network
// library before): HTTP/1.0, lower-case field names in alphabetical order,
// and the library's identity, so routers that took them still do.
std::string requestText(const HttpRequest& request) {
    std::map<std::string, std::string> fields = {{"content-length", std::to_string(request.body.size())},
                                                 {"from", "user@sfml-dev.org"},
                                                 {"host", request.host},
                                                 {"user-agent", "libsfml-network/2.x"}};
    for (const auto& [name, value] : request.fields) fields[lowerCased(name)] = value;
    std::string text = request.method + " " + request.path + " HTTP/1.0\r\n";
    for (const auto& [name, value] : fields) text += name + ": " + value + "\r\n";
    return text + "\r\n" + request.body;
}

std::optional<std::string> httpExchange(const HttpRequest& request, const HttpLimits& limits) {
    // A cancelled job sends nothing more (a router must not get a request
    // whose answer nobody waits for).
    if (timeIsUp(limits.deadline, limits.cancel)) return std::nullopt;
    std::optional<std::uint32_t> address = lookUpHost(request.host, limits.deadline, limits.cancel);
    if (!address) return std::nullopt;
    PolledSocket socket;
    if (!connectWithin(socket, *address, request.port, limits.deadline, limits.cancel) ||
        !sendAll(socket, requestText(request), limits))
        return std::nullopt;
    return readReply(socket, limits);
}
