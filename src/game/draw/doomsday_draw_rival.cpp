// The rival, in zone space: a dark quilled figure with glowing red eyes
// until he takes the stones' power, then his Mysterious Form, golden in a
// crackling spiky aura. In the fight he shows what he is about to do: a red
// aiming line before a dash, a golden blur in it, stars round his head when
// dizzy, an orb charging before a throw. Beaten, he sputters and sinks.
#include <algorithm>
#include <cmath>

#include "game/cast/zones.h"
#include "game/doomsday/doomsday.h"
#include "game/draw/doomsday_draw_parts.h"
#include "game/draw/objects_draw_util.h"
#include "game/draw/play_scene.h"

using namespace objdraw;
using rounddraw::jitter;

namespace {

constexpr float kTurn = 6.2831853f;
constexpr float kPi = 3.14159265f;
const sf::Color kOutline(18, 10, 26);

sf::Vector2f unit(sf::Vector2f v, sf::Vector2f otherwise) {
    float l = std::sqrt(v.x * v.x + v.y * v.y);
    return l > 0.001f ? v / l : otherwise;
}
sf::Vector2f polar(float a, float r) { return {std::cos(a) * r, std::sin(a) * r}; }

struct RivalLook {
    sf::Vector2f centre;
    float r = 33.f;
    float facing = -1.f;  // +1 looking right
    bool golden = false;  // the Mysterious Form
    float power = 1.f;    // his aura's strength; it drains once he is beaten
    float time = 0.f;
    int step = 0;         // the fight's step, 0 (hovering) outside the fight
    bool dazed = false;   // swirling eyes: dizzy, or beaten
    int points = 30;      // his character's shape: a circle or a polygon
    sf::Color own;        // his character's colour: a rim light on the dark form
};

// Quills swept back from his head; in the Mysterious Form they flare up.
void addQuills(sf::VertexArray& va, const RivalLook& look) {
    sf::Color root = look.golden ? sf::Color(230, 150, 20) : sf::Color(18, 10, 30);
    sf::Color tip = look.golden ? sf::Color(255, 250, 210) : sf::Color(60, 26, 80);
    sf::Color edge = look.golden ? sf::Color(255, 255, 235, 200) : withAlpha(mix(look.own, sf::Color(255, 40, 60), 0.5f), 170);
    float start = look.golden ? 1.45f : 1.1f;
    for (int q = 0; q < 6; ++q) {
        float a = kPi + start - float(q) * 0.4f;  // facing right; mirrored otherwise
        if (look.facing < 0.f) a = kPi - a;
        a += 0.05f * std::sin(look.time * 6.f + float(q));
        sf::Vector2f u = polar(a, 1.f), side(-u.y, u.x);
        float length = look.r * ((look.golden ? 2.45f : 2.2f) - 0.16f * std::fabs(float(q) - 1.5f));
        sf::Vector2f base = look.centre + u * (look.r * 0.45f), end = look.centre + u * length;
        float half = look.r * 0.36f;
        addTriangle(va, base + side * (half + 2.5f), base - side * (half + 2.5f), end + u * 3.5f, kOutline);
        va.append({base + side * half, root});
        va.append({base - side * half, mix(root, sf::Color::Black, 0.4f)});
        va.append({end, tip});
        // A lit edge along the side that faces up.
        sf::Vector2f lit = side.y < 0.f ? side : -side;
        addLine(va, base + lit * (half * 0.85f), end - u * 2.f, 2.f, edge);
    }
}

// The body: his character's own shape, bigger, lit from the upper left.
void addBody(sf::VertexArray& va, const RivalLook& look) {
    sf::Vector2f c = look.centre;
    float r = look.r;
    int n = look.points >= 3 && look.points < 20 ? look.points : 36;
    sf::Color base = look.golden ? sf::Color(255, 196, 40) : sf::Color(40, 24, 58);
    sf::Color lit = look.golden ? sf::Color(255, 248, 200) : sf::Color(110, 80, 150);
    sf::Color dark = look.golden ? sf::Color(170, 90, 10) : sf::Color(8, 4, 14);
    sf::Vector2f light(-0.6f, -0.8f), hot = c + light * (r * 0.35f);
    auto corner = [&](int k, float radius) { return c + polar(-kPi / 2.f + kTurn * float(k) / float(n), radius); };
    for (int k = 0; k < n; ++k) addTriangle(va, c, corner(k, r + 3.f), corner(k + 1, r + 3.f), kOutline);
    for (int k = 0; k < n; ++k) {
        sf::Vector2f u0 = unit(corner(k, r) - c, {}), u1 = unit(corner(k + 1, r) - c, {});
        auto tone = [&](sf::Vector2f u) {
            float t = u.x * light.x + u.y * light.y;
            return t > 0.f ? mix(base, lit, t) : mix(base, dark, std::min(-t * 1.3f, 1.f));
        };
        va.append({hot, mix(base, lit, 0.45f)});
        va.append({corner(k, r), tone(u0)});
        va.append({corner(k + 1, r), tone(u1)});
        if (!look.golden && u0.x * light.x + u0.y * light.y < -0.3f)  // his own colour, a rim on the dark side
            addLine(va, corner(k, r - 1.5f), corner(k + 1, r - 1.5f), 2.5f, withAlpha(look.own, 150));
    }
}

// A face that means it: slanted eyes under one hard brow, and a fanged grin.
void addFace(sf::VertexArray& va, sf::VertexArray& glow, const RivalLook& look, sf::Vector2f player) {
    float f = look.facing, r = look.r;
    sf::Vector2f c = look.centre;
    auto at = [&](float x, float y) { return c + sf::Vector2f(f * r * x, r * y); };
    for (int e = 0; e < 2; ++e) {
        sf::Vector2f middle = at(e == 0 ? 0.08f : 0.56f, -0.14f);
        float w = r * (e == 0 ? 0.25f : 0.18f), h = r * 0.26f;
        float inner = e == 0 ? f : -f;  // the side towards the nose is lower
        sf::Vector2f innerTop = middle + sf::Vector2f(inner * w, -h * 0.05f), outerTop = middle + sf::Vector2f(-inner * w, -h);
        sf::Vector2f outerBottom = middle + sf::Vector2f(-inner * w * 0.8f, h * 0.7f), innerBottom = middle + sf::Vector2f(inner * w, h * 0.6f);
        if (look.dazed) {  // swirling eyes
            addDisc(va, middle, w * 1.05f, kOutline, 14);
            addDisc(va, middle, w * 0.9f, sf::Color(250, 250, 240), 14);
            for (int k = 0; k < 10; ++k) {
                float a0 = look.time * 14.f + float(k) * 0.7f, a1 = a0 + 0.7f;
                addLine(va, middle + polar(a0, w * 0.08f * float(k)), middle + polar(a1, w * 0.08f * float(k + 1)), 1.8f, kOutline);
            }
            continue;
        }
        addConvex(va, {}, {innerTop + sf::Vector2f(inner * 2.f, -2.f), outerTop + sf::Vector2f(-inner * 2.f, -2.f),
                           outerBottom + sf::Vector2f(-inner * 2.f, 2.f), innerBottom + sf::Vector2f(inner * 2.f, 2.f)},
                  kOutline);
        if (!look.golden) {  // no whites: two slits of red light
            addConvex(va, {}, {innerTop, outerTop, outerBottom, innerBottom}, sf::Color(255, 30, 40));
            addDisc(va, middle + sf::Vector2f(0.f, h * 0.15f), w * 0.32f, sf::Color(255, 230, 200), 8);
            addGlow(glow, middle, r * 0.7f, sf::Color(255, 20, 30, 190), sf::Color(255, 20, 30, 0), 16);
            continue;
        }
        addConvex(va, {}, {innerTop, outerTop, outerBottom, innerBottom}, sf::Color(255, 255, 245));
        sf::Vector2f iris = middle + unit(player - middle, {f, 0.f}) * (w * 0.3f) + sf::Vector2f(0.f, h * 0.12f);
        addDisc(va, iris, w * 0.5f, sf::Color(230, 20, 40), 12);
        addDisc(va, iris, w * 0.24f, sf::Color(20, 0, 10), 8);
        addGlow(glow, middle, r * 0.5f, sf::Color(255, 60, 60, 110), sf::Color(255, 60, 60, 0), 12);
    }
    sf::Color brow = look.golden ? sf::Color(150, 70, 0) : sf::Color(5, 2, 10);
    addLine(va, at(-0.22f, -0.5f), at(0.36f, -0.22f), 5.f, brow);
    addLine(va, at(0.36f, -0.22f), at(0.84f, -0.46f), 4.f, brow);
    // The grin, wider on the side he faces, with two fangs.
    sf::Vector2f left = at(0.02f, 0.32f), right = at(0.8f, 0.16f), low = at(0.5f, 0.52f);
    addTriangle(va, left, right, low, sf::Color(30, 0, 8));
    addLine(va, left, right, 2.f, kOutline);
    for (float along : {0.32f, 0.62f}) {
        sf::Vector2f top = left + (right - left) * along;
        addTriangle(va, top - sf::Vector2f(f * r * 0.06f, 0.f), top + sf::Vector2f(f * r * 0.06f, 0.f), top + sf::Vector2f(0.f, r * 0.13f),
                    sf::Color(255, 255, 245));
    }
}

// The red line to where the dash will go, firming up, and a mark there.
void addAim(sf::VertexArray& back, sf::VertexArray& marks, const DoomsdayState& d, const RivalLook& look) {
    sf::Vector2f from = look.centre, to = d.aimPoint, dir = unit(to - from, {look.facing, 0.f});
    float length = std::sqrt((to - from).x * (to - from).x + (to - from).y * (to - from).y);
    float firm = std::clamp(d.stepTime / 0.8f, 0.f, 1.f);
    int alpha = int(80 + 160 * firm);
    float crawl = std::fmod(look.time * 80.f, 24.f);
    for (float s = look.r + crawl; s < length - 44.f; s += 24.f)
        addLine(back, from + dir * s, from + dir * std::min(s + 14.f, length), 4.f, sf::Color(255, 40, 50, alpha));
    bool on = int(look.time * 10.f) % 2 == 0;
    sf::Color mark(255, on ? 60 : 140, 60, alpha);
    // Round the player, who is usually standing right on the mark.
    addRing(marks, to, 40.f, 43.f, mark, 40);
    for (int k = 0; k < 4; ++k) {
        sf::Vector2f u = polar(float(k) * kPi / 2.f + look.time * 2.f, 1.f);
        addLine(marks, to + u * 35.f, to + u * 54.f, 3.f, mark);
    }
}

void addDashBlur(sf::VertexArray& glow, const DoomsdayState& d, const RivalLook& look) {
    sf::Vector2f ahead = unit(d.dashTarget - look.centre, {look.facing, 0.f}), side(-ahead.y, ahead.x);
    for (int k = 6; k >= 1; --k)
        addDisc(glow, look.centre - ahead * (float(k) * look.r * 0.5f), look.r * (1.f - 0.06f * float(k)),
                sf::Color(255, 190, 50, 110 - 15 * k), 24);
    for (int k = -3; k <= 3; ++k) {
        sf::Vector2f from = look.centre + side * (float(k) * look.r * 0.35f) - ahead * (look.r * 0.7f);
        float length = look.r * (2.5f + 2.f * jitter(k * 3 + 50 + int(look.time * 24.f)));
        rounddraw::addQuad(glow, from + side * 1.5f, from - ahead * length, from - ahead * length, from - side * 1.5f,
                           sf::Color(255, 240, 200, 190), sf::Color(255, 200, 80, 0), sf::Color(255, 200, 80, 0),
                           sf::Color(255, 240, 200, 190));
    }
}

// The golden aura: two turning rings of spikes, a wide glow and arcs of
// lightning that jump about several times a second.
void addAura(sf::VertexArray& glow, const RivalLook& look) {
    float r = look.r, t = look.time, p = look.power;
    addGlow(glow, look.centre, r * 3.2f, sf::Color(255, 170, 30, int(130 * p)), sf::Color(255, 170, 30, 0), 32);
    addStar(glow, look.centre, r * (2.3f + 0.2f * std::sin(t * 13.f)), r * 1.1f, 13, t * 0.9f,
            sf::Color(255, 215, 70, int(150 * p)));
    addStar(glow, look.centre, r * (1.9f + 0.2f * std::sin(t * 17.f + 1.f)), r * 1.f, 9, -t * 1.4f,
            sf::Color(255, 120, 20, int(150 * p)));
    addGlow(glow, look.centre, r * 1.35f, sf::Color(255, 240, 180, int(120 * p)), sf::Color(255, 220, 120, 0), 28);
    int frame = int(t * 14.f);
    for (int k = 0; k < 4; ++k) {
        int s = frame * 17 + k * 131;
        if (jitter(s) < 0.3f + 0.5f * (1.f - p)) continue;  // they come and go
        float a = jitter(s + 1) * kTurn;
        sf::Vector2f out = polar(a, 1.f), across(-out.y, out.x);
        sf::Vector2f prev = look.centre + out * (r * 1.05f);
        for (int seg = 1; seg <= 5; ++seg) {  // a zigzag, each bend to the other side
            float zig = (seg % 2 ? 1.f : -1.f) * r * (0.1f + 0.16f * jitter(s + 2 + seg));
            sf::Vector2f next = look.centre + out * (r * (1.05f + 0.2f * float(seg))) + across * zig;
            addLine(glow, prev, next, 5.f, sf::Color(255, 190, 80, int(100 * p)));
            addLine(glow, prev, next, 2.f, sf::Color(255, 255, 235, int(250 * p)));
            prev = next;
        }
    }
}

// Stars circling over a dizzy head.
void addDizzyStars(sf::VertexArray& va, const RivalLook& look) {
    for (int k = 0; k < 5; ++k) {
        float a = look.time * 5.f + float(k) * kTurn / 5.f;
        sf::Vector2f at = look.centre + sf::Vector2f(std::cos(a) * look.r * 1.05f, -look.r * 1.75f + std::sin(a) * look.r * 0.3f);
        float near = 0.6f + 0.4f * std::sin(a);  // the ones in front are bigger
        float size = 9.f * near + 4.f;
        addStar(va, at, size + 2.5f, size * 0.45f + 1.5f, 5, look.time * 4.f, kOutline);
        addStar(va, at, size, size * 0.45f, 5, look.time * 4.f, sf::Color(255, 250, 140));
    }
}

void addThrowCharge(sf::VertexArray& glow, const DoomsdayState& d, const RivalLook& look) {
    float grow = std::clamp(d.stepTime / 0.6f, 0.f, 1.f);
    float pulse = 0.85f + 0.15f * std::sin(look.time * 28.f);
    sf::Vector2f at = look.centre + sf::Vector2f(look.facing * look.r * 0.2f, -look.r * 2.1f);
    float r = (8.f + 16.f * grow) * pulse;
    addGlow(glow, at, r * 3.f, sf::Color(255, 160, 40, 150), sf::Color(255, 160, 40, 0), 24);
    addDisc(glow, at, r, sf::Color(255, 190, 70, 220), 20);
    addDisc(glow, at, r * 0.55f, sf::Color(255, 255, 235), 16);
    for (int k = 0; k < 8; ++k) {  // sparks drawn in
        float a = float(k) * kTurn / 8.f + look.time;
        float far = r * (3.2f - 2.f * std::fmod(look.time * 2.5f + float(k) * 0.37f, 1.f));
        addLine(glow, at + polar(a, far), at + polar(a, far - 8.f), 2.f, sf::Color(255, 230, 150, 200));
    }
}

// Beaten: the colour drains from him, he rocks, smoke and sparks sputter out.
void sputter(sf::VertexArray& body, sf::VertexArray& glow, const RivalLook& look, float phaseTime) {
    float drain = 1.f - look.power;
    float angle = 0.22f * std::sin(look.time * 7.f) * (0.4f + 0.6f * drain);
    bool spark = jitter(int(look.time * 9.f) + 900) < 0.35f;
    for (std::size_t i = 0; i < body.getVertexCount(); ++i) {
        sf::Vertex& v = body[i];
        sf::Vector2f d = v.position - look.centre;
        v.position = look.centre + sf::Vector2f(d.x * std::cos(angle) - d.y * std::sin(angle), d.x * std::sin(angle) + d.y * std::cos(angle));
        if (!spark) v.color = mix(v.color, sf::Color(90, 80, 90, v.color.a), 0.7f * drain);
    }
    for (int k = 0; k < 7; ++k) {
        float age = std::fmod(phaseTime * 0.9f + float(k) / 7.f, 1.f);
        sf::Vector2f at = look.centre + sf::Vector2f((jitter(k + 300) - 0.5f) * look.r + std::sin(age * 5.f + float(k)) * 8.f,
                                                     -look.r * 0.3f - age * look.r * 2.6f);
        addDisc(body, at, look.r * (0.22f + 0.45f * age), sf::Color(130, 122, 138, int(170 * (1.f - age))), 14);
    }
    if (!spark) return;
    for (int k = 0; k < 6; ++k) {
        int s = int(look.time * 9.f) * 13 + k;
        sf::Vector2f at = look.centre + polar(jitter(s) * kTurn, look.r * (0.9f + 0.6f * jitter(s + 1)));
        addStar(glow, at, 6.f + 4.f * jitter(s + 2), 1.5f, 4, 0.f, sf::Color(255, 220, 120, 230));
    }
}

}  // namespace

namespace doomdraw {

// He is drawn a size above the player (his touch is measured smaller: the
// quills and aura are for show).
float rivalRadius(float playerRadius) { return playerRadius * 1.35f; }

void addRival(sf::VertexArray& back, sf::VertexArray& glow, sf::VertexArray& body, sf::VertexArray& marks,
              const PlayScene& scene, float playerR) {
    const DoomsdayState& d = scene.world.doomsday;
    if (d.rivalProtection > 0.f && int(std::floor(d.rivalProtection * 12.f)) % 2 == 0) return;
    RivalLook look;
    look.centre = d.rival;
    look.r = rivalRadius(playerR);
    CharacterRef who = bossCharacter(scene.world.progress.world);
    look.points = characterPoints(who.world, who.index);
    look.own = characterColour(who.world, who.index);
    look.time = scene.world.player.playTime;
    // The Mysterious Form from his flash on (the player's look turns with it).
    look.golden = d.phase > DoomOneOnOne || (d.phase == DoomOneOnOne && (d.flashTime > 0.f || d.look == DoomsdayLook::Mysterious));
    look.step = d.phase == DoomFight ? d.rivalStep : 0;
    if (d.phase == DoomWon) look.power = 1.f - std::clamp(d.phaseTime / 3.f, 0.f, 1.f);
    if (look.step == 3) look.power = 0.5f;  // dizzy, his guard down
    look.dazed = look.step == 3 || d.phase == DoomWon;
    float towards = look.step == 2 ? d.dashTarget.x - d.rival.x : d.player.x - d.rival.x;
    look.facing = towards < 0.f ? -1.f : 1.f;

    if (d.phase == DoomRivalArrives && d.phaseTime < 1.5f) {  // he tears his way in
        float t = d.phaseTime / 1.5f;
        addRing(back, look.centre, look.r * (0.8f + 3.f * t), look.r * (1.f + 3.2f * t), sf::Color(200, 30, 60, int(200 * (1.f - t))), 40);
        addGlow(back, look.centre, look.r * 3.f, sf::Color(0, 0, 0, int(220 * (1.f - t))), sf::Color(0, 0, 0, 0), 28);
    }
    if (look.golden && d.phase == DoomOneOnOne && d.flashTime < 0.6f) {  // the transformation's shock ring
        float t = std::clamp(1.f - d.flashTime / 0.6f, 0.f, 1.f);
        addRing(glow, look.centre, look.r * (1.f + 5.f * t), look.r * (1.3f + 5.4f * t), sf::Color(255, 230, 120, int(230 * (1.f - t))), 48);
    }
    if (look.step == 1) addAim(back, marks, d, look);
    if (look.golden) {
        addAura(glow, look);
    } else {
        // A smouldering dark halo, red at its heart.
        float t = look.time;
        addGlow(glow, look.centre, look.r * 2.6f, sf::Color(170, 10, 40, 90), sf::Color(170, 10, 40, 0), 28);
        addStar(back, look.centre, look.r * (1.75f + 0.1f * std::sin(t * 11.f)), look.r * 1.05f, 11, t * 0.5f,
                sf::Color(40, 0, 20, 190));
        addStar(back, look.centre, look.r * (1.5f + 0.1f * std::sin(t * 7.f + 2.f)), look.r * 1.f, 7, -t * 0.8f,
                sf::Color(110, 10, 30, 170));
    }
    if (look.step == 2) addDashBlur(glow, d, look);

    addQuills(body, look);
    addBody(body, look);
    addFace(body, glow, look, d.player);
    if (d.phase == DoomWon) sputter(body, glow, look, d.phaseTime);
    if (look.step == 3) addDizzyStars(body, look);
    if (look.step == 4) addThrowCharge(glow, d, look);
}

}  // namespace doomdraw
