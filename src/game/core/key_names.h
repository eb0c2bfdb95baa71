#pragma once
#include <string>

// The names of the keys the player has bound, for the help lines the play
// core writes (the special stage's intro card, the Doomsday Zone's lines,
// debug flight). The shell fills them from the controls; the defaults are
// the game's own keys, so tools and tests read the usual texts.
struct KeyNames {
    std::string left = "A";
    std::string right = "D";
    std::string up = "W";           // flying up: the first jump key
    std::string down = "S";         // flying down
    std::string jump = "W / Space"; // every jump key
};

// The four flying keys as one word where each is one letter ("WASD"),
// else spaced out ("Up Left S D").
inline std::string flyingKeys(const KeyNames& k) {
    bool letters = k.up.size() == 1 && k.left.size() == 1 && k.down.size() == 1 && k.right.size() == 1;
    return letters ? k.up + k.left + k.down + k.right : k.up + " " + k.left + " " + k.down + " " + k.right;
}
