#pragma once
#include <SFML/Graphics/Color.hpp>
#include <string>

// The fixed cast and geography: two worlds, their characters, ten zones.

constexpr int kWorldCount = 2;
constexpr int kZonesPerWorld = 5;
constexpr int kRoundsPerZone = 3;
constexpr int kStoneCount = 7;
constexpr int kAllStones = 127;
// How many of the seven stones a mask holds.
inline int stonesIn(int mask) { return __builtin_popcount(unsigned(mask) & unsigned(kAllStones)); }

enum ZoneStyle : int { StyleLand = 0, StyleMachine = 1, StyleWater = 2, StyleHot = 3 };

struct Zone {
    std::string name;
    int style = 0;
    sf::Color skyTop, skyBottom;
    sf::Color groundTop, groundBottom;
    sf::Color edgeTop, edgeBottom;
    int backdrop = 0;          // 0 none, 1 canyon rocks, 2 stars and moon, 3 stars, moon and towers
    sf::Color backdropColour;  // rocks and towers
    sf::Color moonColour;      // moon disc and tower windows
    std::string id;            // names the zone's song and music file
    std::string bossIntro;
    std::string bossDefeat;
};

// Out-of-range arguments are clamped to the nearest valid entry.
const Zone& zoneAt(int world, int zone);

int characterCount(int world);
const std::string& characterName(int world, int index);
sf::Color characterColour(int world, int index);
int characterPoints(int world, int index);
// What sets a character apart in play, from the same table: wings that flap
// for a boost (Tr, Ktr), rolling with momentum (Zarnok), and whether it can
// reach the Divine Form (the first world's characters but its first).
bool characterFlaps(int world, int index);
bool characterRolls(int world, int index);
bool characterCanGoDivine(int world, int index);
// The one line the character choice shows under the name.
std::string characterAbilityLine(int world, int index);
const std::string& worldLabel(int world);
sf::Color worldLabelColour(int world);
const std::string& stoneColourName(int i);

struct CharacterRef {
    int world = 0;
    int index = 0;
};
// The boss of every fight round: character 2 of the other world.
CharacterRef bossCharacter(int playerWorld);

// Act index of a round: zone * 3 + round - 1 (0 ... 14).
inline int actIndex(int zone, int round) { return zone * 3 + round - 1; }
