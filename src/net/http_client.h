#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/socket_wait.h"

// One HTTP exchange with a home router or a web service, bounded in time
// and in bytes: connecting (a name lookup included), sending and reading all
// end by one deadline, however slowly the other side trickles its bytes, and
// an answer larger than the limit is refused rather than held. Blocks the
// calling (worker) thread; the cancel flag ends it at once.

struct HttpRequest {
    std::string method = "GET";
    std::string host;  // a dotted address or a name
    std::uint16_t port = 80;
    std::string path = "/";
    std::vector<std::pair<std::string, std::string>> fields;  // besides the ones every request has
    std::string body;
};

struct HttpLimits {
    Deadline deadline;
    std::size_t bodyLimit = 0;
    const CancelFlag* cancel = nullptr;
};

// The request as it goes out on the wire.
std::string requestText(const HttpRequest& request);

// The answer's body when the server said 200 within the limits; nothing
// when it could not be reached, said anything else, ran out of time, sent
// more than allowed, or the exchange was cancelled.
std::optional<std::string> httpExchange(const HttpRequest& request, const HttpLimits& limits);
