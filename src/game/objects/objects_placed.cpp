// Placed objects (spikes, portals, stones), bombs, and the round start of
// the object lists.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/game_state.h"
#include "app/saved_files.h"
#include "game/player/movement.h"
#include "game/objects/objects.h"
#include "game/objects/objects_rules.h"
#include "game/round/round_end.h"
#include "game/round/round_flow.h"
#include "game/round/special_hooks.h"
#include "game/cast/zones.h"

namespace {

constexpr float kPortalReach = 32.f, kEndPortalReach = 35.f;
constexpr float kSecretStoneReach = 14.f, kDivineStoneReach = 18.f;
constexpr float kStoneMessageTime = 2.5f;
constexpr float kBombRadius = 10.f, kBombBlast = 30.f;

void showMessage(GameState& gs, const std::string& text, float seconds) {
    gs.round.messageText = text;
    gs.round.messageTime = seconds;
}

// Spikes hurt when the nearest point of their 48 x 16 box is closer than
// the player's radius to the player's centre.
bool spikesTouch(const GameState& gs, sf::Vector2f at) {
    sf::Vector2f p = objrules::playerCentre(gs);
    float nx = std::clamp(p.x, at.x - 24.f, at.x + 24.f);
    float ny = std::clamp(p.y, at.y - 16.f, at.y);
    float dx = p.x - nx, dy = p.y - ny, r = objrules::playerRadius(gs);
    return dx * dx + dy * dy < r * r;
}

void collectSecretStone(GameState& gs, int stone, sf::Vector2f at) {
    gs.progress.stonesMask |= 1 << stone;
    showMessage(gs, "You got the " + stoneColourName(stone) + " Secret Stone!", kStoneMessageTime);
    addBurst(gs, at, 40.f);
}

void awakenDivineStone(GameState& gs, int stone, sf::Vector2f at) {
    gs.progress.divineMask |= 1 << stone;
    showMessage(gs, "Divine Stone " + std::to_string(stone + 1) + " has awakened!", kStoneMessageTime);
    addBurst(gs, at, 45.f);
}

// Whether the player reaches a placed object that does something when
// touched (spikes are handled on their own).
bool reaches(const GameState& gs, const PlacedObject& o) {
    int k = o.kind;
    if (k == kPlacedSpecialPortal)
        return specialPortalOpen(gs) && touchesPlayer(gs.player, o.position, kPortalReach);
    if (k == kPlacedEndPortal) return touchesPlayer(gs.player, o.position, kEndPortalReach);
    if (k == kPlacedDivinePortal)
        return divinePortalOpen(gs) && touchesPlayer(gs.player, o.position, kPortalReach);
    if (isDivineStoneKind(k)) return touchesPlayer(gs.player, o.position, kDivineStoneReach);
    if (isSecretStoneKind(k)) return touchesPlayer(gs.player, o.position, kSecretStoneReach);
    return false;  // clouds and bombs are never placed objects
}

// The effect of a reached object, already taken off the list when it is
// used up. True when the round is left (goal or special stage).
bool useReached(GameState& gs, const PlacedObject& o) {
    int k = o.kind;
    if (k == kPlacedSpecialPortal) {
        openSpecialStage(gs, o.position);
        return true;
    }
    if (k == kPlacedEndPortal) {
        reachGoal(gs);
        return true;
    }
    if (k == kPlacedDivinePortal) {
        openHiddenTemple(gs, o.position);
        return true;
    }
    if (isDivineStoneKind(k)) awakenDivineStone(gs, k - kPlacedFirstDivineStone, o.position);
    if (isSecretStoneKind(k)) collectSecretStone(gs, k - kPlacedFirstSecretStone, o.position);
    return false;
}

}  // namespace

const std::string& debugItemName(int kind) {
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
    return kind >= 0 && kind < kDebugItemCount ? names[size_t(kind)] : none;
}

void resetRoundObjects(GameState& gs) {
    ObjectsState& o = gs.objects;
    o.shots.clear();
    o.bombs.clear();
    o.particles.clear();
    o.placed.clear();
    for (const sf::Vector2f& s : gs.round.course.spikes) {
        if (o.placed.size() >= kMaxPlaced) break;
        o.placed.push_back({kPlacedSpikes, s});
    }
}

bool updatePlacedObjects(GameState& gs) {
    auto& list = gs.objects.placed;
    bool stoneTaken = false, left = false;
    for (std::size_t i = 0; i < list.size() && !left;) {
        PlacedObject o = list[i];
        if (o.kind == kPlacedSpikes) {
            if (spikesTouch(gs, o.position)) hurtPlayer(gs);
            ++i;
            continue;
        }
        if (!reaches(gs, o)) {
            ++i;
            continue;
        }
        // Portals and stones are used up; the end portal stays.
        if (o.kind != kPlacedEndPortal)
            list.erase(list.begin() + std::ptrdiff_t(i));
        else
            ++i;
        stoneTaken = stoneTaken || isSecretStoneKind(o.kind) || isDivineStoneKind(o.kind);
        left = useReached(gs, o);
    }
    // One save for every stone taken this frame, however many lay together.
    if (stoneTaken) saveProgress(gs);
    return left;
}

void updateBombs(GameState& gs) {
    auto& bombs = gs.objects.bombs;
    const auto& ground = gs.round.course.groundLine;
    float dt = gs.dt, gravity = gs.physics.gravity;
    bool hurt = false;
    std::vector<sf::Vector2f> blasts;
    auto explodes = [&](Bomb& b) {
        b.fallSpeed += gravity * 0.6f * dt;
        b.position.y += b.fallSpeed * dt;
        bool touched = touchesPlayer(gs.player, b.position, kBombRadius);
        if (!touched && b.position.y + kBombRadius < groundHeightAt(ground, b.position.x)) return false;
        blasts.push_back(b.position);
        if (touched || touchesPlayer(gs.player, b.position, kBombBlast)) hurt = true;
        return true;
    };
    bombs.erase(std::remove_if(bombs.begin(), bombs.end(), explodes), bombs.end());
    for (sf::Vector2f at : blasts) addBurst(gs, at, 35.f);
    if (hurt) hurtPlayer(gs);
}
