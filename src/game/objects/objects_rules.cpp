/*
 * Computes from play time alone where each timed danger of the course stands, and gives the
 * player's contact radius and centre, so the frame steps and the drawing get the same answers from
 * the same inputs. Hazards run a fixed 3 s cycle offset by their phase, erupting for its first
 * part and warning near its end. A jet throws a fireball on a parabola during the first share of
 * its own period and hides it for the rest. A lift's band rises and falls on a sine between its
 * two levels. None of these functions keep state, so they can be called in any order or any number
 * of times a frame.
 */
#include "game/objects/objects_rules.h"

#include <cmath>

#include "game/core/world.h"
#include "game/cast/zones.h"

namespace objrules {

// fmod keeps the sign of t, so negatives get one period added: t -1 with period 3 gives 2. The
// last check returns 0 when that addition rounds up to exactly the period.
float wrapTime(float t, float period) {
    if (!(period > 0.f) || !std::isfinite(period) || !std::isfinite(t)) return 0.f;
    float v = std::fmod(t, period);
    if (v < 0.f) v += period;
    return v < period ? v : 0.f;
}

float hazardCycleTime(const Hazard& h, float playTime) { return wrapTime(playTime + h.phase, kHazardCycle); }

// Erupting for the first 1.5 s of each 3 s cycle.
bool hazardErupting(const Hazard& h, float playTime) { return hazardCycleTime(h, playTime) < kHazardOnTime; }

bool hazardWarning(const Hazard& h, float playTime) { return hazardCycleTime(h, playTime) > kHazardWarnFrom; }

float hazardHeight(int zoneStyle) { return zoneStyle == StyleWater ? 100.f : 130.f; }

// With period 4, phase 0 and time 1.2, u is 0.3, inside the 0.6 air share; s is 0.5 and the centre
// sits 4 * 220 * 0.25 = 220 px above the jet, its peak.
bool jetFireball(const Jet& j, float playTime, sf::Vector2f& centre, float& s) {
    if (!(j.period > 0.f) || !std::isfinite(j.period)) return false;
    float u = wrapTime(playTime + j.phase, j.period) / j.period;
    if (u >= kJetAirShare) return false;
    s = u / kJetAirShare;
    centre = {j.x, j.y - 4.f * kJetPeak * s * (1.f - s)};
    return true;
}

// With levels 600 and 500 the middle is 550 and the swing 50; at play time 0 the band is at 550,
// and a quarter period later at 600.
float liftLevel(const Lift& l, float playTime) {
    float middle = (l.firstLevel + l.secondLevel) / 2.f;
    float swing = (l.firstLevel - l.secondLevel) / 2.f;
    // A lift without a usable period stands still at its middle.
    if (!(l.period > 0.f) || !std::isfinite(l.period)) return middle;
    return middle + swing * std::sin(playTime * 6.2832f / l.period);
}

float playerRadius(const World& world) { return world.player.radius; }

sf::Vector2f playerCentre(const World& world) { return world.player.body.position; }

// Charging counts as well as active.
bool inForm(const World& world) { return world.round.form.active || world.round.form.charging; }

}  // namespace objrules
