// The rival, in zone space: a dark quilled figure with glowing red eyes
// until he takes the stones' power, then his Mysterious Form, golden in a
// crackling spiky aura. In the fight he shows what he is about to do: a red
// aiming line before a dash, a golden blur in it, stars round his head when
// dizzy, an orb charging before a throw. Beaten, he sputters and sinks.
#include <algorithm>
#include <cmath>

#include "game/doomsday/doomsday.h"
#include "game/draw/objects_draw_util.h"
#include "game/draw/play_scene.h"

using namespace objdraw;
using rounddraw::jitter;

namespace doomdraw {
void addRival(sf::VertexArray& back, sf::VertexArray& glow, sf::VertexArray& body, const PlayScene& scene, float r);
}  // namespace doomdraw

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
};

// Quills swept back from his head; in the Mysterious Form they flare up.
void addQuills(sf::VertexArray& va, const RivalLook& look) {
    sf::Color root = look.golden ? sf::Color(235, 160, 30) : sf::Color(34, 20, 52);
    sf::Color tip = look.golden ? sf::Color(255, 245, 190) : sf::Color(120, 60, 160);
    float start = look.golden ? 1.25f : 0.9f;
    for (int q = 0; q < 5; ++q) {
        float a = kPi + start - float(q) * 0.42f;  // facing right; mirrored otherwise
        if (look.facing < 0.f) a = kPi - a;
        a += 0.05f * std::sin(look.time * 6.f + float(q));
        sf::Vector2f u = polar(a, 1.f), side(-u.y, u.x);
        float length = look.r * ((look.golden ? 2.05f : 1.8f) - 0.14f * std::fabs(float(q) - 1.f));
        sf::Vector2f base = look.centre + u * (look.r * 0.5f), end = look.centre + u * length;
        float half = look.r * 0.36f;
        addTriangle(va, base + side * (half + 2.5f), base - side * (half + 2.5f), end + u * 3.f, kOutline);
        va.append({base + side * half, root});
        va.append({base - side * half, mix(root, sf::Color::Black, 0.35f)});
        va.append({end, tip});
    }
}

// Two slanted eyes on the side he faces, the brows sloping down to his nose.
void addEyes(sf::VertexArray& va, sf::VertexArray& glow, const RivalLook& look, sf::Vector2f player) {
    float f = look.facing, r = look.r;
    for (int e = 0; e < 2; ++e) {
        sf::Vector2f at = look.centre + sf::Vector2f(f * r * (e == 0 ? 0.12f : 0.55f), -r * 0.2f);
        float w = r * (e == 0 ? 0.2f : 0.15f), h = r * 0.22f;
        float inner = e == 0 ? f : -f;  // the side towards the nose is lower
        auto corner = [&](float x, float y) { return at + sf::Vector2f(x, y); };
        sf::Vector2f innerTop = corner(inner * w, -h * 0.15f), outerTop = corner(-inner * w, -h);
        sf::Vector2f outerBottom = corner(-inner * w, h * 0.75f), innerBottom = corner(inner * w, h * 0.75f);
        if (look.step == 3) {  // dizzy: swirling eyes
            addDisc(va, at, w * 1.1f, sf::Color(250, 250, 240), 12);
            addRing(va, at, w * 0.35f, w * 0.55f, kOutline, 10);
            addLine(va, at, at + polar(look.time * 12.f, w * 0.9f), 1.5f, kOutline);
            continue;
        }
        if (!look.golden) {
            addConvex(va, {}, {innerTop, outerTop, outerBottom, innerBottom}, sf::Color(255, 40, 45));
            addDisc(va, at + sf::Vector2f(0.f, h * 0.2f), w * 0.35f, sf::Color(255, 220, 200), 8);
            addGlow(glow, at, r * 0.55f, sf::Color(255, 30, 30, 170), sf::Color(255, 30, 30, 0), 14);
            continue;
        }
        addConvex(va, {}, {innerTop, outerTop, outerBottom, innerBottom}, sf::Color(255, 255, 245));
        sf::Vector2f iris = at + unit(player - at, {f, 0.f}) * (w * 0.35f) + sf::Vector2f(0.f, h * 0.2f);
        addDisc(va, iris, w * 0.6f, sf::Color(220, 20, 40), 10);
        addDisc(va, iris, w * 0.28f, sf::Color(20, 0, 10), 8);
        addGlow(glow, at, r * 0.45f, sf::Color(255, 60, 60, 90), sf::Color(255, 60, 60, 0), 12);
    }
    // The brow ridge over both eyes and a hard mouth.
    sf::Vector2f browA = look.centre + sf::Vector2f(f * r * -0.12f, -r * 0.52f), browB = look.centre + sf::Vector2f(f * r * 0.4f, -r * 0.3f);
    sf::Vector2f browC = look.centre + sf::Vector2f(f * r * 0.78f, -r * 0.5f);
    sf::Color brow = look.golden ? sf::Color(190, 110, 10) : sf::Color(12, 6, 20);
    addLine(va, browA, browB, 4.f, brow);
    addLine(va, browB, browC, 3.f, brow);
    sf::Vector2f mouth = look.centre + sf::Vector2f(f * r * 0.45f, r * 0.42f);
    addLine(va, mouth - sf::Vector2f(f * r * 0.22f, -r * 0.05f), mouth + sf::Vector2f(f * r * 0.16f, -r * 0.08f), 2.5f, kOutline);
}

void addBody(sf::VertexArray& va, const RivalLook& look) {
    sf::Vector2f c = look.centre;
    float r = look.r, f = look.facing;
    sf::Color base = look.golden ? sf::Color(255, 200, 50) : sf::Color(52, 34, 74);
    sf::Color lit = mix(base, sf::Color::White, 0.45f), dark = mix(base, sf::Color::Black, look.golden ? 0.45f : 0.7f);
    addDisc(va, c, r + 2.5f, kOutline, 32);
    sf::Vector2f light(-0.6f, -0.8f), hot = c + light * (r * 0.4f);
    const int n = 32;
    for (int k = 0; k < n; ++k) {
        sf::Vector2f u0 = polar(kTurn * float(k) / n, 1.f), u1 = polar(kTurn * float(k + 1) / n, 1.f);
        auto tone = [&](sf::Vector2f u) {
            float t = u.x * light.x + u.y * light.y;
            return t > 0.f ? mix(base, lit, t) : mix(base, dark, std::min(-t * 1.3f, 1.f));
        };
        va.append({hot, mix(base, lit, 0.5f)});
        va.append({c + u0 * r, tone(u0)});
        va.append({c + u1 * r, tone(u1)});
    }
    // The muzzle on the side he faces, and an arm raised in front.
    sf::Color face = look.golden ? sf::Color(255, 236, 175) : sf::Color(92, 68, 112);
    addEllipse(va, c + sf::Vector2f(f * r * 0.42f, r * 0.18f), r * 0.5f, r * 0.46f, face, 20);
    addEllipse(va, c + sf::Vector2f(-f * r * 0.1f, r * 0.72f), r * 0.38f, r * 0.2f, dark, 14);
}

// The red line to where the dash will go, firming up, and a mark there.
void addAim(sf::VertexArray& back, const DoomsdayState& d, const RivalLook& look) {
    sf::Vector2f from = look.centre, to = d.aimPoint, dir = unit(to - from, {look.facing, 0.f});
    float length = std::sqrt((to - from).x * (to - from).x + (to - from).y * (to - from).y);
    float firm = std::clamp(d.stepTime / 0.8f, 0.f, 1.f);
    int alpha = int(80 + 160 * firm);
    float crawl = std::fmod(look.time * 80.f, 24.f);
    for (float s = look.r + crawl; s < length - 10.f; s += 24.f)
        addLine(back, from + dir * s, from + dir * std::min(s + 14.f, length), 3.f, sf::Color(255, 40, 50, alpha));
    bool on = int(look.time * 10.f) % 2 == 0;
    sf::Color mark(255, on ? 60 : 140, 60, alpha);
    addRing(back, to, 15.f, 18.f, mark, 28);
    for (int k = 0; k < 4; ++k) {
        sf::Vector2f u = polar(float(k) * kPi / 2.f + look.time * 2.f, 1.f);
        addLine(back, to + u * 9.f, to + u * 25.f, 2.5f, mark);
    }
    addDisc(back, to, 3.f, mark, 10);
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
    addGlow(glow, look.centre, r * 3.f, sf::Color(255, 180, 40, int(100 * p)), sf::Color(255, 180, 40, 0), 32);
    addStar(glow, look.centre, r * (1.95f + 0.15f * std::sin(t * 13.f)), r * 1.05f, 13, t * 0.9f,
            sf::Color(255, 215, 70, int(95 * p)));
    addStar(glow, look.centre, r * (1.65f + 0.15f * std::sin(t * 17.f + 1.f)), r * 0.98f, 9, -t * 1.4f,
            sf::Color(255, 130, 30, int(100 * p)));
    int frame = int(t * 14.f);
    for (int k = 0; k < 4; ++k) {
        int s = frame * 17 + k * 131;
        if (jitter(s) < 0.3f + 0.5f * (1.f - p)) continue;  // they come and go
        float a = jitter(s + 1) * kTurn;
        sf::Vector2f prev = look.centre + polar(a, r * 1.05f);
        for (int seg = 1; seg <= 5; ++seg) {
            float along = r * (1.05f + 0.22f * float(seg));
            float wander = (jitter(s + 2 + seg) - 0.5f) * 0.7f;
            sf::Vector2f next = look.centre + polar(a + wander * 0.6f, along);
            addLine(glow, prev, next, 5.f, sf::Color(255, 200, 90, int(90 * p)));
            addLine(glow, prev, next, 2.f, sf::Color(255, 255, 230, int(240 * p)));
            prev = next;
        }
    }
}

// Stars circling over a dizzy head.
void addDizzyStars(sf::VertexArray& va, const RivalLook& look) {
    for (int k = 0; k < 5; ++k) {
        float a = look.time * 5.f + float(k) * kTurn / 5.f;
        sf::Vector2f at = look.centre + sf::Vector2f(std::cos(a) * look.r * 0.95f, -look.r * 1.45f + std::sin(a) * look.r * 0.28f);
        float near = 0.6f + 0.4f * std::sin(a);  // the ones in front are bigger
        addStar(va, at, 8.f * near + 2.f, 3.f * near + 1.f, 5, look.time * 4.f, sf::Color(255, 240, 90, int(140 + 115 * near)));
    }
}

void addThrowCharge(sf::VertexArray& glow, const DoomsdayState& d, const RivalLook& look) {
    float grow = std::clamp(d.stepTime / 0.6f, 0.f, 1.f);
    float pulse = 0.85f + 0.15f * std::sin(look.time * 28.f);
    sf::Vector2f at = look.centre + sf::Vector2f(look.facing * look.r * 0.3f, -look.r * 1.75f);
    float r = (7.f + 13.f * grow) * pulse;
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
        addDisc(body, at, look.r * (0.22f + 0.45f * age), sf::Color(70, 64, 76, int(150 * (1.f - age))), 14);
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

void addRival(sf::VertexArray& back, sf::VertexArray& glow, sf::VertexArray& body, const PlayScene& scene, float playerR) {
    const DoomsdayState& d = scene.world.doomsday;
    if (d.rivalProtection > 0.f && int(std::floor(d.rivalProtection * 12.f)) % 2 == 0) return;
    RivalLook look;
    look.centre = d.rival;
    look.r = playerR * 1.25f;
    look.time = scene.world.player.playTime;
    // The Mysterious Form from his flash on (the player's look turns with it).
    look.golden = d.phase > DoomOneOnOne || (d.phase == DoomOneOnOne && (d.flashTime > 0.f || d.look == DoomsdayLook::Mysterious));
    look.step = d.phase == DoomFight ? d.rivalStep : 0;
    if (d.phase == DoomWon) look.power = 1.f - std::clamp(d.phaseTime / 3.f, 0.f, 1.f);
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
    if (look.step == 1) addAim(back, d, look);
    if (look.golden) {
        addAura(glow, look);
    } else {
        addGlow(back, look.centre, look.r * 2.4f, sf::Color(60, 0, 40, 150), sf::Color(60, 0, 40, 0), 28);
        addGlow(glow, look.centre, look.r * 1.8f, sf::Color(150, 20, 40, 60), sf::Color(150, 20, 40, 0), 24);
    }
    if (look.step == 2) addDashBlur(glow, d, look);

    addQuills(body, look);
    addBody(body, look);
    addEyes(body, glow, look, d.player);
    if (d.phase == DoomWon) sputter(body, glow, look, d.phaseTime);
    if (look.step == 3) addDizzyStars(body, look);
    if (look.step == 4) addThrowCharge(glow, d, look);
}

}  // namespace doomdraw
