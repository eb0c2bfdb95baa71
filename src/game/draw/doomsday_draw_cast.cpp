// Everything that flies in the Doomsday Zone, in zone space: tumbling
// asteroids, the chaser drones and gunner pods and their shots, gems, the
// seven stones of the cut-scene, the rival and the player.
#include <SFML/Graphics/CircleShape.hpp>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "game/core/rainbow.h"
#include "game/doomsday/doomsday.h"
#include "game/draw/character_eyes.h"
#include "game/draw/doomsday_draw_parts.h"
#include "game/draw/draw_round.h"
#include "game/draw/objects_draw_util.h"
#include "game/draw/play_scene.h"
#include "game/forms/forms.h"

using namespace objdraw;
using rounddraw::jitter;

namespace {

constexpr float kTurn = 6.2831853f;
const sf::Vector2f kLight(-0.6f, -0.8f);  // the light falls from the upper left
const sf::Color kOutline(20, 16, 30);
const sf::Color kGold(255, 220, 60);
const sf::Color kHeroCast(150, 215, 255);  // the player's cool light in the fight

float lengthOf(sf::Vector2f v) { return std::sqrt(v.x * v.x + v.y * v.y); }
sf::Vector2f unit(sf::Vector2f v, sf::Vector2f otherwise) {
    float l = lengthOf(v);
    return l > 0.001f ? v / l : otherwise;
}
sf::Vector2f turned(sf::Vector2f v, float a) {
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
sf::Vector2f polar(float a, float r) { return {std::cos(a) * r, std::sin(a) * r}; }
float facingLight(sf::Vector2f u) { return u.x * kLight.x + u.y * kLight.y; }

sf::Color shade(sf::Color base, sf::Color lit, sf::Color dark, float towardLight) {
    return towardLight > 0.f ? mix(base, lit, towardLight) : mix(base, dark, std::min(-towardLight * 1.3f, 1.f));
}

// A round body lit from the upper left: a fan from a point nudged towards
// the light, each rim point as bright as it faces the light.
void addShadedDisc(sf::VertexArray& va, sf::Vector2f c, float r, sf::Color base, int segments = 20) {
    sf::Color lit = mix(base, sf::Color::White, 0.45f), dark = mix(base, sf::Color::Black, 0.7f);
    sf::Vector2f hot = c + kLight * (r * 0.4f);
    for (int k = 0; k < segments; ++k) {
        sf::Vector2f u0 = polar(kTurn * float(k) / float(segments), 1.f);
        sf::Vector2f u1 = polar(kTurn * float(k + 1) / float(segments), 1.f);
        va.append({hot, mix(base, lit, 0.6f)});
        va.append({c + u0 * r, shade(base, lit, dark, facingLight(u0))});
        va.append({c + u1 * r, shade(base, lit, dark, facingLight(u1))});
    }
}

void addFlame(sf::VertexArray& glow, sf::Vector2f root, sf::Vector2f dir, float width, float length, float flicker) {
    sf::Vector2f side(-dir.y * width, dir.x * width);
    float l = length * flicker;
    addTriangle(glow, root + side, root - side, root + dir * l, sf::Color(255, 110, 40, 200));
    addTriangle(glow, root + side * 0.5f, root - side * 0.5f, root + dir * (l * 0.6f), sf::Color(255, 240, 170, 230));
    addGlow(glow, root + dir * (l * 0.3f), width * 2.4f, sf::Color(255, 140, 60, 90), sf::Color(255, 140, 60, 0), 12);
}

// ---- asteroids -----------------------------------------------------------------

// The same rock every frame: its shape comes from its size and spin, which
// it keeps all its life (its place in the list does not stay the same).
int seedOf(const Asteroid& a) {
    std::uint32_t h = std::bit_cast<std::uint32_t>(a.radius) ^ (std::bit_cast<std::uint32_t>(a.spin) * 0x9E3779B1u);
    return int(h % 1000003u);
}

void addAsteroid(sf::VertexArray& va, const Asteroid& a) {
    int seed = seedOf(a);
    int n = 8 + int(jitter(seed) * 5.f);  // 8 ... 12 corners
    float r = a.radius;
    sf::Vector2f c = a.position;
    sf::Color rock = mix(sf::Color(112, 100, 94), sf::Color(104, 98, 124), jitter(seed + 1));
    sf::Color lit = mix(rock, sf::Color(240, 226, 205), 0.5f), dark = mix(rock, sf::Color(8, 6, 18), 0.8f);
    sf::Vector2f corners[12];
    for (int k = 0; k < n; ++k) {
        float angle = kTurn * (float(k) + (jitter(seed + 10 + k) - 0.5f) * 0.6f) / float(n);
        corners[k] = turned(polar(angle, r * (0.74f + 0.3f * jitter(seed + 30 + k))), a.angle);
    }
    for (int k = 0; k < n; ++k) {  // a dark edge
        sf::Vector2f p = corners[k], q = corners[(k + 1) % n];
        addTriangle(va, c, c + p + unit(p, {}) * 2.f, c + q + unit(q, {}) * 2.f, kOutline);
    }
    sf::Vector2f hot = c + kLight * (r * 0.3f);
    for (int k = 0; k < n; ++k) {
        sf::Vector2f p = corners[k], q = corners[(k + 1) % n];
        va.append({hot, mix(rock, lit, 0.35f)});
        va.append({c + p, shade(rock, lit, dark, facingLight(unit(p, {})))});
        va.append({c + q, shade(rock, lit, dark, facingLight(unit(q, {})))});
    }
    // Craters, turning with the rock: a dark bowl whose far wall catches the light.
    int craters = r > 30.f ? 3 : 2;
    for (int j = 0; j < craters; ++j) {
        sf::Vector2f at = c + turned(polar(jitter(seed + 60 + j) * kTurn, r * (0.12f + 0.34f * jitter(seed + 70 + j))), a.angle);
        float cr = r * (0.13f + 0.1f * jitter(seed + 80 + j));
        float dim = 0.5f - 0.4f * facingLight(unit(at - c, {}));  // darker on the night side
        addDisc(va, at - kLight * (cr * 0.25f), cr * 1.05f, mix(rock, lit, 0.45f - 0.3f * dim), 12);
        addDisc(va, at + kLight * (cr * 0.12f), cr * 0.92f, mix(rock, dark, 0.45f + 0.3f * dim), 12);
    }
    // A cold rim of nebula light on the night side.
    for (int k = 0; k < n; ++k) {
        sf::Vector2f p = corners[k], q = corners[(k + 1) % n];
        float d = facingLight(unit(p + q, {}));
        if (d > -0.4f) continue;
        addLine(va, c + p, c + q, 1.5f, sf::Color(120, 110, 230, int(110 * std::min(-d, 1.f))));
    }
}

// ---- the machines and their shots --------------------------------------------

// The chaser: a dark spiked ball with one red eye, pushed at the player by
// a thruster on its back.
void addChaser(sf::VertexArray& va, sf::VertexArray& glow, const DoomsdayEnemy& e, sf::Vector2f player) {
    const float r = 15.f;
    sf::Vector2f c = e.position, toward = unit(player - c, {-1.f, 0.f});
    addFlame(glow, c - toward * (r * 0.8f), -toward, 5.5f, 24.f, 0.75f + 0.25f * std::sin(e.age * 43.f));
    for (int k = 0; k < 8; ++k) {
        float a = e.age * 3.2f + float(k) * kTurn / 8.f;
        sf::Vector2f u = polar(a, 1.f), side(-u.y, u.x);
        sf::Color steel = shade(sf::Color(150, 150, 170), sf::Color(230, 230, 245), sf::Color(40, 40, 55), facingLight(u));
        addTriangle(va, c + u * (r * 0.7f) + side * 5.f, c + u * (r * 0.7f) - side * 5.f, c + u * (r + 11.f), steel);
        addTriangle(va, c + u * (r + 6.f) + side * 1.8f, c + u * (r + 6.f) - side * 1.8f, c + u * (r + 11.f),
                    sf::Color(230, 50, 50));
    }
    addDisc(va, c, r + 2.f, kOutline, 20);
    addShadedDisc(va, c, r, sf::Color(78, 76, 100));
    addRing(va, c, r * 0.62f, r * 0.72f, sf::Color(40, 38, 55), 20);
    sf::Vector2f eye = c + toward * (r * 0.32f);
    float pulse = 0.75f + 0.25f * std::sin(e.age * 9.f);
    addDisc(va, eye, 7.f, sf::Color(15, 10, 20), 14);
    addDisc(va, eye, 5.f, sf::Color(255, int(40 + 40 * pulse), 40), 14);
    addDisc(va, eye + toward * 1.5f, 2.f, sf::Color(255, 230, 200), 8);
    addGlow(glow, eye, 14.f, sf::Color(255, 40, 40, int(130 * pulse)), sf::Color(255, 40, 40, 0), 14);
}

// The gunner: a hovering purple pod under a glass canopy, a cannon on a
// turret that follows the player and glows as the next shot charges.
void addGunner(sf::VertexArray& va, sf::VertexArray& glow, const DoomsdayEnemy& e, sf::Vector2f player) {
    sf::Vector2f c = e.position, aim = unit(player - c, {-1.f, 0.f});
    for (int side = -1; side <= 1; side += 2) {  // jets underneath
        sf::Vector2f root(c.x + 14.f * float(side), c.y + 13.f);
        addRect(va, root.x - 5.f, root.y - 4.f, 10.f, 6.f, sf::Color(60, 60, 80));
        addFlame(glow, {root.x, root.y + 2.f}, {0.f, 1.f}, 4.f, 16.f, 0.7f + 0.3f * std::sin(e.age * 37.f + float(side)));
    }
    sf::Vector2f turret = c + sf::Vector2f(0.f, 5.f), muzzle = turret + aim * 30.f;
    addEllipse(va, c, 28.f, 16.f, kOutline, 24);
    addEllipse(va, c, 26.f, 14.f, sf::Color(80, 40, 110), 24);
    addEllipse(va, {c.x, c.y - 3.f}, 24.f, 9.f, sf::Color(140, 80, 180), 24);
    addEllipse(va, {c.x - 6.f, c.y - 6.f}, 12.f, 3.f, sf::Color(200, 160, 235), 14);
    addRect(va, c.x - 24.f, c.y + 3.f, 48.f, 3.f, sf::Color(40, 20, 60));
    for (int k = 0; k < 5; ++k) {  // running lights
        bool on = int(e.age * 7.f + float(k)) % 5 == 0;
        addDisc(va, {c.x - 16.f + 8.f * float(k), c.y + 4.5f}, 1.8f, on ? sf::Color(255, 240, 140) : sf::Color(110, 60, 60), 6);
    }
    // The canopy, a cyclops lens peering out of it.
    addEllipse(va, {c.x, c.y - 12.f}, 13.f, 10.f, kOutline, 18);
    addEllipse(va, {c.x, c.y - 12.f}, 11.f, 8.5f, sf::Color(60, 200, 190), 18);
    addDisc(va, sf::Vector2f(c.x, c.y - 12.f) + aim * 3.f, 3.5f, sf::Color(255, 70, 60), 10);
    addEllipse(va, {c.x - 4.f, c.y - 16.f}, 5.f, 2.f, sf::Color(220, 255, 250, 180), 10);
    addLine(va, turret, muzzle, 10.f, kOutline);
    addLine(va, turret, muzzle - aim * 1.f, 7.f, sf::Color(120, 125, 150));
    addLine(va, turret + sf::Vector2f(-aim.y, aim.x) * 1.5f, muzzle - aim * 2.f, 2.f, sf::Color(200, 205, 225));
    addDisc(va, turret, 8.5f, kOutline, 14);
    addShadedDisc(va, turret, 7.f, sf::Color(130, 130, 155), 14);
    addRing(va, muzzle, 3.5f, 6.f, kOutline, 12);
    // It fires each time its age passes a multiple of 1.8 s, up to 7 s.
    float charge = e.age < 7.f ? std::fmod(e.age, 1.8f) / 1.8f : 0.f;
    charge *= charge;
    addGlow(glow, muzzle, 6.f + 12.f * charge, sf::Color(255, 80, 120, int(60 + 170 * charge)), sf::Color(255, 80, 120, 0), 14);
    addDisc(glow, muzzle, 1.5f + 2.5f * charge, sf::Color(255, 220, 230, int(120 + 120 * charge)), 10);
}

// An energy orb with a fading trail behind it.
void addShot(sf::VertexArray& va, sf::VertexArray& glow, const DoomsdayShot& s, sf::Color hot, float time) {
    float speed = lengthOf(s.velocity);
    sf::Vector2f dir = unit(s.velocity, {-1.f, 0.f}), side(-dir.y, dir.x);
    float length = std::clamp(speed * 0.09f, 12.f, 46.f);
    sf::Vector2f tail = s.position - dir * length;
    rounddraw::addQuad(glow, s.position + side * 6.f, tail, tail, s.position - side * 6.f, withAlpha(hot, 170), withAlpha(hot, 0),
                       withAlpha(hot, 0), withAlpha(hot, 170));
    float pulse = 0.85f + 0.15f * std::sin(time * 30.f + s.position.x * 0.1f);
    addGlow(glow, s.position, 17.f * pulse, withAlpha(hot, 150), withAlpha(hot, 0), 16);
    addDisc(va, s.position, 7.f, hot, 14);
    addDisc(va, s.position, 4.f, mix(hot, sf::Color::White, 0.8f), 12);
}

// A gem as the course shows them, turning slowly so a row glitters, with a
// twinkle now and then.
void addGem(sf::VertexArray& va, sf::VertexArray& glow, sf::Vector2f at, float time) {
    const sf::Color fill(90, 230, 255), edge(230, 255, 255);
    float turn = 0.45f + 0.55f * std::fabs(std::cos(time * 2.4f + at.x * 0.013f));
    float w = 8.f * turn, h = 11.5f;
    addGlow(glow, at, 20.f, sf::Color(90, 230, 255, 60), sf::Color(90, 230, 255, 0), 14);
    rounddraw::addQuad(va, {at.x, at.y - h - 2.f}, {at.x + w + 1.5f, at.y}, {at.x, at.y + h + 2.f}, {at.x - w - 1.5f, at.y},
                       edge, edge, edge, edge);
    sf::Color light = mix(fill, sf::Color::White, 0.4f), deep = mix(fill, sf::Color(20, 80, 160), 0.4f);
    rounddraw::addQuad(va, {at.x, at.y - h}, {at.x + w, at.y}, {at.x, at.y + h}, {at.x - w, at.y}, light, fill, deep, fill);
    addDisc(va, {at.x - 2.f * turn, at.y - 4.f}, 2.5f, sf::Color(255, 255, 255, 220), 8);
    float twinkle = std::fmod(time * 0.9f + at.x * 0.0071f + at.y * 0.013f, 1.f);
    if (twinkle < 0.25f)
        addStar(glow, {at.x + 4.f, at.y - 7.f}, 9.f * std::sin(twinkle / 0.25f * 3.1416f), 1.5f, 4, 0.f,
                sf::Color(255, 255, 255, 230));
}

// ---- the seven stones of the cut-scene -----------------------------------------

void addStoneGem(sf::VertexArray& va, sf::Vector2f c, float s, sf::Color col) {
    sf::Color light = mix(col, sf::Color::White, 0.55f), dark = mix(col, sf::Color::Black, 0.35f);
    sf::Vector2f tl{-6.f * s, -11.f * s}, tr{6.f * s, -11.f * s}, l{-12.f * s, -4.f * s}, r{12.f * s, -4.f * s};
    sf::Vector2f ml{-4.f * s, -4.f * s}, mr{4.f * s, -4.f * s}, tip{0.f, 12.f * s};
    addConvex(va, c, {tl, tr, r, l}, col);
    addConvex(va, c, {tl, tr, mr, ml}, light);
    addConvex(va, c, {l, ml, tip}, col);
    addConvex(va, c, {ml, mr, tip}, mix(col, sf::Color::White, 0.2f));
    addConvex(va, c, {mr, r, tip}, dark);
}

// Progress 0 ... 1 between two moments of a phase's clock, eased.
float eased(float time, float from, float to) {
    float t = std::clamp((time - from) / (to - from), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// The cut-scene's seven stones: they come out round the player as the rival
// names them, fly to him with their power streaming ahead, fade into plain
// Secret Stones round him, and sink into him just before his flash.
void addStones(sf::VertexArray& va, sf::VertexArray& glow, const DoomsdayState& d, float time, float rivalR) {
    if (d.phase < DoomRivalArrives || d.phase > DoomOneOnOne) return;
    float t = d.phaseTime;
    float move = d.phase == DoomStonesTaken ? eased(t, 0.3f, 2.3f) : d.phase > DoomStonesTaken ? 1.f : 0.f;
    float divine = d.phase < DoomStonesTurned ? 1.f : d.phase == DoomStonesTurned ? 1.f - eased(t, 0.8f, 1.5f) : 0.f;
    float orbit = 62.f;
    if (d.phase == DoomRivalArrives) orbit *= eased(t, 1.0f, 1.8f);
    if (d.phase == DoomOneOnOne) orbit *= 1.f - eased(t, 1.8f, 2.6f);
    if (orbit <= 1.f) return;
    float spin = time * 1.4f + (d.phase == DoomOneOnOne ? 6.f * eased(t, 1.2f, 2.6f) * t : 0.f);
    sf::Vector2f centre = d.player + (d.rival - d.player) * move;
    for (int i = 0; i < 7; ++i) {
        sf::Vector2f at = centre + polar(spin + float(i) * kTurn / 7.f, orbit) + sf::Vector2f(0.f, 4.f * std::sin(time * 3.f + float(i)));
        sf::Color col = stoneColour(i);
        if (d.phase == DoomStonesTaken && t < 2.6f)  // the power leaving for him
        {
            sf::Vector2f rim = d.rival + unit(at - d.rival, {-1.f, 0.f}) * (rivalR + 4.f);
            int alpha = int(150 * (1.f - eased(t, 1.8f, 2.6f)));
            addLine(glow, at, rim, 6.f, withAlpha(col, alpha / 3));
            addLine(glow, at, rim, 2.f, withAlpha(mix(col, sf::Color::White, 0.5f), alpha));
        }
        if (divine > 0.f) {
            addGlow(glow, at, 26.f, sf::Color(255, 230, 140, int(140 * divine)), sf::Color(255, 220, 120, 0), 18);
            addStar(glow, at, 20.f + 2.f * std::sin(time * 4.f + float(i)), 5.f, 4, time * 0.7f,
                    sf::Color(255, 215, 90, int(160 * divine)));
        } else {
            addGlow(glow, at, 16.f, withAlpha(col, 110), withAlpha(col, 0), 14);
        }
        if (d.phase == DoomStonesTurned && t > 1.3f && t < 1.9f)  // the moment they change
            addGlow(glow, at, 30.f, sf::Color(255, 255, 255, int(200 * (1.9f - t) / 0.6f)), sf::Color(255, 255, 255, 0), 16);
        addStoneGem(va, at, 0.8f + 0.2f * divine, col);
    }
}

// ---- the player ---------------------------------------------------------------------

sf::Color lookColour(const PlayScene& scene, DoomsdayLook look, float time) {
    if (look == DoomsdayLook::Divine) return rainbowColour(time);
    if (look == DoomsdayLook::Mysterious) return mysteriousColour();
    return scene.world.player.body.fill;
}

// The player's radius in the zone: the one its hits are measured with.
float playerRadius(const PlayScene& scene) {
    float r = scene.world.player.radius;
    return r > 0.f ? r : 25.f;
}

// Ahead as he flies in; at the rival once he is there; along a dash.
void drawPlayerEyes(sf::RenderTarget& target, const PlayScene& scene, const DoomsdayState& d, float r) {
    sf::Vector2f heading(1.f, 0.f);
    if (d.dashTime > 0.f) heading = d.dashDirection;
    else if (d.phase >= DoomRivalArrives && d.phase <= DoomWon) heading = d.rival - d.player;
    drawCharacterEyes(target, d.player, r, heading, scene.world.player.playTime,
                      int(std::max<std::size_t>(scene.world.player.body.pointCount, 3)));
}

void drawPlayer(const PlayScene& scene, sf::RenderTarget& target, const DoomsdayState& d, float time) {
    if (d.protection > 0.f && int(std::floor(d.protection * 12.f)) % 2 == 0) return;
    const PlayerBody& b = scene.world.player.body;
    float r = playerRadius(scene);
    sf::Vector2f at = d.player;
    sf::Color colour = lookColour(scene, d.look, time);
    sf::VertexArray glow(sf::Triangles), crown(sf::Triangles);
    if (d.dashTime > 0.f) {  // afterimages and rushing lines
        sf::Vector2f back = -unit(d.dashDirection, {1.f, 0.f}), side(-back.y, back.x);
        for (int k = 5; k >= 1; --k)
            addDisc(glow, at + back * (float(k) * r * 0.55f), r * (1.f - 0.07f * float(k)),
                    withAlpha(lookColour(scene, d.look, time - 0.04f * float(k)), 120 - 20 * k), 24);
        for (int k = -2; k <= 2; ++k) {
            sf::Vector2f from = at + side * (float(k) * r * 0.4f) + back * (r * 0.8f);
            float length = r * (2.4f + 1.2f * jitter(k + 20 + int(time * 20.f)));
            rounddraw::addQuad(glow, from + side * 1.2f, from + back * length, from + back * length, from - side * 1.2f,
                               sf::Color(255, 255, 255, 170), sf::Color(255, 255, 255, 0), sf::Color(255, 255, 255, 0),
                               sf::Color(255, 255, 255, 170));
        }
    }
    // The forms wear the crown of turning spikes they wear on the courses.
    if (d.look == DoomsdayLook::Divine) {
        for (int k = 10; k >= 1; --k) {  // a rainbow comet's tail
            sf::Vector2f p = at + sf::Vector2f(-float(k) * r * 0.42f, std::sin(time * 9.f - float(k) * 0.7f) * float(k) * 0.7f);
            addDisc(glow, p, r * (1.f - 0.075f * float(k)), withAlpha(rainbowColour(time - 0.05f * float(k)), 150 - 13 * k), 20);
        }
        addGlow(glow, at, r * 2.4f, withAlpha(colour, 150), withAlpha(colour, 0), 28);
        addStar(crown, at, r * 1.5f, r * 0.9f, 12, time * 2.f, mix(colour, sf::Color::White, 0.35f));
    } else if (d.look == DoomsdayLook::Mysterious) {
        // His own Mysterious Form is as golden as the rival's: a cool cast
        // round him (icy glow, pale blue crown, white edge) keeps the two
        // apart at a glance, against the rival's orange fire and black edge.
        addGlow(glow, at, r * 2.2f, withAlpha(kHeroCast, 150), withAlpha(kHeroCast, 0), 28);
        for (int k = 0; k < 4; ++k)
            addStar(glow, at + polar(time * 2.5f + float(k) * kTurn / 4.f, r * 1.7f), 5.f, 1.2f, 4, 0.f,
                    sf::Color(230, 245, 255, 220));
        addStar(crown, at, r * 1.5f, r * 0.9f, 8, time * 2.f, mix(sf::Color::White, kHeroCast, 0.6f));
    }
    target.draw(glow, sf::RenderStates(sf::BlendAdd));
    target.draw(crown);
    // The character's own look (a mod's picture or colour included) where
    // the body can be scaled to the zone's radius.
    if ((d.look == DoomsdayLook::Normal || scene.playerPicture) && b.radius > 0.f) {
        drawPlayerBodyAt(target, scene, at, r / b.radius);
        if (!scene.playerPicture) drawPlayerEyes(target, scene, d, r);
        return;
    }
    sf::CircleShape shape(r, std::max<std::size_t>(b.pointCount, 3));
    shape.setOrigin(r, r);
    shape.setPosition(at);
    shape.setFillColor(colour);
    shape.setOutlineThickness(d.look == DoomsdayLook::Mysterious ? 2.5f : 2.f);
    shape.setOutlineColor(d.look == DoomsdayLook::Mysterious ? sf::Color(245, 250, 255)
                                                             : mix(colour, sf::Color::Black, 0.45f));
    target.draw(shape);
    drawPlayerEyes(target, scene, d, r);
}

}  // namespace

namespace doomdraw {

void drawDoomsdayCast(const PlayScene& scene, sf::RenderTarget& target) {
    const DoomsdayState& d = scene.world.doomsday;
    float time = scene.world.player.playTime;
    rounddraw::XRange seen = rounddraw::visibleX(target.getView(), 90.f);
    auto shown = [&](sf::Vector2f p) { return p.x >= seen.left && p.x <= seen.right; };

    sf::VertexArray rocks(sf::Triangles), machines(sf::Triangles), glow(sf::Triangles);
    for (const Asteroid& a : d.asteroids)
        if (shown(a.position)) addAsteroid(rocks, a);
    for (sf::Vector2f g : d.gems)
        if (shown(g)) addGem(machines, glow, g, time);
    for (const DoomsdayEnemy& e : d.enemies) {
        if (!shown(e.position)) continue;
        if (e.kind == 0) addChaser(machines, glow, e, d.player);
        else addGunner(machines, glow, e, d.player);
    }
    target.draw(rocks);
    target.draw(glow, sf::RenderStates(sf::BlendAdd));
    target.draw(machines);

    float playerR = playerRadius(scene);
    sf::VertexArray marks(sf::Triangles);
    if (d.phase >= DoomRivalArrives) {
        sf::VertexArray back(sf::Triangles), rivalGlow(sf::Triangles), body(sf::Triangles);
        addRival(back, rivalGlow, body, marks, scene, playerR);
        target.draw(back);
        target.draw(rivalGlow, sf::RenderStates(sf::BlendAdd));
        target.draw(body);
    }
    drawPlayer(scene, target, d, time);
    target.draw(marks);

    sf::VertexArray stones(sf::Triangles), stoneGlow(sf::Triangles), shots(sf::Triangles), shotGlow(sf::Triangles);
    addStones(stones, stoneGlow, d, time, doomdraw::rivalRadius(playerR));
    // The rival's own volleys burn gold; the machines' shots are red.
    sf::Color hot = d.phase >= DoomFight ? sf::Color(255, 170, 40) : sf::Color(255, 60, 110);
    for (const DoomsdayShot& s : d.shots)
        if (shown(s.position)) addShot(shots, shotGlow, s, hot, time);
    target.draw(stoneGlow, sf::RenderStates(sf::BlendAdd));
    target.draw(stones);
    target.draw(shotGlow, sf::RenderStates(sf::BlendAdd));
    target.draw(shots);
}

}  // namespace doomdraw
