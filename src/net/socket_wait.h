#pragma once
#include <SFML/Network/TcpSocket.hpp>
#include <atomic>
#include <chrono>
#include <cstdint>

// Network work on a worker thread waits only until its deadline, and looks
// at its job's cancel flag several times a second while it waits, so that
// leaving a lobby frees the worker (its thread and its sockets) at once.

using Deadline = std::chrono::steady_clock::time_point;
using CancelFlag = std::atomic<bool>;

Deadline deadlineIn(std::chrono::milliseconds time);
// No flag never cancels.
bool isCancelled(const CancelFlag* cancel);
bool timeIsUp(Deadline deadline, const CancelFlag* cancel);

// A TCP socket whose handle can be waited on (the library keeps it to itself).
class PolledSocket : public sf::TcpSocket {
public:
    using sf::TcpSocket::getHandle;
};

enum class SocketWait { Ready, TimeUp, Cancelled };
// Until the socket handle can do `events` (poll's POLLIN / POLLOUT), or has
// failed; a failure shows in the next operation on it.
SocketWait waitForSocket(int handle, short events, Deadline deadline, const CancelFlag* cancel);

// Connects the socket (left non-blocking) within the deadline. False, with
// the socket closed, when refused, out of time or cancelled.
bool connectWithin(PolledSocket& socket, std::uint32_t address, std::uint16_t port, Deadline deadline,
                   const CancelFlag* cancel);
