#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "net/socket_wait.h"

// The IPv4 address of a host given as a dotted address or a name. A name
// is asked of the system's resolver in the background, and the answer is
// only waited for until the deadline or the cancel flag: a resolver that
// hangs cannot hold up the worker. Nothing when there is no answer in time.
std::optional<std::uint32_t> lookUpHost(const std::string& host, Deadline deadline, const CancelFlag* cancel);
