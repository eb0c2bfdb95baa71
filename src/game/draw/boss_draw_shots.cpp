// The boss's shots and the Flame Spinner's fire orbs, the smoke of a beaten
// boss, and the gate that shuts the arena.
#include <algorithm>
#include <cmath>

#include "game/draw/play_scene.h"
#include "game/draw/boss_draw.h"
#include "game/boss/boss_internal.h"
#include "game/draw/objects_draw_util.h"

using namespace objdraw;

namespace bossdraw {

namespace {

// Each orb writes to two arrays: a soft halo 1.9 times its radius, fading from alpha 150 to clear,
// goes into `glow`. The hot disc and a core at 0.55 of the radius go into `va`.
void drawOrb(sf::VertexArray& va, sf::VertexArray& glow, sf::Vector2f at, float r, sf::Color hot, sf::Color core) {
    addGlow(glow, at, r * 1.9f, withAlpha(hot, 150), withAlpha(hot, 0), 16);
    addDisc(va, at, r, hot, 14);
    addDisc(va, at, r * 0.55f, core, 10);
}

// The dark seven-pointed star (14/11) is drawn first and the body star (12.5/9.5) over it with the
// same spin, so a thin dark rim shows around the rock. Molten rocks get two glowing crack lines;
// the others get a pale highlight disc.
void drawRock(sf::VertexArray& va, sf::Vector2f at, float spin, bool molten) {
    sf::Color body = molten ? sf::Color(90, 50, 40) : sf::Color(110, 110, 130);
    addStar(va, at, 14.f, 11.f, 7, spin, sf::Color(30, 24, 28));
    addStar(va, at, 12.5f, 9.5f, 7, spin, body);
    if (molten) {
        addLine(va, at + sf::Vector2f(-6.f, -3.f), at + sf::Vector2f(2.f, 2.f), 2.f, sf::Color(255, 140, 30));
        addLine(va, at + sf::Vector2f(2.f, 2.f), at + sf::Vector2f(5.f, -5.f), 2.f, sf::Color(255, 200, 60));
    } else {
        addDisc(va, at + sf::Vector2f(-4.f, -4.f), 3.f, sf::Color(150, 150, 170), 8);
    }
}

// `d` scales every x offset, so the wake rings and the tail fin fall behind the torpedo and the
// red nose ahead of it, whichever way it travels.
void drawTorpedo(sf::VertexArray& va, const Torpedo& t, float time) {
    sf::Vector2f at = t.position;
    float d = t.direction;
    for (int i = 1; i <= 3; ++i) {
        float wobble = 3.f * std::sin(time * 12.f + float(i) + at.x * 0.05f);
        // Three wake rings sit 23, 32 and 41 px behind the torpedo. They grow wider and fade out
        // (alpha 150, 100, 50). Their wobble uses `at.x`, so it ripples as the torpedo moves.
        addRing(va, {at.x - d * (14.f + 9.f * float(i)), at.y + wobble}, 1.5f + float(i), 2.5f + float(i),
                sf::Color(220, 245, 255, 200 - 50 * i), 10);
    }
    addTriangle(va, {at.x - d * 12.f, at.y}, {at.x - d * 18.f, at.y - 7.f}, {at.x - d * 18.f, at.y + 7.f},
                sf::Color(90, 96, 112));
    addEllipse(va, at, 15.f, 6.5f, sf::Color(28, 26, 38), 14);
    addEllipse(va, at, 13.5f, 5.f, sf::Color(170, 178, 196), 14);
    addDisc(va, {at.x + d * 10.f, at.y}, 4.5f, sf::Color(230, 40, 40), 10);
}

// The wave is a fan of `n` triangles from its foot on the ground. The angles run from 0 to pi, so
// the points trace half an ellipse from x-16 to x+16 and up to height `h`.
void drawShockwave(sf::VertexArray& va, sf::VertexArray& glow, float x, float ground, float time) {
    const int n = 10;
    // The height pulses between 24 and 32 px. It is shifted by `x`, so neighbouring waves do not
    // pulse together.
    float h = 28.f + 4.f * std::sin(time * 30.f + x * 0.1f);
    for (int k = 0; k < n; ++k) {
        float a0 = 3.14159f * float(k) / n, a1 = 3.14159f * float(k + 1) / n;
        sf::Vector2f p0{x - 16.f * std::cos(a0), ground - h * std::sin(a0)};
        sf::Vector2f p1{x - 16.f * std::cos(a1), ground - h * std::sin(a1)};
        addTriangle(va, {x, ground}, p0, p1, sf::Color(255, 230, 160, 170));
    }
    addGlow(glow, {x, ground - 8.f}, 26.f, sf::Color(255, 200, 90, 160), sf::Color(255, 120, 40, 0), 14);
    addRect(va, x - 18.f, ground - 3.f, 36.f, 3.f, sf::Color(255, 255, 230));
}

// Turned shots are pink and the others pale blue.
void drawHoming(sf::VertexArray& va, sf::VertexArray& glow, const HomingShot& h) {
    float speed = std::sqrt(h.velocity.x * h.velocity.x + h.velocity.y * h.velocity.y);
    sf::Color c = h.turned ? sf::Color(255, 80, 150) : sf::Color(170, 200, 255);
    // The tail runs back along the velocity for 0.06 s of travel. It is skipped at speeds of 1 or
    // less, where it would be a dot.
    if (speed > 1.f) addLine(va, h.position, h.position - h.velocity * (0.06f), 5.f, withAlpha(c, 120));
    addGlow(glow, h.position, 14.f, withAlpha(c, 160), withAlpha(c, 0), 12);
    addStar(va, h.position, 8.f, 3.5f, 4, h.age * 8.f, c);
    addDisc(va, h.position, 2.5f, sf::Color::White, 8);
}

// The shots use the course's ground height at a given x, so waves and the gate stand on the
// terrain rather than on a fixed line.
float groundAt(const PlayScene& scene, float x) { return groundHeightAt(scene.world.round.course.groundLine, x); }

}  // namespace

// The lists are drawn in a fixed order, so later kinds (rocks, torpedoes, waves, then the Flame
// Spinner's orbs) are painted over earlier ones in `va`.
void drawBossShots(sf::VertexArray& va, sf::VertexArray& glow, const PlayScene& scene, const Look& look) {
    const BossState& b = scene.world.round.boss;
    const BossShots& s = b.shots;
    for (const BossShot& a : s.aimed) drawOrb(va, glow, a.position, 11.f, sf::Color(255, 70, 60), sf::Color(255, 230, 200));
    // The Puffer Bot's spines: small spiky pellets.
    for (const BossShot& p : s.bursts) {
        addGlow(glow, p.position, 13.f, sf::Color(255, 200, 90, 170), sf::Color(255, 140, 40, 0), 10);
        addStar(va, p.position, 9.f, 4.f, 6, look.time * 9.f, sf::Color(90, 40, 20));
        addStar(va, p.position, 7.5f, 3.f, 6, look.time * 9.f, sf::Color(255, 170, 50));
        addDisc(va, p.position, 3.f, sf::Color(255, 250, 220), 8);
    }
    for (const BossShot& p : s.spirals) drawOrb(va, glow, p.position, 9.f, sf::Color(190, 70, 255), sf::Color(250, 220, 255));
    for (const HomingShot& h : s.homing) drawHoming(va, glow, h);
    // A rock's spin is taken from its height, so falling rocks turn as they drop. Look style 3
    // draws them molten.
    for (const BossShot& r : s.rocks) drawRock(va, r.position, r.position.y * 0.03f, look.style == 3);
    for (const Torpedo& t : s.torpedoes) drawTorpedo(va, t, look.time);
    for (const Shockwave& w : s.shockwaves) drawShockwave(va, glow, w.x, groundAt(scene, w.x), look.time);
    // The Flame Spinner's orbs burn while they can hurt and smoulder while they cannot.
    if (b.kind != BossKind::FlameSpinner || b.phase == BossPhase::None || b.phase == BossPhase::Beaten) return;
    // Below y 515, or with an orbit radius under 4, nothing of the orbs is drawn.
    if (b.position.y > 515.f || b.orbitRadius < 4.f) return;
    // The orbs take the burning colours only while the boss can be touched and the orbit is wider
    // than the hurting threshold. Otherwise they take the dull ones.
    bool live = bossTouchable(b) && b.orbitRadius > bossimpl::kFireOrbsHurtAbove;
    for (int i = 0; i < 4; ++i) {
        sf::Vector2f at = bossimpl::fireOrbAt(b, i);
        // The size flickers between 0.85 and 1.15 times. Each orb is out of step by its index.
        float flick = 1.f + 0.15f * std::sin(look.time * 30.f + float(i));
        drawOrb(va, glow, at, 12.f * flick, live ? sf::Color(255, 110, 30) : sf::Color(150, 80, 60),
                live ? sf::Color(255, 240, 160) : sf::Color(200, 150, 120));
    }
}

// `t` is the share of the puff's life used so far. A life of zero or less counts as finished (t =
// 1, alpha 0). As `t` runs from 0 to 1, the radius grows from 0.6 to 1.2 times the puff's radius
// and the alpha falls from 170 to 0. At t = 0.5 the radius is 0.9 times and the alpha 85.
void drawSmoke(sf::VertexArray& va, const BossState& b) {
    for (const SmokePuff& s : b.smoke) {
        float t = s.life > 0.f ? std::clamp(s.age / s.life, 0.f, 1.f) : 1.f;
        float r = s.radius * (0.6f + 0.6f * t);
        int alpha = int(170.f * (1.f - t));
        addDisc(va, s.position, r, sf::Color(70, 66, 70, alpha), 14);
        addDisc(va, s.position + sf::Vector2f(-r * 0.25f, -r * 0.25f), r * 0.6f, sf::Color(120, 116, 120, alpha), 12);
    }
}

void drawArenaGate(sf::VertexArray& va, const PlayScene& scene, float time) {
    // Just inside the arena's left edge, so the whole gate is on screen.
    float x = scene.world.round.arenaLeft + 9.f;
    float ground = groundAt(scene, x);
    // A shimmering curtain from the sky down to the post.
    for (int i = 0; i < 12; ++i) {
        // Twelve 50 px segments are stacked upward from 60 px above the ground, so the curtain
        // reaches 660 px above the post's foot.
        float y0 = ground - 60.f - 50.f * float(i), y1 = y0 + 50.f;
        // Each segment's shine lags the one below by 0.9 radians, so the brightness travels along
        // the curtain.
        float shine = 0.5f + 0.5f * std::sin(time * 6.f - float(i) * 0.9f);
        sf::Color edge(255, 90, 30, int(90 + 90 * shine)), mid(255, 190, 90, int(150 + 100 * shine));
        // Each segment is two quads. Their colour runs from clear at the edges to bright at the
        // centre line x, which gives a soft vertical beam 14 px wide.
        addQuad(va, {x - 7.f, y0}, {x, y0}, {x, y1}, {x - 7.f, y1}, withAlpha(edge, 0), mid, mid, withAlpha(edge, 0));
        addQuad(va, {x, y0}, {x + 7.f, y0}, {x + 7.f, y1}, {x, y1}, mid, withAlpha(edge, 0), withAlpha(edge, 0), mid);
        for (int k = 0; k < 2; ++k) {
            // Two sparks per segment move 90 px/s and wrap every 50 px, so each stays inside its
            // own segment. The per-segment offset of 13 px keeps the rows out of step.
            float y = y0 + std::fmod(time * 90.f + 25.f * float(k) + 13.f * float(i), 50.f);
            addRect(va, x - 5.f, y, 10.f, 2.f, sf::Color(255, 250, 220, int(120 * shine)));
        }
    }
    // The post with warning lights.
    addRect(va, x - 8.f, ground - 70.f, 16.f, 70.f, sf::Color(60, 58, 70));
    addRect(va, x - 8.f, ground - 70.f, 16.f, 4.f, sf::Color(150, 150, 165));
    for (int k = 0; k < 3; ++k) {
        // `int(time*4 + k) % 2` makes neighbouring lights opposite. They swap every quarter
        // second.
        bool lit = int(time * 4.f + float(k)) % 2 == 0;
        addDisc(va, {x, ground - 56.f + 18.f * float(k)}, 4.f, lit ? sf::Color(255, 80, 60) : sf::Color(110, 30, 30), 10);
    }
}

}  // namespace bossdraw
