// The first five machines: the Propeller Bot (a round green robot under a
// big two-bladed propeller), the Hover Pod (a red-rimmed saucer with a
// glass dome and thrusters), the Laser Drone (a dark octagon with cyan neon
// edges, side rotors and a lens underneath), the Neon Mech (a boxy walker
// with neon trim and a shoulder cannon) and the Puffer Bot (a spiky fish
// that swells before each ring of shots).
#include <algorithm>
#include <cmath>

#include "game/draw/boss_draw.h"
#include "game/boss/boss_internal.h"
#include "game/draw/objects_draw_util.h"

using namespace objdraw;

namespace bossdraw {

namespace {

const sf::Color kOutline(28, 26, 38);
const sf::Color kSteel(160, 168, 186);
const sf::Color kSteelDark(90, 96, 112);

// Progress 0 ... 1 through the current phase's first `span` seconds.
float progress(const BossState& b, float span) { return std::clamp(b.phaseTime / span, 0.f, 1.f); }

void hazardStripes(sf::VertexArray& va, float left, float top, float width, float height) {
    addRect(va, left, top, width, height, sf::Color(30, 28, 30));
    for (float x = left; x < left + width - 2.f; x += 8.f)
        addQuad(va, {x, top + height}, {x + 4.f, top}, {x + 8.f, top}, {x + 4.f, top + height}, sf::Color(250, 200, 40),
                sf::Color(250, 200, 40), sf::Color(250, 200, 40), sf::Color(250, 200, 40));
}

void flame(sf::VertexArray& va, sf::Vector2f at, float width, float length, float time, float seed) {
    float flicker = 0.75f + 0.25f * std::sin(time * 40.f + seed);
    float l = length * flicker;
    addTriangle(va, {at.x - width, at.y}, {at.x + width, at.y}, {at.x, at.y + l}, sf::Color(255, 120, 30, 220));
    addTriangle(va, {at.x - width * 0.5f, at.y}, {at.x + width * 0.5f, at.y}, {at.x, at.y + l * 0.6f},
                sf::Color(255, 240, 150, 240));
}

}  // namespace

void drawEye(sf::VertexArray& va, sf::Vector2f at, float radius, sf::Vector2f towards, sf::Color iris) {
    addDisc(va, at, radius + 1.5f, kOutline, 14);
    addDisc(va, at, radius, sf::Color(250, 250, 255), 14);
    sf::Vector2f d = towards - at;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    sf::Vector2f look = len > 0.f ? d * (radius * 0.4f / len) : sf::Vector2f();
    addDisc(va, at + look, radius * 0.55f, iris, 12);
    addDisc(va, at + look, radius * 0.28f, sf::Color(10, 10, 16), 10);
    addDisc(va, at + look + sf::Vector2f(-radius * 0.2f, -radius * 0.2f), radius * 0.12f, sf::Color::White, 6);
}

void drawPilotDome(sf::VertexArray& va, sf::Vector2f at, float radius, const Look& look) {
    addDisc(va, at, radius + 2.f, kOutline, 20);
    addDisc(va, at, radius, sf::Color(70, 110, 150), 20);
    // The boss character, its own colour and shape, peering out.
    float body = radius * 0.62f;
    addDisc(va, {at.x + look.facing * 2.f, at.y + 2.f}, body, mix(look.pilot, sf::Color(0, 0, 0), 0.3f),
            std::max(look.pilotPoints, 3));
    addDisc(va, {at.x + look.facing * 2.f, at.y + 2.f}, body * 0.8f, look.pilot, std::max(look.pilotPoints, 3));
    addDisc(va, {at.x + look.facing * 5.f, at.y - 1.f}, body * 0.22f, sf::Color::White, 8);
    addDisc(va, {at.x + look.facing * 6.f, at.y - 1.f}, body * 0.11f, sf::Color(10, 10, 16), 6);
    // Glass shine over the top.
    addEllipse(va, {at.x - radius * 0.3f, at.y - radius * 0.45f}, radius * 0.45f, radius * 0.22f,
               sf::Color(230, 250, 255, 110), 12);
}

void drawPropellerBot(sf::VertexArray& va, const BossState& b, const Look& look) {
    sf::Vector2f c = b.position;
    // Mast and propeller: two blades foreshortened as they turn.
    addRect(va, c.x - 3.f, c.y - 40.f, 6.f, 16.f, kSteelDark);
    float turn = look.time * 26.f;
    float span = 50.f * std::fabs(std::cos(turn));
    addEllipse(va, {c.x - span / 2.f, c.y - 41.f}, span / 2.f + 2.f, 4.f, sf::Color(60, 64, 80), 14);
    addEllipse(va, {c.x + span / 2.f, c.y - 41.f}, span / 2.f + 2.f, 4.f, sf::Color(200, 205, 220), 14);
    addEllipse(va, {c.x, c.y - 41.f}, 52.f, 5.f, sf::Color(255, 255, 255, 45), 20);
    addDisc(va, {c.x, c.y - 41.f}, 5.f, sf::Color(240, 70, 60), 10);
    // Round body with a belt of rivets.
    addEllipse(va, c, 37.f, 30.f, kOutline, 24);
    addEllipse(va, c, 35.f, 28.f, sf::Color(96, 200, 96), 24);
    addEllipse(va, {c.x, c.y + 8.f}, 31.f, 17.f, sf::Color(60, 150, 70), 20);
    addEllipse(va, {c.x - 12.f, c.y - 14.f}, 12.f, 6.f, sf::Color(190, 255, 190, 150), 12);
    addRect(va, c.x - 35.f, c.y + 2.f, 70.f, 5.f, sf::Color(230, 210, 60));
    for (int i = -3; i <= 3; ++i) addDisc(va, {c.x + 9.f * float(i), c.y + 4.5f}, 1.3f, kOutline, 6);
    drawEye(va, {c.x - 11.f, c.y - 8.f}, 8.f, look.player, sf::Color(60, 90, 200));
    drawEye(va, {c.x + 11.f, c.y - 8.f}, 8.f, look.player, sf::Color(60, 90, 200));
    // The bomb hatch underneath.
    hazardStripes(va, c.x - 12.f, c.y + 24.f, 24.f, 8.f);
    // Little side fins that wag.
    float wag = 4.f * std::sin(look.time * 9.f);
    addTriangle(va, {c.x - 34.f, c.y - 4.f}, {c.x - 50.f, c.y - 12.f + wag}, {c.x - 34.f, c.y + 10.f}, kSteel);
    addTriangle(va, {c.x + 34.f, c.y - 4.f}, {c.x + 50.f, c.y - 12.f - wag}, {c.x + 34.f, c.y + 10.f}, kSteel);
}

void drawHoverPod(sf::VertexArray& va, const BossState& b, const Look& look) {
    sf::Vector2f c = b.position;
    bool slamming = b.phase == BossPhase::SlamDrop || b.phase == BossPhase::SlamFollow;
    // Thrusters under the saucer (spikes out for the slam).
    for (int i = -1; i <= 1; ++i) {
        sf::Vector2f at{c.x + 24.f * float(i), c.y + 12.f};
        addRect(va, at.x - 5.f, at.y - 2.f, 10.f, 8.f, kSteelDark);
        if (slamming)
            addTriangle(va, {at.x - 6.f, at.y + 6.f}, {at.x + 6.f, at.y + 6.f}, {at.x, at.y + 22.f}, sf::Color(220, 225, 235));
        else
            flame(va, {at.x, at.y + 6.f}, 5.f, 18.f, look.time, float(i));
    }
    // The saucer: steel above, a red rim with running lights, dark belly.
    addEllipse(va, {c.x, c.y + 2.f}, 50.f, 17.f, kOutline, 28);
    addEllipse(va, {c.x, c.y + 4.f}, 47.f, 13.f, sf::Color(70, 72, 90), 28);
    addEllipse(va, {c.x, c.y - 1.f}, 48.f, 12.f, sf::Color(200, 50, 60), 28);
    addEllipse(va, {c.x, c.y - 4.f}, 44.f, 8.f, kSteel, 28);
    for (int i = 0; i < 7; ++i) {
        float x = c.x - 36.f + 12.f * float(i);
        bool lit = int(look.time * 6.f + float(i)) % 3 == 0;
        addDisc(va, {x, c.y + 3.f}, 2.6f, lit ? sf::Color(255, 240, 120) : sf::Color(120, 30, 40), 8);
    }
    // The glass dome with the pilot sits on top.
    drawPilotDome(va, {c.x, c.y - 18.f}, 17.f, look);
    addRect(va, c.x - 18.f, c.y - 8.f, 36.f, 4.f, kSteelDark);
}

void drawLaserDrone(sf::VertexArray& va, const BossState& b, const Look& look) {
    sf::Vector2f c = b.position;
    // Rotor arms with spinning discs.
    for (int side = -1; side <= 1; side += 2) {
        sf::Vector2f hub{c.x + 46.f * float(side), c.y - 10.f};
        addLine(va, {c.x + 20.f * float(side), c.y - 4.f}, hub, 5.f, kSteelDark);
        float spin = std::fabs(std::sin(look.time * 30.f + float(side)));
        addEllipse(va, {hub.x, hub.y - 4.f}, 18.f * (0.3f + 0.7f * spin), 3.f, sf::Color(180, 255, 250, 170), 14);
        addDisc(va, hub, 4.f, sf::Color(0, 230, 220), 10);
    }
    // Octagonal body with neon edges.
    addDisc(va, c, 33.f, sf::Color(0, 255, 240), 8);
    addDisc(va, c, 30.f, sf::Color(36, 28, 70), 8);
    addDisc(va, c, 22.f, sf::Color(58, 44, 104), 8);
    addRect(va, c.x - 24.f, c.y - 3.f, 48.f, 3.f, sf::Color(255, 60, 220));
    // The lens underneath glows brighter as the beam comes.
    float charge = 0.f;
    if (b.phase == BossPhase::LaserAim) charge = progress(b, bossimpl::laserAimTime(b));
    if (b.phase == BossPhase::LaserBeam) charge = 1.f;
    addDisc(va, {c.x, c.y + 18.f}, 13.f, kOutline, 16);
    addDisc(va, {c.x, c.y + 18.f}, 11.f, mix(sf::Color(120, 20, 30), sf::Color(255, 60, 80), charge), 16);
    addDisc(va, {c.x, c.y + 18.f}, 5.f + 4.f * charge, mix(sf::Color(255, 150, 150), sf::Color::White, charge), 12);
    drawEye(va, {c.x, c.y - 13.f}, 7.f, look.player, sf::Color(0, 200, 190));
}

void drawNeonMech(sf::VertexArray& va, const BossState& b, const Look& look) {
    sf::Vector2f c = b.position;
    float f = look.facing;
    bool grounded = c.y >= kBossLandY - 2.f;
    // Legs: bent when standing, dangling with foot jets when flying.
    for (int side = -1; side <= 1; side += 2) {
        float x = c.x + 16.f * float(side);
        sf::Vector2f knee{x + 6.f * float(side), c.y + (grounded ? 20.f : 26.f)};
        sf::Vector2f foot{x, c.y + (grounded ? 34.f : 38.f)};
        addLine(va, {x, c.y + 10.f}, knee, 9.f, kSteelDark);
        addLine(va, knee, foot, 8.f, kSteelDark);
        addRect(va, foot.x - 10.f, foot.y - 2.f, 20.f, 6.f, sf::Color(60, 60, 78));
        if (!grounded) flame(va, {foot.x, foot.y + 4.f}, 4.f, 14.f, look.time, float(side));
    }
    // Torso with neon trim and a cockpit.
    addRect(va, c.x - 33.f, c.y - 26.f, 66.f, 42.f, kOutline);
    addRect(va, c.x - 31.f, c.y - 24.f, 62.f, 38.f, sf::Color(44, 38, 72));
    addRect(va, c.x - 31.f, c.y - 24.f, 62.f, 3.f, sf::Color(255, 40, 200));
    addRect(va, c.x - 31.f, c.y + 11.f, 62.f, 3.f, sf::Color(0, 255, 240));
    bool charged = b.phase == BossPhase::FloorCharged || b.phase == BossPhase::FloorWarn;
    for (int i = 0; i < 4; ++i) {
        bool lit = charged ? int(look.time * 20.f + float(i)) % 2 == 0 : i % 2 == 0;
        addRect(va, c.x - 26.f + 14.f * float(i), c.y + 4.f, 8.f, 4.f, lit ? sf::Color(255, 250, 120) : kSteelDark);
    }
    drawPilotDome(va, {c.x - f * 6.f, c.y - 8.f}, 13.f, look);
    // Shoulder cannon towards the player, an antenna that crackles when charged.
    addRect(va, f > 0 ? c.x + 18.f : c.x - 46.f, c.y - 34.f, 28.f, 10.f, kSteel);
    addRect(va, f > 0 ? c.x + 44.f : c.x - 48.f, c.y - 35.f, 4.f, 12.f, sf::Color(255, 40, 200));
    addLine(va, {c.x - f * 24.f, c.y - 26.f}, {c.x - f * 28.f, c.y - 44.f}, 2.f, kSteel);
    addDisc(va, {c.x - f * 28.f, c.y - 45.f}, charged ? 4.f + 2.f * std::sin(look.time * 50.f) : 3.f,
            charged ? sf::Color(200, 255, 255) : sf::Color(255, 40, 200), 8);
}

void drawPufferBot(sf::VertexArray& va, const BossState& b, const Look& look) {
    sf::Vector2f c = b.position;
    float f = look.facing;
    // It swells while it gathers a ring, and goes flat again after.
    float swell = 0.f;
    if (b.phase == BossPhase::PuffUp) swell = progress(b, (b.volleyCount == 0 ? 1.f : 0.6f) / bossSpeedFactor(b));
    if (b.phase == BossPhase::PuffPause) swell = 1.f - progress(b, 0.5f);
    float r = 28.f + 9.f * swell;
    // Tail fin and side fins.
    float wag = 6.f * std::sin(look.time * 7.f);
    addTriangle(va, {c.x - f * (r - 4.f), c.y}, {c.x - f * (r + 22.f), c.y - 16.f + wag},
                {c.x - f * (r + 22.f), c.y + 16.f + wag}, sf::Color(240, 140, 40));
    addStar(va, c, r + 8.f + 4.f * swell, r - 2.f, 16, look.time * 0.5f, sf::Color(200, 120, 40));
    addDisc(va, c, r, kOutline, 26);
    addDisc(va, c, r - 2.f, sf::Color(250, 215, 90), 26);
    addEllipse(va, {c.x, c.y + r * 0.35f}, r * 0.8f, r * 0.45f, sf::Color(255, 245, 200), 20);
    for (int i = 0; i < 5; ++i) {
        float a = 0.8f + 0.9f * float(i);
        addDisc(va, {c.x + std::cos(a) * r * 0.55f - f * 4.f, c.y - std::fabs(std::sin(a)) * r * 0.5f}, 3.f,
                sf::Color(230, 120, 40), 8);
    }
    addTriangle(va, {c.x + f * 4.f, c.y + 6.f}, {c.x + f * 16.f, c.y + 14.f - wag * 0.5f}, {c.x + f * 4.f, c.y + 18.f},
                sf::Color(240, 140, 40));
    drawEye(va, {c.x + f * r * 0.45f, c.y - r * 0.2f}, 8.f + 2.f * swell, look.player, sf::Color(30, 140, 200));
    addRing(va, {c.x + f * (r - 5.f), c.y + r * 0.3f}, 2.5f, 5.f, sf::Color(200, 60, 80), 12);
}

}  // namespace bossdraw
