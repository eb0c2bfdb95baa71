// zelktool invite: make an invite code from an address, or read one back, so
// players and testers can check a code without starting the game.
#include <iostream>
#include <optional>
#include <sstream>

#include "net/invite.h"
#include "tools/commands.h"

namespace {

const char* const kUsage =
    "usage: zelktool invite encode A.B.C.D PORTINDEX(0-3) GLOBAL(0-1)\n"
    "       zelktool invite decode TEXT...\n";

// One octet: one to three decimal digits, 0-255, no sign or spaces.
std::optional<std::uint32_t> parseOctet(const std::string& text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + std::uint32_t(c - '0');
    }
    if (value > 255) return std::nullopt;
    return value;
}

// Dotted IPv4 only. Parsed here rather than by the network library, whose
// parser falls back to a name lookup for anything it does not recognise.
std::optional<std::uint32_t> parseAddress(const std::string& text) {
    std::uint32_t address = 0;
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        std::size_t dot = text.find('.', start);
        if ((i < 3) != (dot != std::string::npos)) return std::nullopt;
        auto octet = parseOctet(text.substr(start, dot == std::string::npos ? dot : dot - start));
        if (!octet) return std::nullopt;
        address = (address << 8) | *octet;
        start = dot + 1;
    }
    return address;
}

std::string formatAddress(std::uint32_t address) {
    std::ostringstream out;
    out << (address >> 24) << '.' << ((address >> 16) & 255u) << '.' << ((address >> 8) & 255u)
        << '.' << (address & 255u);
    return out.str();
}

int usageError() {
    std::cerr << kUsage;
    return 2;
}

int runEncode(const std::vector<std::string>& args) {
    if (args.size() != 4) return usageError();
    auto address = parseAddress(args[1]);
    const std::string& port = args[2];
    const std::string& global = args[3];
    if (!address || port.size() != 1 || port[0] < '0' || port[0] > '3') return usageError();
    if (global != "0" && global != "1") return usageError();
    std::cout << encodeInvite(*address, port[0] - '0', global == "1") << '\n';
    return 0;
}

int runDecode(const std::vector<std::string>& args) {
    if (args.size() < 2) return usageError();
    std::string text = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) text += ' ' + args[i];
    InviteCode code = decodeInvite(text);
    if (!code.valid) {
        std::cout << "invalid\n";
        return 1;
    }
    std::cout << formatAddress(code.address) << ' ' << code.port << ' ' << (code.global ? 1 : 0)
              << '\n';
    return 0;
}

int runInvite(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "encode") return runEncode(args);
    if (!args.empty() && args[0] == "decode") return runDecode(args);
    return usageError();
}

ToolRegistrar reg{{"invite", "invite encode|decode ...      make or read a lobby invite code",
                   &runInvite}};

}  // namespace
