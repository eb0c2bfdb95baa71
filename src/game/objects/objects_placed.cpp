// Placed objects (spikes, portals, stones), bombs, and the round start of
// the object lists.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/world.h"

#include "game/player/movement.h"
#include "game/objects/objects.h"
#include "game/objects/objects_rules.h"
#include "game/round/round_end.h"
#include "game/round/round_flow.h"
#include "game/special/stage_entry.h"
#include "game/cast/zones.h"

namespace {

constexpr float kPortalReach = 32.f, kEndPortalReach = 35.f;
constexpr float kSecretStoneReach = 14.f, kDivineStoneReach = 18.f;
constexpr float kStoneMessageTime = 2.5f;
// A bomb hurts when its 10 px body touches the player, or when it goes off with the player within
// 30 px.
constexpr float kBombRadius = 10.f, kBombBlast = 30.f;

// Replaces any message already shown.
void showMessage(World& world, const std::string& text, float seconds) {
    world.round.messageText = text;
    world.round.messageTime = seconds;
}

// Spikes hurt when the nearest point of their 48 x 16 box is closer than
// the player's radius to the player's centre.
bool spikesTouch(const World& world, sf::Vector2f at) {
    // For a spike at (100, 500) the box spans x 76...124 and y 484...500; a player at (130, 490)
    // with radius 10 is nearest (124, 490), 6 px away, and is hurt.
    sf::Vector2f p = objrules::playerCentre(world);
    float nx = std::clamp(p.x, at.x - 24.f, at.x + 24.f);
    float ny = std::clamp(p.y, at.y - 16.f, at.y);
    float dx = p.x - nx, dy = p.y - ny, r = objrules::playerRadius(world);
    return dx * dx + dy * dy < r * r;
}

// Sets bit `stone` of the stones mask; taking the same stone again changes nothing.
void collectSecretStone(World& world, int stone, sf::Vector2f at) {
    world.progress.stonesMask |= 1 << stone;
    showMessage(world, "You got the " + stoneColourName(stone) + " Secret Stone!", kStoneMessageTime);
    addBurst(world, at, 40.f);
}

void awakenDivineStone(World& world, int stone, sf::Vector2f at) {
    world.progress.divineMask |= 1 << stone;
    showMessage(world, "Divine Stone " + std::to_string(stone + 1) + " has awakened!", kStoneMessageTime);
    addBurst(world, at, 45.f);
}

// Whether the player reaches a placed object that does something when
// touched (spikes are handled on their own).
bool opensStage(int kind) { return kind == kPlacedSpecialPortal || kind == kPlacedDivinePortal; }

// Portals that open a stage need the round's portalsArmed flag and their own open check; the end
// portal and stones need only a touch, each at its own reach. Spikes and unknown kinds return
// false here.
bool reaches(const World& world, const PlacedObject& o) {
    int k = o.kind;
    if (opensStage(k) && !world.round.portalsArmed) return false;
    if (k == kPlacedSpecialPortal)
        return specialPortalOpen(world) && touchesPlayer(world.player, o.position, kPortalReach);
    if (k == kPlacedEndPortal) return touchesPlayer(world.player, o.position, kEndPortalReach);
    if (k == kPlacedDivinePortal)
        return divinePortalOpen(world) && touchesPlayer(world.player, o.position, kPortalReach);
    if (isDivineStoneKind(k)) return touchesPlayer(world.player, o.position, kDivineStoneReach);
    if (isSecretStoneKind(k)) return touchesPlayer(world.player, o.position, kSecretStoneReach);
    return false;  // clouds and bombs are never placed objects
}

// The effect of a reached object, already taken off the list when it is
// used up. True when the round is left (goal or special stage).
bool useReached(World& world, const PlacedObject& o) {
    // `o` is the caller's copy, so it stays valid after the object was erased from the list.
    int k = o.kind;
    if (k == kPlacedSpecialPortal) {
        openSpecialStage(world, o.position);
        return true;
    }
    if (k == kPlacedEndPortal) {
        reachGoal(world);
        return true;
    }
    if (k == kPlacedDivinePortal) {
        openHiddenTemple(world, o.position);
        return true;
    }
    // Kind 13 is divine stone 0, shown as "Divine Stone 1"; kind 5 is secret stone 0.
    if (isDivineStoneKind(k)) awakenDivineStone(world, k - kPlacedFirstDivineStone, o.position);
    if (isSecretStoneKind(k)) collectSecretStone(world, k - kPlacedFirstSecretStone, o.position);
    return false;
}

}  // namespace

const std::string& debugItemName(int kind) {
    // Built once on first use; the stone names come from stoneColourName.
    static const std::array<std::string, kDebugItemCount> names = [] {
        std::array<std::string, kDebugItemCount> n;
        n[0] = "Cloud";
        n[1] = "Spikes";
        n[2] = "Bomb";
        n[3] = "Special Zone Portal";
        n[4] = "End Portal";
        for (int i = 0; i < kStoneCount; ++i) n[size_t(5 + i)] = stoneColourName(i) + " Secret Stone";
        n[12] = "Divine Special Zone Portal";
        for (int i = 0; i < kStoneCount; ++i) n[size_t(13 + i)] = "Divine Stone " + std::to_string(i + 1);
        return n;
    }();
    static const std::string none;
    // Kinds outside 0...19 get one shared empty string, so the returned reference is never
    // dangling.
    return kind >= 0 && kind < kDebugItemCount ? names[size_t(kind)] : none;
}

// The placed list is rebuilt from the course's spikes, so anything placed on the debug screen is
// gone at each round start. Badniks are not touched here.
void resetRoundObjects(World& world) {
    ObjectsState& o = world.objects;
    o.shots.clear();
    o.bombs.clear();
    o.particles.clear();
    o.placed.clear();
    for (const sf::Vector2f& s : world.round.course.spikes) {
        if (o.placed.size() >= kMaxPlaced) break;
        o.placed.push_back({kPlacedSpikes, s});
    }
}

// Unlike reaches, this ignores whether portals are armed or open.
bool touchesPlacedPortal(const World& world) {
    for (const PlacedObject& o : world.objects.placed)
        if (opensStage(o.kind) && touchesPlayer(world.player, o.position, kPortalReach)) return true;
    return false;
}

// Walks by index because used objects are erased mid-loop; `i` is not advanced after an erase. The
// walk stops as soon as an object leaves the round, and that result is returned.
bool updatePlacedObjects(World& world) {
    auto& list = world.objects.placed;
    bool stoneTaken = false, left = false;
    for (std::size_t i = 0; i < list.size() && !left;) {
        // A copy, because the erase below would leave a reference dangling before useReached reads
        // it.
        PlacedObject o = list[i];
        if (o.kind == kPlacedSpikes) {
            if (spikesTouch(world, o.position)) hurtPlayer(world);
            ++i;
            continue;
        }
        if (!reaches(world, o)) {
            ++i;
            continue;
        }
        // Portals and stones are used up; the end portal stays.
        if (o.kind != kPlacedEndPortal)
            list.erase(list.begin() + std::ptrdiff_t(i));
        else
            ++i;
        // Only stones ask for the save; portals leave the round instead.
        stoneTaken = stoneTaken || isSecretStoneKind(o.kind) || isDivineStoneKind(o.kind);
        left = useReached(world, o);
    }
    // One save for every stone taken this frame, however many lay together.
    if (stoneTaken) emit(world, SaveProgress{});
    return left;
}

// Bombs fall at 60 percent of gravity. A bomb goes off when it touches the player or its bottom
// reaches the ground. Blasts and the hurt are collected and applied after the erase, so the
// predicate changes only the bombs and the player is hurt once however many go off.
void updateBombs(World& world) {
    auto& bombs = world.objects.bombs;
    const auto& ground = world.round.course.groundLine;
    float dt = world.dt, gravity = world.physics.gravity;
    bool hurt = false;
    std::vector<sf::Vector2f> blasts;
    auto explodes = [&](Bomb& b) {
        b.fallSpeed += gravity * 0.6f * dt;
        b.position.y += b.fallSpeed * dt;
        bool touched = touchesPlayer(world.player, b.position, kBombRadius);
        // Still in the air and untouched: the bomb stays.
        if (!touched && b.position.y + kBombRadius < groundHeightAt(ground, b.position.x)) return false;
        blasts.push_back(b.position);
        if (touched || touchesPlayer(world.player, b.position, kBombBlast)) hurt = true;
        return true;
    };
    bombs.erase(std::remove_if(bombs.begin(), bombs.end(), explodes), bombs.end());
    for (sf::Vector2f at : blasts) addBurst(world, at, 35.f);
    if (hurt) hurtPlayer(world);
}
