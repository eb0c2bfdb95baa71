#include "app/player_name.h"

namespace {

constexpr std::size_t kNameLimit = 14;

}  // namespace

std::string sanitizePlayerName(const std::string& name) {
    std::string kept;
    for (char c : name) {
        if (kept.size() >= kNameLimit) break;
        unsigned char u = static_cast<unsigned char>(c);
        if (u >= 32 && u <= 126) kept += c;
    }
    std::size_t first = kept.find_first_not_of(' ');
    if (first == std::string::npos) return "Player";
    std::size_t last = kept.find_last_not_of(' ');
    return kept.substr(first, last - first + 1);
}

namespace {

// Code points that change how the text around them reads: bidirectional
// marks, embeddings, overrides and isolates, and line separators.
bool reordersText(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

constexpr char32_t kBroken = 0xFFFFFFFF;

// The next code point of UTF-8 text at `i` (advanced past it); kBroken for
// a broken or overlong sequence, of which one byte is skipped.
char32_t nextCodePoint(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool whole = length > 0 && i + std::size_t(length) <= s.size();
    for (int k = 1; whole && k < length; ++k) {
        whole = (byte(i + std::size_t(k)) & 0xC0) == 0x80;
        c = (c << 6) | (byte(i + std::size_t(k)) & 0x3F);
    }
    static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!whole || c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kBroken;
    }
    i += std::size_t(length);
    return c;
}

}  // namespace

std::string cleanReceivedText(const std::string& text) {
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        char32_t c = nextCodePoint(text, i);
        bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (c == kBroken || control || reordersText(c)) continue;
        kept.append(text, start, i - start);
    }
    return kept;
}
