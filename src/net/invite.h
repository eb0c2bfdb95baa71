#pragma once
// Invite codes: "ZELK-ABC-DEFG" carries a lobby's IPv4 address, which of the
// four lobby ports it listens on, and whether the address is a public one
// (Global lobby) or one on the local network (Local lobby). The code is the
// whole rendezvous; there is no server behind it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A code character's value is its position here: A-Z without I and O (easily
// misread as 1 and 0), then 2-9.
inline constexpr std::string_view kInviteAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// Mixed into the packed value so that neighbouring addresses give unlike
// codes. It hides nothing.
inline constexpr std::uint64_t kInviteMask = 0x3A94C1E27;

inline constexpr std::string_view kInvitePrefix = "ZELK-";
inline constexpr int kInviteFirstPort = 47777;  // port index 0; indices go to 3
inline constexpr int kInvitePortCount = 4;

// The longest text the code field takes: "ZELK-ABC-DEFG".
inline constexpr std::size_t kInviteFieldLimit = 13;

struct InviteCode {
    std::uint32_t address = 0;  // first octet most significant, as sf::IpAddress::toInteger
    std::uint16_t port = 0;     // 47777..47780
    bool global = false;        // public internet address rather than local network
    bool valid = false;         // when false the other fields mean nothing
};

// The canonical 13-character code. Only the two low bits of portIndex count.
std::string encodeInvite(std::uint32_t address, int portIndex, bool global);

// Finds a code in any text: case does not matter, the prefix is optional, and
// the text may hold more around the code (a whole shared message, say). Never
// throws; a text without seven code characters gives an invalid record.
InviteCode decodeInvite(std::string_view text);

// What the code field accepts (the field upper-cases typed letters first).
bool isInviteCharacter(char c);

// The port index to encode for a lobby port; ports outside the lobby range go
// to the nearest end.
int invitePortIndex(int port);

// The message put on the clipboard when the player shares a lobby.
std::string inviteCopyText(const std::string& code);
