// Which boss waits in which round, its title and hit points, and the rules
// every fight shares: speed factor, half health, when it can be touched.
#include <algorithm>
#include <cctype>

#include "game/boss/boss.h"
#include "game/cast/zones.h"

namespace {

// Maps a world, zone and round to the boss fought there and derives its title, hit points and
// height. Other helpers read a BossState to scale speed with damage, detect half health and decide
// whether the player can touch the boss. Round 3 is the main boss and any other round a mini boss.
// The last zone of a world has its own pair; the other zones pick by style.
constexpr int kLastZone = kZonesPerWorld - 1;

std::string upper(std::string s) {
    // The cast to unsigned char keeps toupper defined for bytes above 127.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

BossKind bossKindFor(int world, int zone, int round) {
    bool mini = round != 3;
    // Any zone index at or past the last zone gets the last-zone pair before zoneAt's clamping is
    // reached.
    if (zone >= kLastZone) return mini ? BossKind::NovaSentinel : BossKind::EclipseEngine;
    switch (zoneAt(world, zone).style) {
        case StyleMachine:
            return mini ? BossKind::LaserDrone : BossKind::NeonMech;
        case StyleWater:
            return mini ? BossKind::PufferBot : BossKind::Submarine;
        case StyleHot:
            return mini ? BossKind::FlameSpinner : BossKind::MagmaDriller;
        // StyleLand and any other style land here.
        default:
            return mini ? BossKind::PropellerBot : BossKind::HoverPod;
    }
}

const char* bossMachineName(BossKind kind) {
    switch (kind) {
        case BossKind::PropellerBot: return "PROPELLER BOT";
        case BossKind::HoverPod: return "HOVER POD";
        case BossKind::LaserDrone: return "LASER DRONE";
        case BossKind::NeonMech: return "NEON MECH";
        case BossKind::PufferBot: return "PUFFER BOT";
        case BossKind::Submarine: return "SUBMARINE";
        case BossKind::FlameSpinner: return "FLAME SPINNER";
        case BossKind::MagmaDriller: return "MAGMA DRILLER";
        case BossKind::NovaSentinel: return "NOVA SENTINEL";
        case BossKind::EclipseEngine: return "ECLIPSE ENGINE";
    }
    // Reached only for a value outside the enum.
    return "";
}

std::string bossTitle(int world, int zone, int round) {
    BossKind kind = bossKindFor(world, zone, round);
    if (round != 3) return std::string("MINI BOSS: ") + bossMachineName(kind);
    CharacterRef who = bossCharacter(world);
    std::string name = upper(characterName(who.world, who.index));
    // World 0, zone 1, round 3 gives the Machine-style main boss and the character at world 1
    // index 2: "BOSS: LT - NEON MECH".
    std::string lead = kind == BossKind::EclipseEngine ? "FINAL BOSS: " : "BOSS: ";
    return lead + name + " - " + bossMachineName(kind);
}

int bossMaxHitPoints(int world, int zone, int round) {
    switch (bossKindFor(world, zone, round)) {
        case BossKind::LaserDrone:
            // Only the laser drone of world 0, zone 1 gets 7.
            return world == 0 && zone == 1 ? 7 : 6;
        case BossKind::NovaSentinel:
        case BossKind::HoverPod:
        case BossKind::NeonMech:
        case BossKind::Submarine:
        case BossKind::MagmaDriller:
            return 8;
        case BossKind::EclipseEngine:
            return world == 0 ? 7 : 10;
        default:
            return 6;
    }
}

float bossBaseHeight(int world, int zone, int round) {
    // Every main boss flies at 300; mini bosses at 220 in Machine zones, else 250.
    if (round == 3) return 300.f;
    return zoneAt(world, zone).style == StyleMachine ? 220.f : 250.f;
}

// Speed grows 12% per hit taken: 8 max with 5 left gives 1 + 0.12·3 = 1.36.
float bossSpeedFactor(const BossState& b) { return 1.f + 0.12f * float(b.maxHitPoints - b.hitPoints); }

// Integer halving rounds down: with 7 max, half health starts at 3 left.
bool bossHalfHealth(const BossState& b) { return b.hitPoints <= b.maxHitPoints / 2; }

bool bossTouchable(const BossState& b) {
    using namespace BossPhase;
    switch (b.phase) {
        case None:
        case Arriving:
        case Underground:
        case StompWait:
        case Defeated:
        case Escaping:
        case Beaten:
            return false;
        case StompFollow:
            // In StompFollow the boss can be touched only after 0.35 s in the phase.
            if (b.phaseTime < 0.35f) return false;
            break;
        default:
            break;
    }
    // Every touchable phase still needs the boss above y 560.
    return b.position.y < 560.f;
}

const char* bossPhaseName(int phase) {
    static const char* const names[] = {
        "None",        "Arriving",   "Patrol",      "Sinking",      "Resting",     "Rising",     "SweepLow",
        "SweepWait",   "Sweep",      "SlamFollow",  "SlamDrop",     "LaserAim",    "LaserBeam",  "MechVolley",
        "MechPause",   "FloorWarn",  "FloorCharged", "PuffUp",      "PuffPause",   "Torpedoes",  "TorpedoPause",
        "Whirlpool",   "SpinChase",  "SpinThrow",   "DrillDown",    "Underground", "DrillUp",    "RockDrop",
        "RockPause",   "DashAim",    "Dash",        "HomingRings",  "LaneRain",    "Spiral",     "StompWait",
        "StompFollow", "StompDrop",  "StompLanded", "?",            "?",           "Defeated",   "Escaping",
        "Beaten"};
    // Indices below 0 or past Beaten give "?"; two slots in the table are "?" as well.
    if (phase < 0 || phase > BossPhase::Beaten) return "?";
    return names[phase];
}
