#include "game/doomsday/doomsday_autoplay.h"

#include <cmath>

#include "game/doomsday/doomsday.h"

namespace {

constexpr float kDashReach = 150.f;  // a dash covers about 197 px
constexpr float kKeepAway = 230.f;
constexpr float kEdge = 110.f;  // nearer the top bar or the bottom than this is cornered

sf::Vector2f unitOf(sf::Vector2f v) {
    float l = std::hypot(v.x, v.y);
    return l > 1e-3f ? v / l : sf::Vector2f(1.f, 0.f);
}

void steer(PlayInput& in, sf::Vector2f towards) {
    in.flyRight = towards.x > 8.f;
    in.flyLeft = towards.x < -8.f;
    in.flyDown = towards.y > 8.f;
    in.flyUp = towards.y < -8.f;
}

// Away from the rival, bending towards the middle of the screen near its edges.
sf::Vector2f escapeRoute(const DoomsdayState& d) {
    sf::Vector2f away = d.player - d.rival;
    sf::Vector2f middle(d.scrollX + 400.f, 300.f);
    if (d.player.x < d.scrollX + 120.f || d.player.x > d.scrollX + 680.f) away.x = middle.x - d.player.x;
    if (d.player.y < kDoomTopBarBottom + kEdge || d.player.y > 600.f - kEdge) away.y = middle.y - d.player.y;
    return away;
}

// Sideways to the nearest shot coming this way, when one is close.
bool dodgeShots(const DoomsdayState& d, PlayInput& in) {
    for (const DoomsdayShot& shot : d.shots) {
        sf::Vector2f to = d.player - shot.position;
        float distance = std::hypot(to.x, to.y);
        if (distance > 90.f || to.x * shot.velocity.x + to.y * shot.velocity.y <= 0.f) continue;
        sf::Vector2f side(-shot.velocity.y, shot.velocity.x);
        if (side.x * to.x + side.y * to.y < 0.f) side = -side;
        steer(in, side);
        return true;
    }
    return false;
}

// Once he has taken aim, and while he dashes: off his line of attack, on
// the side already taken (at first the one nearer the middle of the
// screen), so the dash finds nobody.
bool sidestep(const DoomsdayState& d, PlayInput& in) {
    bool locked = d.rivalStep == 1 && d.stepTime > 0.5f;
    if (!locked && d.rivalStep != 2) return false;
    sf::Vector2f line = unitOf((d.rivalStep == 2 ? d.dashTarget : d.aimPoint) - d.rival);
    sf::Vector2f side(-line.y, line.x);
    sf::Vector2f off = d.player - d.rival;
    float taken = side.x * off.x + side.y * off.y;
    if (std::fabs(taken) < 4.f) {
        sf::Vector2f toMiddle = sf::Vector2f(d.scrollX + 400.f, 300.f) - d.player;
        taken = side.x * toMiddle.x + side.y * toMiddle.y;
    }
    steer(in, taken < 0.f ? -side * 100.f : side * 100.f);
    return true;
}

}  // namespace

PlayInput doomsdayAutoplayInput(const DoomsdayState& d, long frame) {
    PlayInput in;
    if (d.phase != DoomFight) return in;
    sf::Vector2f toRival = d.rival - d.player;
    float distance = std::hypot(toRival.x, toRival.y);
    bool open = (d.rivalStep == 3 || d.rivalStep == 4) && d.rivalProtection <= 0.f;
    if (open) {
        if (distance <= kDashReach) {
            if (d.dashCooldown <= 0.f) in.dash = frame % 2 == 0;  // no direction: straight at him
        } else if (!dodgeShots(d, in)) {
            steer(in, toRival);
        }
        return in;
    }
    if (dodgeShots(d, in) || sidestep(d, in)) return in;
    if (distance < kKeepAway) steer(in, escapeRoute(d));
    return in;
}
