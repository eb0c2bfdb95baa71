// What the attacks look like around the machine: the Laser Drone's aim line
// and beam, the Neon Mech's warning and charged floor, the Submarine's
// whirlpool, the shadow of a boss about to drop, the Nova Sentinel's aim
// mark, and the bulge of ground over the burrowing Magma Driller.
#include <algorithm>
#include <cmath>

#include "game/draw/play_scene.h"
#include "game/draw/boss_draw.h"
#include "game/boss/boss_internal.h"
#include "game/draw/objects_draw_util.h"

using namespace objdraw;

namespace bossdraw {

namespace {

// Height of the course's ground line at x, the floor for beams, shadows and the mound.
float groundAt(const PlayScene& scene, float x) { return groundHeightAt(scene.world.round.course.groundLine, x); }

// The beam runs from 22 px below the drone's centre down to the ground under it.
void drawBeam(sf::VertexArray& back, sf::VertexArray& front, const PlayScene& scene, const BossState& b, float time) {
    sf::Vector2f c = b.position;
    float top = c.y + 22.f, bottom = groundAt(scene, c.x);
    if (b.phase == BossPhase::LaserAim) {
        // A thin aim line that firms up as the beam comes.
        float t = std::clamp(b.phaseTime / bossimpl::laserAimTime(b), 0.f, 1.f);
        for (float y = top; y < bottom; y += 18.f)
            addRect(back, c.x - 1.f, y, 2.f, 10.f, sf::Color(255, 60, 90, int(60 + 150 * t)));
        return;
    }
    // The beam shows only in the first 0.7 s of LaserBeam.
    if (b.phase != BossPhase::LaserBeam || b.phaseTime >= 0.7f) return;
    // Wider for a bigger player: a radius of 20 gives half = 28, soft bands reaching 39.2 px each
    // side and a core 19.6 px wide.
    float half = 16.f + 0.6f * scene.world.player.body.radius;
    // Scales the glow's alpha between 0.7 and 1.0 of 170.
    float flicker = 0.85f + 0.15f * std::sin(time * 60.f);
    sf::Color outer(255, 40, 120, 0), glow(255, 60, 140, int(170 * flicker)), core(255, 240, 250, 240);
    // Two quads fade from the glow colour at the centre line to transparent at the outer edges.
    addQuad(front, {c.x - half * 1.4f, top}, {c.x, top}, {c.x, bottom}, {c.x - half * 1.4f, bottom}, outer, glow, glow, outer);
    addQuad(front, {c.x, top}, {c.x + half * 1.4f, top}, {c.x + half * 1.4f, bottom}, {c.x, bottom}, glow, outer, outer, glow);
    addRect(front, c.x - half * 0.35f, top, half * 0.7f, bottom - top, core);
    addEllipse(front, {c.x, bottom}, half * 1.6f, 7.f, sf::Color(255, 200, 230, 200), 16);
}

// Uses the ground height at the arena's middle across the whole arena width.
void drawCharge(sf::VertexArray& front, const PlayScene& scene, const BossState& b, float time) {
    bossimpl::Arena a = bossimpl::arenaOf(scene.world);
    float ground = groundAt(scene, a.middle);
    if (b.phase == BossPhase::FloorWarn) {
        // Warning chevrons blink faster as the charge comes.
        float rate = 4.f + 10.f * std::clamp(b.phaseTime / 1.4f, 0.f, 1.f);
        if (int(time * rate) % 2 == 0) return;
        for (float x = a.left + 20.f; x < a.right; x += 40.f)
            addTriangle(front, {x - 10.f, ground + 2.f}, {x + 10.f, ground + 2.f}, {x, ground - 12.f},
                        sf::Color(255, 220, 40, 210));
        return;
    }
    // The charged floor shows only in the first 1.4 s of FloorCharged.
    if (b.phase != BossPhase::FloorCharged || b.phaseTime >= 1.4f) return;
    addRect(front, a.left, ground - 6.f, a.right - a.left, 8.f, sf::Color(0, 255, 240, 90));
    for (int line = 0; line < 2; ++line) {
        float prevY = ground - 4.f;
        for (float x = a.left; x < a.right; x += 16.f) {
            // Each zigzag point lies between 4 and 14 px above the ground. The two lines move at
            // 37 and 48 rad/s, so they drift apart.
            float y = ground - 4.f - 10.f * std::fabs(std::sin(x * 0.37f + time * (37.f + 11.f * float(line))));
            addLine(front, {x, prevY}, {x + 16.f, y}, line == 0 ? 3.f : 1.5f,
                    line == 0 ? sf::Color(120, 255, 255, 220) : sf::Color(255, 255, 255));
            prevY = y;
        }
    }
}

void drawWhirlpool(sf::VertexArray& back, const BossState& b, float time) {
    if (b.phase != BossPhase::Whirlpool) return;
    // Strength rises over the first 0.6 s, is full until 3.2 s, and after that nothing is drawn.
    float strength = b.phaseTime < 0.6f ? b.phaseTime / 0.6f * 0.4f : (b.phaseTime < 3.2f ? 1.f : 0.f);
    if (strength <= 0.f) return;
    addEllipse(back, b.position, 150.f, 105.f, sf::Color(30, 80, 150, int(40 * strength)), 32);
    // Six arms, 60° (1.0472 rad) apart, each made of 16 segments reaching a radius of 144 px,
    // flattened to 0.7 in height and fading outwards.
    for (int arm = 0; arm < 6; ++arm) {
        sf::Vector2f prev = b.position;
        for (int k = 1; k <= 16; ++k) {
            float r = 9.f * float(k);
            float a = time * 4.f + 1.0472f * float(arm) + float(k) * 0.32f;
            sf::Vector2f p = b.position + sf::Vector2f(std::cos(a) * r, std::sin(a) * r * 0.7f);
            float fade = strength * (1.f - float(k) / 17.f);
            // A wide dark stroke under a thin near-white one, both narrowing towards the arm's
            // end.
            addLine(back, prev, p, 7.f - float(k) * 0.3f, sf::Color(20, 70, 140, int(150 * fade)));
            addLine(back, prev, p, 4.f - float(k) * 0.15f, sf::Color(240, 252, 255, int(255 * fade)));
            prev = p;
        }
    }
}

// The shadow under a boss that is about to come down.
void drawDropShadow(sf::VertexArray& back, const PlayScene& scene, const BossState& b) {
    using namespace BossPhase;
    // Only in the phases where the boss follows the player before coming down, or is coming down.
    bool dropping = b.phase == StompFollow || b.phase == StompDrop || b.phase == SlamFollow || b.phase == SlamDrop;
    if (!dropping) return;
    float ground = groundAt(scene, b.position.x);
    // 1 on the ground, falling with height and never below 0.2. At 200 px above the ground it is
    // 0.5, giving alpha 120; from 320 px up it stays at 0.2.
    float near = std::clamp(1.f - (ground - b.position.y) / 400.f, 0.2f, 1.f);
    addEllipse(back, {b.position.x, ground}, 44.f, 8.f, sf::Color(0, 0, 0, int(70 + 100 * near)), 20);
}

void drawDashMark(sf::VertexArray& front, const BossState& b, float time) {
    if (b.phase == BossPhase::Dash) {
        // A streak behind the dash.
        sf::Vector2f d = b.target - b.position;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Skips the streak when the target is within 1 px, which also keeps the division away from
        // zero.
        if (len > 1.f) {
            // n is perpendicular to the dash. The streak narrows from 34 px either side at the
            // boss to 4 px, 120 px behind it.
            sf::Vector2f u = d / len, n{-u.y, u.x};
            sf::Color head(255, 240, 180, 150), tail(255, 200, 120, 0);
            addQuad(front, b.position + n * 34.f, b.position - n * 34.f, b.position - u * 120.f - n * 4.f,
                    b.position - u * 120.f + n * 4.f, head, head, tail, tail);
        }
    }
    if (b.phase != BossPhase::DashAim) return;
    // After 0.45 s of DashAim the mark turns red.
    bool locked = b.phaseTime > 0.45f;
    sf::Color c = locked ? sf::Color(255, 60, 60, 220) : sf::Color(255, 220, 120, 160);
    // The ring's radius pulses between 18 and 26 px, with a short tick on its left and right.
    float r = 22.f + 4.f * std::sin(time * 14.f);
    addRing(front, b.target, r, r + 3.f, c, 20);
    addRect(front, b.target.x - r - 8.f, b.target.y - 1.f, 16.f, 2.f, c);
    addRect(front, b.target.x + r - 8.f, b.target.y - 1.f, 16.f, 2.f, c);
}

// The burrowing driller pushes up a bulge of cracked ground.
void drawMound(sf::VertexArray& front, const PlayScene& scene, const BossState& b, float time) {
    // Only for the driller, once its centre is below y 515. Between 515 and 560 both the mound and
    // the machine show; from 560 down, only the mound.
    if (b.kind != BossKind::MagmaDriller || b.position.y <= 515.f) return;
    float ground = groundAt(scene, b.position.x);
    float shake = 2.5f * std::sin(time * 45.f);
    sf::Vector2f at{b.position.x + shake, ground};
    addEllipse(front, at, 58.f, 16.f, sf::Color(60, 34, 28), 24);
    addEllipse(front, {at.x, at.y - 2.f}, 52.f, 12.f, sf::Color(110, 62, 44), 24);
    // Glowing cracks and flying clods.
    addLine(front, {at.x - 34.f, at.y - 4.f}, {at.x - 10.f, at.y - 11.f}, 3.f, sf::Color(255, 140, 30));
    addLine(front, {at.x - 10.f, at.y - 11.f}, {at.x + 6.f, at.y - 3.f}, 3.f, sf::Color(255, 200, 60));
    addLine(front, {at.x + 6.f, at.y - 3.f}, {at.x + 30.f, at.y - 9.f}, 3.f, sf::Color(255, 140, 30));
    for (int i = 0; i < 5; ++i) {
        // Each clod's k runs from 0 to 1 in 0.4 s, staggered 0.2 per clod. Its height offset −40k
        // + 30k² peaks at k = 2/3, and it spreads sideways by 10k × (i − 2) while fading out.
        float k = std::fmod(time * 2.5f + 0.2f * float(i), 1.f);
        float x = at.x - 40.f + 20.f * float(i);
        addDisc(front, {x + 10.f * k * (float(i) - 2.f), at.y - 8.f - 40.f * k + 30.f * k * k}, 3.5f,
                sf::Color(120, 74, 52, int(230 * (1.f - k))), 8);
    }
}

}  // namespace

// Draws nothing in None or in any phase ordered at or after Defeated. The shadow, whirlpool and
// mound depend only on phase, kind or depth; the beam, charge and dash mark go only with their own
// machine.
void drawAttackEffects(sf::VertexArray& back, sf::VertexArray& front, const PlayScene& scene, const Look& look) {
    const BossState& b = scene.world.round.boss;
    if (b.phase == BossPhase::None || b.phase >= BossPhase::Defeated) return;
    drawDropShadow(back, scene, b);
    drawWhirlpool(back, b, look.time);
    if (b.kind == BossKind::LaserDrone) drawBeam(back, front, scene, b, look.time);
    if (b.kind == BossKind::NeonMech) drawCharge(front, scene, b, look.time);
    if (b.kind == BossKind::NovaSentinel) drawDashMark(front, b, look.time);
    drawMound(front, scene, b, look.time);
}

}  // namespace bossdraw
