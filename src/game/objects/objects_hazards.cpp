// The course's timed dangers: erupting hazards, jets' fireballs, the molten
// bands of lifts, and the spike pit of the very first round.
#include <cmath>

#include "game/core/world.h"
#include "game/player/movement.h"
#include "game/objects/objects.h"
#include "game/objects/objects_rules.h"
#include "game/round/round_flow.h"
#include "game/cast/zones.h"

namespace {

using objrules::kPitLeft;
using objrules::kPitRight;
using objrules::kPitTips;
// Where a player who falls onto the pit's spikes is put back, left of the pit.
const sf::Vector2f kPitRespawn{2600.f, 485.f};
constexpr float kJetBallRadius = 12.f;

}  // namespace

namespace objrules {

// Only round 1 of zone 0 in world 0, and never while a maker course is being tested.
bool spikePitActive(const World& world) {
    const RoundState& r = world.round;
    return r.world == 0 && r.zone == 0 && r.round == 1 && !world.makerTestActive;
}

}  // namespace objrules

// Only an active form skips the pit; a charging one does not. The player's width is taken as half
// the radius each side: with radius 20, a centre at x 2712 reaches 2722, inside the pit, while one
// at 2705 reaches only 2715.
void updateSpikePit(World& world) {
    if (!objrules::spikePitActive(world) || world.round.form.active) return;
    sf::Vector2f p = objrules::playerCentre(world);
    float half = objrules::playerRadius(world) / 2.f;
    if (p.x + half > kPitLeft && p.x - half < kPitRight && p.y + objrules::playerRadius(world) >= kPitTips) {
        placePlayer(world.player, kPitRespawn);
        // Clearing the vertical speed keeps the fall from carrying on after the respawn.
        world.player.velocityY = 0.f;
    }
}

// The eruption column is narrow: with radius 20 the centre must be within 16 px of the hazard's x,
// and the player's bottom must be below the column's top at h.y minus the zone's height.
void updateHazards(World& world) {
    float time = world.player.playTime;
    float height = objrules::hazardHeight(zoneAt(world.round.world, world.round.zone).style);
    sf::Vector2f p = objrules::playerCentre(world);
    float r = objrules::playerRadius(world);
    for (const Hazard& h : world.round.course.hazards) {
        if (!objrules::hazardErupting(h, time)) continue;
        if (std::fabs(p.x - h.x) < 0.6f * r + 4.f && p.y + r > h.y - height) {
            hurtPlayer(world);
            return;  // one hurt a frame is all there can be
        }
    }
}

// Each jet's fireball is found from play time; the first one touching the player hurts and ends
// the step. The height fraction s is not needed here.
void updateJets(World& world) {
    float time = world.player.playTime;
    for (const Jet& j : world.round.course.jets) {
        sf::Vector2f ball;
        float s = 0.f;
        if (objrules::jetFireball(j, time, ball, s) && touchesPlayer(world.player, ball, kJetBallRadius)) {
            hurtPlayer(world);
            return;
        }
    }
}

// The player is hurt inside a lift's x span when a point 0.6 radius below the centre is lower than
// the band's current surface.
void updateLifts(World& world) {
    float time = world.player.playTime;
    sf::Vector2f p = objrules::playerCentre(world);
    float r = objrules::playerRadius(world);
    for (const Lift& l : world.round.course.lifts) {
        if (l.leftX < p.x && p.x < l.rightX && p.y + 0.6f * r > objrules::liftLevel(l, time)) {
            hurtPlayer(world);
            return;
        }
    }
}
