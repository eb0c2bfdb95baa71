// The other five machines: the Submarine (a yellow hull with a conning
// tower, portholes and a screw), the Flame Spinner (an iron wheel with a
// glowing eye; its fire orbs are drawn with the shots), the Magma Driller
// (a riveted tank on a turning drill), the Nova Sentinel (a turning
// eight-pointed crystal star with one eye) and the Eclipse Engine (a dark
// disc in a burning corona, with gear teeth and the pilot on top).
#include <algorithm>
#include <cmath>

#include "game/draw/boss_draw.h"
#include "game/draw/objects_draw_util.h"

using namespace objdraw;

namespace bossdraw {

namespace {

const sf::Color kOutline(28, 26, 38);
const sf::Color kSteel(160, 168, 186);
const sf::Color kSteelDark(90, 96, 112);

void rivets(sf::VertexArray& va, sf::Vector2f from, float step, int count) {
    for (int i = 0; i < count; ++i) addDisc(va, from + sf::Vector2f(step * float(i), 0.f), 1.6f, kOutline, 6);
}

}  // namespace

void drawSubmarine(sf::VertexArray& va, const BossState& b, const Look& look) {
    sf::Vector2f c = b.position;
    float f = look.facing;
    // The screw at the back turns.
    sf::Vector2f screw{c.x - f * 54.f, c.y};
    float spin = std::fabs(std::sin(look.time * 24.f));
    addEllipse(va, screw, 4.f, 16.f * (0.3f + 0.7f * spin), kSteel, 12);
    addTriangle(va, {c.x - f * 40.f, c.y - 4.f}, {c.x - f * 52.f, c.y - 18.f}, {c.x - f * 52.f, c.y - 4.f},
                sf::Color(220, 170, 30));
    // Conning tower with the pilot's window and a periscope.
    addRect(va, c.x - 16.f, c.y - 36.f, 32.f, 22.f, kOutline);
    addRect(va, c.x - 14.f, c.y - 34.f, 28.f, 20.f, sf::Color(240, 190, 40));
    addRect(va, c.x - f * 6.f - 1.5f, c.y - 50.f, 3.f, 16.f, kSteelDark);
    addRect(va, c.x - f * 6.f - 1.5f, c.y - 50.f, 8.f * f, 4.f, kSteelDark);
    drawPilotDome(va, {c.x + f * 2.f, c.y - 24.f}, 9.f, look);
    // The hull, portholes and a torpedo tube in the nose.
    addEllipse(va, c, 52.f, 24.f, kOutline, 28);
    addEllipse(va, c, 50.f, 22.f, sf::Color(250, 205, 50), 28);
    addEllipse(va, {c.x, c.y + 9.f}, 46.f, 11.f, sf::Color(215, 160, 30), 24);
    addEllipse(va, {c.x - f * 8.f, c.y - 12.f}, 26.f, 4.f, sf::Color(255, 240, 170, 160), 14);
    for (int i = -1; i <= 1; ++i) {
        sf::Vector2f at{c.x + f * 14.f * float(i) - f * 6.f, c.y + 1.f};
        addDisc(va, at, 5.5f, kSteelDark, 12);
        addDisc(va, at, 3.8f, sf::Color(120, 200, 240), 12);
    }
    addDisc(va, {c.x + f * 46.f, c.y + 6.f}, 5.f, kOutline, 10);
}

void drawFlameSpinner(sf::VertexArray& va, const BossState& b, const Look& look) {
    sf::Vector2f c = b.position;
    // Spokes out to where the orbs ride.
    for (int i = 0; i < 4; ++i) {
        float a = b.orbitAngle + 1.5707964f * float(i);
        sf::Vector2f u{std::cos(a), std::sin(a)};
        addLine(va, c + u * 20.f, c + u * std::max(b.orbitRadius - 10.f, 22.f), 4.f, sf::Color(80, 50, 40));
    }
    // A turning iron wheel with blades, glowing from inside.
    addStar(va, c, 38.f, 27.f, 8, b.orbitAngle * 0.6f, kOutline);
    addStar(va, c, 35.f, 25.f, 8, b.orbitAngle * 0.6f, sf::Color(110, 60, 50));
    addDisc(va, c, 26.f, sf::Color(70, 40, 36), 24);
    addGlow(va, c, 24.f, sf::Color(255, 200, 80), sf::Color(200, 40, 20, 0), 24);
    addRing(va, c, 24.f, 27.f, sf::Color(60, 34, 30), 24);
    // The eye in the furnace.
    sf::Vector2f d = look.player - c;
    float len = std::max(std::sqrt(d.x * d.x + d.y * d.y), 1.f);
    sf::Vector2f eye = c + d * (6.f / len);
    addEllipse(va, eye, 11.f, 8.f, sf::Color(255, 250, 210), 16);
    addEllipse(va, eye, 4.f, 7.f, sf::Color(200, 30, 20), 12);
    // Little flames licking up from the rim.
    for (int i = 0; i < 5; ++i) {
        float x = c.x - 20.f + 10.f * float(i);
        float h = 10.f + 6.f * std::sin(look.time * 17.f + float(i) * 1.7f);
        addTriangle(va, {x - 4.f, c.y - 22.f}, {x + 4.f, c.y - 22.f}, {x, c.y - 22.f - h}, sf::Color(255, 150, 40, 220));
    }
}

void drawMagmaDriller(sf::VertexArray& va, const BossState& b, const Look& look) {
    sf::Vector2f c = b.position;
    float f = look.facing;
    // The drill: a cone with bands running down it as it turns.
    sf::Vector2f tip{c.x, c.y + 58.f};
    float top = c.y + 10.f, half = 24.f;
    addTriangle(va, {c.x - half - 2.f, top}, {c.x + half + 2.f, top}, {tip.x, tip.y + 3.f}, kOutline);
    addTriangle(va, {c.x - half, top}, {c.x + half, top}, tip, sf::Color(170, 175, 190));
    float shift = std::fmod(look.time * 3.f, 1.f);
    for (int i = 0; i < 4; ++i) {
        float t0 = (float(i) + shift) / 4.5f, t1 = t0 + 0.09f;
        auto at = [&](float t, float side) {
            return sf::Vector2f{c.x + side * half * (1.f - t), top + (tip.y - top) * t};
        };
        addQuad(va, at(t0, -1.f), at(t0, 1.f), at(t1 + 0.05f, 1.f), at(t1, -1.f), kSteelDark, kSteelDark, kSteelDark,
                kSteelDark);
    }
    // Treads on both sides, the riveted body, an exhaust and the cockpit.
    for (int side = -1; side <= 1; side += 2) {
        addRect(va, c.x + 30.f * float(side) - 8.f, c.y - 10.f, 16.f, 28.f, sf::Color(44, 40, 40));
        for (int k = 0; k < 4; ++k) {
            float y = c.y - 8.f + std::fmod(look.time * 30.f + 7.f * float(k), 26.f);
            addRect(va, c.x + 30.f * float(side) - 8.f, y, 16.f, 2.f, sf::Color(90, 84, 80));
        }
    }
    addRect(va, c.x - 30.f, c.y - 20.f, 60.f, 34.f, kOutline);
    addRect(va, c.x - 28.f, c.y - 18.f, 56.f, 30.f, sf::Color(150, 50, 30));
    addRect(va, c.x - 28.f, c.y + 4.f, 56.f, 8.f, sf::Color(100, 30, 20));
    rivets(va, {c.x - 24.f, c.y + 8.f}, 8.f, 7);
    addRect(va, c.x - f * 22.f - 4.f, c.y - 34.f, 8.f, 16.f, kSteelDark);
    float puff = std::fmod(look.time * 2.f, 1.f);
    addDisc(va, {c.x - f * 22.f, c.y - 38.f - 14.f * puff}, 4.f + 4.f * puff, sf::Color(90, 80, 80, int(200 * (1 - puff))), 10);
    drawPilotDome(va, {c.x + f * 6.f, c.y - 20.f}, 14.f, look);
    addGlow(va, {c.x, c.y + 6.f}, 10.f, sf::Color(255, 200, 60), sf::Color(255, 80, 20, 0), 12);
}

void drawNovaSentinel(sf::VertexArray& va, const BossState& b, const Look& look) {
    sf::Vector2f c = b.position;
    bool angry = bossHalfHealth(b);
    sf::Color hot = angry ? sf::Color(255, 120, 110) : sf::Color(255, 235, 150);
    addGlow(va, c, 70.f, withAlpha(hot, 110), withAlpha(hot, 0), 28);
    float turn = look.time * (b.phase == BossPhase::Dash ? 6.f : 1.2f);
    addStar(va, c, 48.f, 20.f, 8, turn, sf::Color(70, 60, 110));
    addStar(va, c, 44.f, 18.f, 8, turn, sf::Color(235, 240, 255));
    addStar(va, c, 30.f, 14.f, 8, -turn * 1.5f, hot);
    addDisc(va, c, 17.f, sf::Color(60, 50, 100), 20);
    drawEye(va, c, 12.f, look.player, angry ? sf::Color(230, 40, 60) : sf::Color(120, 80, 255));
    // Motes circling it.
    for (int i = 0; i < 6; ++i) {
        float a = look.time * 2.f + 1.047f * float(i);
        addStar(va, c + sf::Vector2f(std::cos(a) * 56.f, std::sin(a) * 22.f), 4.f, 1.5f, 4, 0.f,
                sf::Color(255, 255, 255, 200));
    }
}

void drawEclipseEngine(sf::VertexArray& va, const BossState& b, const Look& look) {
    sf::Vector2f c = b.position;
    bool angry = bossHalfHealth(b);
    // The burning corona round the dark disc.
    float pulse = 0.5f + 0.5f * std::sin(look.time * 4.f);
    addGlow(va, c, 68.f + 6.f * pulse, sf::Color(255, 190, 80, 170), sf::Color(255, 90, 30, 0), 32);
    addRing(va, c, 40.f, 46.f, angry ? sf::Color(255, 90, 60) : sf::Color(255, 200, 90), 36);
    // Gear teeth turning round the rim.
    for (int i = 0; i < 12; ++i) {
        float a = look.time * 0.8f + 0.5236f * float(i);
        sf::Vector2f u{std::cos(a), std::sin(a)}, n{-u.y, u.x};
        sf::Vector2f base = c + u * 45.f, out = c + u * 53.f;
        addQuad(va, base - n * 4.f, out - n * 3.f, out + n * 3.f, base + n * 4.f, kSteelDark, kSteel, kSteel, kSteelDark);
    }
    addDisc(va, c, 40.f, sf::Color(22, 14, 34), 36);
    addRing(va, c, 24.f, 26.f, sf::Color(90, 40, 120), 28);
    // A red eye, with a slit that narrows when it is about to drop.
    bool about = b.phase == BossPhase::StompFollow;
    addEllipse(va, {c.x, c.y + 8.f}, 14.f, about ? 4.f : 9.f, sf::Color(255, 50, 60), 18);
    addEllipse(va, {c.x + look.facing * 3.f, c.y + 8.f}, 3.f, about ? 3.f : 7.f, sf::Color(30, 0, 10), 10);
    drawPilotDome(va, {c.x, c.y - 20.f}, 14.f, look);
    addRect(va, c.x - 20.f, c.y + 24.f, 40.f, 4.f, sf::Color(255, 200, 90, 180));
}

}  // namespace bossdraw
