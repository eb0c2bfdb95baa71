// The course's timed dangers: erupting hazards, jets' fireballs, the molten
// bands of lifts, and the spike pit of the very first round.
#include <cmath>

#include "app/game_state.h"
#include "game/player/movement.h"
#include "game/objects/objects.h"
#include "game/objects/objects_rules.h"
#include "game/round/round_flow.h"
#include "game/cast/zones.h"

namespace {

using objrules::kPitLeft;
using objrules::kPitRight;
using objrules::kPitTips;
const sf::Vector2f kPitRespawn{2600.f, 485.f};
constexpr float kJetBallRadius = 12.f;

}  // namespace

namespace objrules {

bool spikePitActive(const GameState& gs) {
    const RoundState& r = gs.round;
    return r.world == 0 && r.zone == 0 && r.round == 1 && !gs.makerTestActive;
}

}  // namespace objrules

void updateSpikePit(GameState& gs) {
    if (!objrules::spikePitActive(gs) || gs.round.form.active) return;
    sf::Vector2f p = objrules::playerCentre(gs);
    float half = objrules::playerRadius(gs) / 2.f;
    if (p.x + half > kPitLeft && p.x - half < kPitRight && p.y + objrules::playerRadius(gs) >= kPitTips) {
        placePlayer(gs.player, kPitRespawn);
        gs.player.velocityY = 0.f;
    }
}

void updateHazards(GameState& gs) {
    float time = gs.player.playTime;
    float height = objrules::hazardHeight(zoneAt(gs.round.world, gs.round.zone).style);
    sf::Vector2f p = objrules::playerCentre(gs);
    float r = objrules::playerRadius(gs);
    for (const Hazard& h : gs.round.course.hazards) {
        if (!objrules::hazardErupting(h, time)) continue;
        if (std::fabs(p.x - h.x) < 0.6f * r + 4.f && p.y + r > h.y - height) {
            hurtPlayer(gs);
            return;  // one hurt a frame is all there can be
        }
    }
}

void updateJets(GameState& gs) {
    float time = gs.player.playTime;
    for (const Jet& j : gs.round.course.jets) {
        sf::Vector2f ball;
        float s = 0.f;
        if (objrules::jetFireball(j, time, ball, s) && touchesPlayer(gs.player, ball, kJetBallRadius)) {
            hurtPlayer(gs);
            return;
        }
    }
}

void updateLifts(GameState& gs) {
    float time = gs.player.playTime;
    sf::Vector2f p = objrules::playerCentre(gs);
    float r = objrules::playerRadius(gs);
    for (const Lift& l : gs.round.course.lifts) {
        if (l.leftX < p.x && p.x < l.rightX && p.y + 0.6f * r > objrules::liftLevel(l, time)) {
            hurtPlayer(gs);
            return;
        }
    }
}
