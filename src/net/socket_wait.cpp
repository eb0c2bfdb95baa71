/*
 * Makes blocking network steps end at a deadline or when a cancel flag is set. deadlineIn turns a
 * duration into a steady-clock point, and timeIsUp checks both limits. waitForSocket polls a raw
 * handle in short slices so the flag is read between them. connectWithin starts a non-blocking
 * connect and then uses that wait to learn its outcome.
 */
#include "net/socket_wait.h"

#include <SFML/Network/IpAddress.hpp>
#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace {

// How often a wait looks at the cancel flag.
constexpr auto kCancelLook = std::chrono::milliseconds(50);

}  // namespace

Deadline deadlineIn(std::chrono::milliseconds time) { return std::chrono::steady_clock::now() + time; }

bool isCancelled(const CancelFlag* cancel) { return cancel && cancel->load(); }

bool timeIsUp(Deadline deadline, const CancelFlag* cancel) {
    return isCancelled(cancel) || std::chrono::steady_clock::now() >= deadline;
}

SocketWait waitForSocket(int handle, short events, Deadline deadline, const CancelFlag* cancel) {
    for (;;) {
        if (isCancelled(cancel)) return SocketWait::Cancelled;
        std::chrono::steady_clock::duration left = deadline - std::chrono::steady_clock::now();
        if (left <= left.zero()) return SocketWait::TimeUp;
        // At most 50 ms per poll, rounded up: 0.3 ms left polls for 1 ms rather than 0, which
        // would return at once and spin.
        auto slice = std::chrono::ceil<std::chrono::milliseconds>(std::min<decltype(left)>(left, kCancelLook));
        pollfd watched{handle, events, 0};
        int ready = ::poll(&watched, 1, int(slice.count()));
        if (ready > 0) return SocketWait::Ready;
        // An interrupted poll retries, and any other poll error counts as TimeUp; a poll that
        // times out loops to check the flag and deadline again.
        if (ready < 0 && errno != EINTR) return SocketWait::TimeUp;
    }
}

bool connectWithin(PolledSocket& socket, std::uint32_t address, std::uint16_t port, Deadline deadline,
                   const CancelFlag* cancel) {
    if (timeIsUp(deadline, cancel)) return false;
    // Non-blocking, so connect returns NotReady at once instead of blocking past the deadline.
    socket.setBlocking(false);
    // Without a time-out the library makes one plain connect that returns at once.
    sf::Socket::Status status = socket.connect(sf::IpAddress(address), port);
    if (status == sf::Socket::Done) return true;
    // Starting at -1 makes every path that skips getsockopt fail, such as an error status, TimeUp
    // or Cancelled.
    int error = -1;
    if (status == sf::Socket::NotReady &&
        waitForSocket(socket.getHandle(), POLLOUT, deadline, cancel) == SocketWait::Ready) {
        socklen_t size = sizeof error;
        // Once the socket is writable, SO_ERROR holds the outcome of the connect, and 0 means
        // connected.
        if (getsockopt(socket.getHandle(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = -1;
    }
    if (error == 0) return true;
    socket.disconnect();
    return false;
}
