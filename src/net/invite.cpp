#include "net/invite.h"

#include <algorithm>

namespace {

constexpr int kCodeCharacters = 7;
constexpr int kBitsPerCharacter = 5;

int characterValue(char c) {
    std::size_t at = kInviteAlphabet.find(c);
    return at == std::string_view::npos ? -1 : int(at);
}

// Only ASCII letters change; anything else (including bytes of other
// encodings) stays as it is and never matches the alphabet.
char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Where the code characters begin: just after the last prefix, so a text
// holding an old code and then a new one gives the new one.
std::size_t scanStart(const std::string& upperText) {
    std::size_t at = upperText.rfind(kInvitePrefix);
    return at == std::string::npos ? 0 : at + kInvitePrefix.size();
}

// Collects up to seven character values. Separators are skipped; other text
// is skipped before the code and ends it once the code has begun.
int collectValues(const std::string& text, std::size_t from, int (&values)[kCodeCharacters]) {
    int count = 0;
    for (std::size_t i = from; i < text.size() && count < kCodeCharacters; ++i) {
        char c = text[i];
        int v = characterValue(c);
        if (v >= 0)
            values[count++] = v;
        else if (c == '-' || c == ' ')
            continue;
        else if (count > 0)
            break;
    }
    return count;
}

}  // namespace

std::string encodeInvite(std::uint32_t address, int portIndex, bool global) {
    std::uint64_t packed = (std::uint64_t(address) << 3) |
                           (std::uint64_t(unsigned(portIndex) & 3u) << 1) | (global ? 1u : 0u);
    std::uint64_t masked = packed ^ kInviteMask;
    std::string code(kInvitePrefix);
    for (int k = 0; k < kCodeCharacters; ++k) {
        if (k == 3) code += '-';
        int shift = (kCodeCharacters - 1 - k) * kBitsPerCharacter;
        code += kInviteAlphabet[(masked >> shift) & 31u];
    }
    return code;
}

InviteCode decodeInvite(std::string_view text) {
    std::string upperText(text);
    std::transform(upperText.begin(), upperText.end(), upperText.begin(), upper);
    int values[kCodeCharacters] = {};
    InviteCode result;
    if (collectValues(upperText, scanStart(upperText), values) < kCodeCharacters) return result;
    std::uint64_t value = 0;
    for (int v : values) value = (value << kBitsPerCharacter) | std::uint64_t(v);
    std::uint64_t packed = value ^ kInviteMask;
    result.address = std::uint32_t(packed >> 3);
    result.port = std::uint16_t(kInviteFirstPort + int((packed >> 1) & 3u));
    result.global = (packed & 1u) != 0;
    result.valid = true;
    return result;
}

bool isInviteCharacter(char c) { return c == '-' || characterValue(c) >= 0; }

int invitePortIndex(int port) {
    return std::clamp(port, kInviteFirstPort, kInviteFirstPort + kInvitePortCount - 1) -
           kInviteFirstPort;
}

std::string inviteCopyText(const std::string& code) {
    return "Join my Zelkland lobby! Open Multiplayer, press Join and type the code: " + code;
}
