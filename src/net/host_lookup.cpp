#include "net/host_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <atomic>
#include <csignal>
#include <ctime>

#include "net/endpoints.h"

namespace {

constexpr auto kLookSlice = std::chrono::milliseconds(50);

// One lookup, shared by the worker that waits for it and the resolver's
// notice that it has ended: the resolver writes into it until then, so it is
// freed by whichever of the two lets go last (the worker may have given up).
struct Lookup {
    std::atomic<int> holders{2};
    std::string name;
    addrinfo hints{};
    gaicb request{};
};

void letGo(Lookup* lookup) {
    if (lookup->holders.fetch_sub(1) != 1) return;
    if (lookup->request.ar_result) freeaddrinfo(lookup->request.ar_result);
    delete lookup;
}

void lookupEnded(sigval value) { letGo(static_cast<Lookup*>(value.sival_ptr)); }

std::optional<std::uint32_t> firstIpv4(const addrinfo* answers) {
    for (const addrinfo* a = answers; a; a = a->ai_next)
        if (a->ai_family == AF_INET) return ntohl(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr);
    return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> lookUpHost(const std::string& host, Deadline deadline, const CancelFlag* cancel) {
    std::uint32_t dotted = 0;
    if (parseDottedAddress(host, dotted)) return dotted;
    if (host.empty() || timeIsUp(deadline, cancel)) return std::nullopt;
    auto* lookup = new Lookup;
    lookup->name = host;
    lookup->hints.ai_family = AF_INET;
    lookup->hints.ai_socktype = SOCK_STREAM;
    lookup->request.ar_name = lookup->name.c_str();
    lookup->request.ar_request = &lookup->hints;
    sigevent notice{};
    notice.sigev_notify = SIGEV_THREAD;
    notice.sigev_notify_function = lookupEnded;
    notice.sigev_value.sival_ptr = lookup;
    gaicb* list[] = {&lookup->request};
    // When it cannot be started, whether a notice still comes is unknown
    // (the library is out of memory): the lookup is left to it, not freed.
    if (getaddrinfo_a(GAI_NOWAIT, list, 1, &notice) != 0) return std::nullopt;
    while (gai_error(&lookup->request) == EAI_INPROGRESS) {
        if (timeIsUp(deadline, cancel)) {
            // Not taken back: the resolver finishes it on its own and its
            // notice frees it.
            letGo(lookup);
            return std::nullopt;
        }
        timespec slice{0, long(std::chrono::nanoseconds(kLookSlice).count())};
        gai_suspend(list, 1, &slice);
    }
    std::optional<std::uint32_t> address;
    if (gai_error(&lookup->request) == 0) address = firstIpv4(lookup->request.ar_result);
    letGo(lookup);
    return address;
}
