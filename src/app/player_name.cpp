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
