/*
 * Holds the fixed cast and zone tables and answers lookups into them. Both tables are
 * function-local statics built on first use. Every public lookup clamps its world, zone or index,
 * so out-of-range arguments return the nearest entry instead of reading past a table. Names,
 * colours, points and traits all come from the same per-world character list, and the boss
 * character is picked from the player's world.
 */
#include "game/cast/zones.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// One cast entry; the table fills fields by position as name, colour, points, flaps, rolls, so
// their order matters.
struct Character {
    std::string name;
    sf::Color colour;
    int points;
    bool flaps = false;  // wings: a boost in mid-air
    bool rolls = false;  // momentum: faster downhill, slow to stop
};

// Built on the first call and shared afterward; the first world has five characters and the second
// four, so each list keeps its own size.
const std::array<std::vector<Character>, kWorldCount>& characters() {
    static const std::array<std::vector<Character>, kWorldCount> table = {{
        {{"Sl", {120, 255, 120}, 3},
         {"Fr", {0, 200, 255}, 4},
         {"Tr", {0, 255, 181}, 5, true},
         {"Ktr", {190, 255, 0}, 6, true},
         {"Zarnok", {255, 215, 50}, 40, false, true}},
        {{"Sr", {255, 60, 60}, 7},
         {"Pr", {255, 140, 0}, 8},
         {"Lt", {255, 0, 150}, 9},
         {"aLt", {255, 215, 0}, 10}},
    }};
    return table;
}

// Every world argument goes through this: a negative world reads world 0 and anything above 1
// reads world 1.
int clampWorld(int world) { return std::clamp(world, 0, kWorldCount - 1); }

const Character& characterAt(int world, int index) {
    const auto& list = characters()[clampWorld(world)];
    // Clamps against that world's own list: index 9 in world 1 returns its fourth entry, aLt.
    return list[std::clamp(index, 0, int(list.size()) - 1)];
}

// Fills a Zone from arguments in the order the table uses, with id second even though it sits
// later in Zone.
Zone makeZone(const char* name, const char* id, int style, sf::Color skyTop, sf::Color skyBottom,
              sf::Color groundTop, sf::Color groundBottom, sf::Color edgeTop, sf::Color edgeBottom,
              int backdrop, sf::Color backdropColour, sf::Color moonColour, const char* intro,
              const char* defeat) {
    Zone z;
    z.name = name;
    z.id = id;
    z.style = style;
    z.skyTop = skyTop;
    z.skyBottom = skyBottom;
    z.groundTop = groundTop;
    z.groundBottom = groundBottom;
    z.edgeTop = edgeTop;
    z.edgeBottom = edgeBottom;
    z.backdrop = backdrop;
    z.backdropColour = backdropColour;
    z.moonColour = moonColour;
    z.bossIntro = intro;
    z.bossDefeat = defeat;
    return z;
}

using C = sf::Color;
// Black marks a colour a zone does not use, such as the moon of a zone with no moon.
const C kNone = C::Black;

// Ten zones, five per world: world 0's first, then world 1's, matching zoneAt's world·5 + zone
// index. The style value picks the boss pair in bossKindFor.
std::array<Zone, kWorldCount * kZonesPerWorld> buildZones() {
    return {{
        makeZone("Paradise Valley", "paradise_valley", 0, C(70, 150, 230), C(175, 225, 255),
                 C(150, 105, 60), C(90, 60, 35), C(90, 200, 80), C(60, 160, 60), 0, kNone, kNone,
                 ": So you made it through Paradise Valley...\nToo bad this is as far as you go!",
                 ": This isn't over!\nI'll be waiting for you in the Virtual Factory!"),
        makeZone("Virtual Factory", "virtual_factory", 1, C(8, 4, 26), C(50, 10, 80),
                 C(40, 35, 70), C(12, 10, 25), C(0, 255, 240), C(0, 120, 160), 0, kNone, kNone,
                 ": Welcome to my Virtual Factory!\nLet's see you keep up with THIS!",
                 ": Grr... my beautiful factory!\nMeet me at Ocean's Grace!"),
        makeZone("Ocean's Grace", "oceans_grace", 2, C(40, 110, 120), C(120, 180, 170),
                 C(120, 130, 100), C(45, 52, 40), C(140, 200, 90), C(80, 120, 60), 0, kNone, kNone,
                 ": Welcome to the ruins of Ocean's Grace!\nHope you can hold your breath!",
                 ": Blub... I'm soaked!\nI'll dry off at Molten Summit!"),
        makeZone("Molten Summit", "molten_summit", 3, C(40, 10, 15), C(190, 70, 30),
                 C(75, 52, 46), C(25, 15, 15), C(255, 150, 40), C(140, 40, 15), 0, kNone, kNone,
                 ": Welcome to Molten Summit!\nThings are about to heat up!",
                 ": Ow, hot hot HOT!\nFine... meet me up at Starlight Heights!"),
        makeZone("Starlight Heights", "starlight_heights", 0, C(12, 16, 52), C(60, 80, 160),
                 C(90, 100, 140), C(35, 40, 65), C(190, 225, 255), C(110, 150, 210), 2, kNone,
                 C(245, 245, 225), ": Up here among the stars, nobody\ncan save you!",
                 ": Impossible... beaten at the very top!\nThis isn't the end, you hear me?!"),
        makeZone("Crimson Canyon", "crimson_canyon", 0, C(200, 85, 60), C(255, 195, 130),
                 C(175, 85, 50), C(100, 40, 25), C(225, 130, 75), C(170, 80, 45), 1,
                 C(165, 75, 50), kNone,
                 ": So you crossed Crimson Canyon...\nToo bad the trail ends here!",
                 ": This isn't over!\nFind me in the Scarlet Circuit!"),
        makeZone("Scarlet Circuit", "scarlet_circuit", 1, C(26, 4, 10), C(90, 15, 30),
                 C(70, 30, 40), C(25, 8, 12), C(255, 60, 70), C(150, 20, 40), 0, kNone, kNone,
                 ": Welcome to the Scarlet Circuit!\nYou're about to short out!",
                 ": My circuits... fried!\nMeet me in the Frozen Depths!"),
        makeZone("Frozen Depths", "frozen_depths", 2, C(150, 195, 225), C(225, 242, 252),
                 C(200, 220, 235), C(95, 125, 155), C(245, 250, 255), C(195, 220, 238), 0, kNone,
                 kNone, ": Welcome to the Frozen Depths!\nHope you don't mind the cold!",
                 ": Brrr... I can't feel my fingers!\nI'll warm up in the Toxic Mire!"),
        makeZone("Toxic Mire", "toxic_mire", 3, C(18, 30, 14), C(90, 140, 40), C(50, 70, 40),
                 C(18, 28, 14), C(150, 255, 60), C(60, 120, 20), 0, kNone, kNone,
                 ": Welcome to the Toxic Mire!\nWatch your step... it bites!",
                 ": Ugh, I'm all slimy!\nCome and face me at the Shadow Citadel!"),
        makeZone("Shadow Citadel", "shadow_citadel", 0, C(10, 5, 24), C(70, 20, 60),
                 C(60, 45, 80), C(22, 14, 32), C(190, 80, 255), C(110, 40, 160), 3, C(30, 18, 42),
                 C(255, 70, 70), ": Welcome to my Shadow Citadel!\nNo one has ever left it!",
                 ": My citadel... fallen!\nThis isn't the end, you hear me?!"),
    }};
}

}  // namespace

const Zone& zoneAt(int world, int zone) {
    // Built on first call; world 1 with zone 7 clamps to zone 4 and reads entry 9, Shadow Citadel.
    static const auto table = buildZones();
    return table[clampWorld(world) * kZonesPerWorld + std::clamp(zone, 0, kZonesPerWorld - 1)];
}

int characterCount(int world) { return int(characters()[clampWorld(world)].size()); }
const std::string& characterName(int world, int index) { return characterAt(world, index).name; }
sf::Color characterColour(int world, int index) { return characterAt(world, index).colour; }
int characterPoints(int world, int index) { return characterAt(world, index).points; }
bool characterFlaps(int world, int index) { return characterAt(world, index).flaps; }
bool characterRolls(int world, int index) { return characterAt(world, index).rolls; }
// True for world 0, after clamping, and any index but 0.
bool characterCanGoDivine(int world, int index) { return clampWorld(world) == 0 && index != 0; }

std::string characterAbilityLine(int world, int index) {
    // Rolling wins over flapping when both are set; the world-0 character Zarnok rolls, Tr and Ktr
    // flap, and the rest get the classic line.
    std::string line = characterRolls(world, index)   ? "Rolls: faster downhill, slow to stop"
                       : characterFlaps(world, index) ? "Flaps in mid-air for a boost"
                                                      : "Runs and jumps the classic way";
    // For example Fr in world 0 reads "Runs and jumps the classic way; can wake the Divine Form".
    if (characterCanGoDivine(world, index)) line += "; can wake the Divine Form";
    return line;
}

const std::string& worldLabel(int world) {
    static const std::array<std::string, kWorldCount> labels = {"Kaxo", "Azmo"};
    return labels[clampWorld(world)];
}

sf::Color worldLabelColour(int world) {
    return clampWorld(world) == 0 ? sf::Color(0, 255, 181) : sf::Color(255, 60, 60);
}

const std::string& stoneColourName(int i) {
    static const std::array<std::string, kStoneCount> names = {"Red",  "Orange", "Yellow", "Green",
                                                               "Cyan", "Blue",   "Purple"};
    // The index is clamped to 0..6, so 9 gives Purple.
    return names[std::clamp(i, 0, kStoneCount - 1)];
}

// A player in world 0 meets index 2 of world 1; any other value, out-of-range ones included, meets
// index 2 of world 0.
CharacterRef bossCharacter(int playerWorld) { return {playerWorld == 0 ? 1 : 0, 2}; }
