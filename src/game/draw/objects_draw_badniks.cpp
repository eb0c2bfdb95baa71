// Badniks, their shots and bombs. A Crawler is a wheeled dome robot with a
// visor eye and an antenna; a Buzzer a striped flying robot with buzzing
// wings and a gun barrel under its belly.
#include <SFML/Graphics/RenderTarget.hpp>
#include <cmath>

#include "game/draw/play_scene.h"
#include "game/objects/objects.h"
#include "game/draw/objects_draw.h"
#include "game/draw/objects_draw_util.h"

using namespace objdraw;

namespace {

// Near-black shared by the wheels' tyres and the Buzzer's barrel, rim, rivets and head frame.
const sf::Color kDark(34, 34, 46);
const sf::Color kSteel(150, 158, 176);

void drawWheel(sf::VertexArray& va, sf::Vector2f c, float spin) {
    // A dark tyre with a steel hub; a spoke turned by spin shows the wheel rolling.
    addDisc(va, c, 5.5f, kDark, 12);
    addDisc(va, c, 2.2f, kSteel, 8);
    // The spoke runs through the hub, 4.5 each way, at angle spin.
    sf::Vector2f u{std::cos(spin) * 4.5f, std::sin(spin) * 4.5f};
    addLine(va, c - u, c + u, 1.4f, sf::Color(110, 115, 130));
}

void drawCrawler(sf::VertexArray& va, const Badnik& b, float time) {
    sf::Vector2f c = b.position;
    // Facing follows the sign of cos(clock * 0.75), so it flips each time the cosine crosses zero;
    // the eye, shine and antenna all mirror with dir.
    float dir = std::cos(b.clock * 0.75f) >= 0.f ? 1.f : -1.f;
    // Spin is x over the tyre's 5.5 radius, so the spoke turns one radian per 5.5 units moved, and
    // turns back when the x goes back.
    float spin = c.x / 5.5f;
    sf::Color shell(222, 44, 56), shellDark(150, 24, 36), shine(255, 150, 150);
    // The translucent shadow comes first so every later shape covers it.
    addEllipse(va, {c.x, c.y + 14.f}, 17.f, 3.f, sf::Color(0, 0, 0, 60), 12);
    drawWheel(va, {c.x - 9.f, c.y + 8.5f}, spin);
    drawWheel(va, {c.x + 9.f, c.y + 8.5f}, spin);
    addRect(va, c.x - 16.f, c.y + 1.f, 32.f, 5.f, sf::Color(96, 100, 118));
    // The dome: a half ellipse over a darker rim.
    sf::Vector2f base{c.x, c.y + 2.f};
    const int n = 12;
    // Twelve triangles fanned from the base over angles 0 to pi; the subtracted sine puts them
    // above the base, giving a half ellipse 17 wide and 16 tall.
    for (int k = 0; k < n; ++k) {
        float a0 = 3.14159f * float(k) / n, a1 = 3.14159f * float(k + 1) / n;
        addTriangle(va, base, {base.x - 17.f * std::cos(a0), base.y - 16.f * std::sin(a0)},
                    {base.x - 17.f * std::cos(a1), base.y - 16.f * std::sin(a1)}, shell);
    }
    // The rim is drawn after the dome so it covers the dome's flat edge.
    addRect(va, c.x - 17.f, c.y, 34.f, 3.f, shellDark);
    // The shine sits on the side away from the eye.
    addEllipse(va, {c.x - dir * 6.f, c.y - 9.f}, 5.f, 2.5f, withAlpha(shine, 200), 10);
    for (int i = -1; i <= 1; i += 2) addDisc(va, {c.x + float(i) * 11.f, c.y - 3.f}, 1.5f, shellDark, 6);
    // Visor eye looking the way it walks.
    addDisc(va, {c.x + dir * 8.f, c.y - 5.f}, 5.5f, sf::Color(250, 250, 255), 12);
    addDisc(va, {c.x + dir * 9.5f, c.y - 5.f}, 2.6f, sf::Color(20, 20, 30), 8);
    // Antenna with a blinking bulb.
    sf::Vector2f root{c.x - dir * 4.f, c.y - 13.f}, tip{c.x - dir * 7.f, c.y - 22.f};
    addLine(va, root, tip, 1.6f, kSteel);
    // Two cycles a second, offset by the home x so badniks at different homes blink out of step;
    // lit for the first half of each cycle.
    bool lit = std::fmod(time * 2.f + b.home.x * 0.01f, 1.f) < 0.5f;
    addDisc(va, tip, 2.8f, lit ? sf::Color(255, 230, 60) : sf::Color(150, 120, 40), 8);
}

void drawBuzzer(sf::VertexArray& va, sf::VertexArray& wings, const Badnik& b, float time) {
    sf::Vector2f c = b.position;
    // Faces by the sign of cos(clock * 0.9), the Crawler's rule with its own rate.
    float dir = std::cos(b.clock * 0.9f) >= 0.f ? 1.f : -1.f;
    // Two wings buzz over its back.
    float beat = 0.35f + 0.65f * std::fabs(std::sin(time * 38.f + b.home.x));
    for (int i = -1; i <= 1; i += 2) {
        sf::Vector2f w{c.x + float(i) * 7.f - dir * 2.f, c.y - 10.f - 5.f * beat};
        // Wings go in their own array, drawn before the bodies, so the body covers their roots.
        addEllipse(wings, w, 10.f, 7.5f * beat + 1.f, sf::Color(90, 120, 160, 200), 14);
        addEllipse(wings, w, 8.5f, 6.f * beat, sf::Color(215, 240, 255, 200), 14);
    }
    // Gun barrel under the belly, where shots leave.
    addRect(va, c.x - 3.5f, c.y + 4.f, 7.f, 9.f, kDark);
    addRect(va, c.x - 4.5f, c.y + 11.f, 9.f, 3.5f, sf::Color(255, 120, 40));
    // Striped armour round a steel frame, with a dark rim so it stands out.
    addEllipse(va, c, 18.5f, 11.f, kDark, 18);
    addEllipse(va, c, 17.f, 9.5f, sf::Color(250, 200, 40), 18);
    // Three stripes at i = -1, 0, 1: h is 8.5 in the middle and 6.5 at the sides, following the
    // ellipse; their x mirrors with dir.
    for (int i = -1; i <= 1; ++i) {
        float x = c.x - dir * (float(i) * 7.f + 1.f);
        float h = 8.5f - 2.f * float(i * i);
        addRect(va, x - 2.f, c.y - h, 4.f, 2.f * h, sf::Color(40, 36, 30));
    }
    addRect(va, c.x - 12.f, c.y + 3.f, 24.f, 3.f, kSteel);
    for (int i = -1; i <= 1; ++i) addDisc(va, {c.x + float(i) * 8.f, c.y + 4.5f}, 1.1f, kDark, 6);
    // A flat pale highlight over the upper armour, shifted away from the head.
    addEllipse(va, {c.x - dir * 2.f, c.y - 5.5f}, 8.f, 1.8f, sf::Color(255, 240, 170, 170), 10);
    // Stinger at the tail, a boxy steel head with a red eye behind a visor.
    sf::Vector2f tail{c.x - dir * 17.f, c.y};
    addTriangle(va, {tail.x, tail.y - 4.f}, {tail.x, tail.y + 4.f}, {tail.x - dir * 9.f, tail.y + 2.f},
                kSteel);
    // The head sits 17 ahead of the centre on the facing side, 16 by 15 with a dark frame, a grey
    // face and a dark visor band.
    sf::Vector2f head{c.x + dir * 17.f, c.y - 2.f};
    addRect(va, head.x - 8.f, head.y - 8.f, 16.f, 15.f, kDark);
    addRect(va, head.x - 7.f, head.y - 7.f, 14.f, 13.f, sf::Color(132, 140, 160));
    addRect(va, head.x - 7.f, head.y - 3.f, 14.f, 6.f, sf::Color(30, 30, 42));
    // Red eye with a small pale glint, both nudged toward the facing side.
    addDisc(va, {head.x + dir * 2.5f, head.y}, 3.2f, sf::Color(255, 40, 40), 10);
    addDisc(va, {head.x + dir * 3.3f, head.y - 1.f}, 1.2f, sf::Color(255, 220, 220), 6);
    sf::Vector2f tip{head.x + dir * 3.f, head.y - 15.f};
    addLine(va, {head.x, head.y - 7.f}, tip, 1.5f, kSteel);
    addDisc(va, tip, 2.f, sf::Color(255, 60, 60), 8);
}

void drawShot(sf::VertexArray& va, const Shot& s) {
    sf::Vector2f c = s.position;
    // The tail needs a direction, so a shot at rest gets only the glow and discs; otherwise the
    // trail runs from 4 each side of the centre to a point 20 behind, fading to alpha 0.
    float speed = std::sqrt(s.velocity.x * s.velocity.x + s.velocity.y * s.velocity.y);
    if (speed > 0.f) {
        sf::Vector2f back = -s.velocity / speed, side{-back.y * 4.f, back.x * 4.f};
        va.append({c + side, sf::Color(255, 140, 40, 170)});
        va.append({c - side, sf::Color(255, 140, 40, 170)});
        va.append({c + back * 20.f, sf::Color(255, 80, 20, 0)});
    }
    // The glow comes first, then discs from largest to smallest, so the bright core ends on top.
    addGlow(va, c, 11.f, sf::Color(255, 150, 60, 170), sf::Color(255, 80, 20, 0), 12);
    addDisc(va, c, 6.f, sf::Color(200, 40, 30), 12);
    addDisc(va, c, 4.5f, sf::Color(255, 110, 40), 10);
    addDisc(va, c, 2.2f, sf::Color(255, 245, 190), 8);
}

void drawBomb(sf::VertexArray& va, const Bomb& b, float time) {
    sf::Vector2f c = b.position;
    // A near-black rim under a dark body with a grey shine up and left, then a grey cap on top for
    // the fuse.
    addDisc(va, c, 10.5f, sf::Color(14, 14, 20), 16);
    addDisc(va, c, 9.f, sf::Color(48, 48, 62), 16);
    addDisc(va, {c.x - 3.5f, c.y - 3.5f}, 3.f, sf::Color(140, 140, 165), 8);
    addRect(va, c.x - 3.5f, c.y - 13.f, 7.f, 4.f, sf::Color(110, 110, 125));
    sf::Vector2f bend{c.x + 2.f, c.y - 17.f}, tip{c.x + 6.f, c.y - 19.f};
    // The fuse bends once, from the cap up to the bend and on to the tip where the spark sits.
    addLine(va, {c.x, c.y - 13.f}, bend, 1.8f, sf::Color(200, 170, 110));
    addLine(va, bend, tip, 1.8f, sf::Color(200, 170, 110));
    // flicker runs from 0.4 to 1, phased by x so bombs' sparks pulse out of step.
    float flicker = 0.7f + 0.3f * std::sin(time * 40.f + c.x);
    addStar(va, tip, 6.f * flicker, 2.f, 4, time * 9.f, sf::Color(255, 220, 80));
    addDisc(va, tip, 1.8f, sf::Color(255, 255, 230), 6);
    // A red light three times a second, on for half of each cycle.
    bool blink = std::fmod(time * 3.f, 1.f) < 0.5f;
    if (blink) addDisc(va, {c.x + 4.f, c.y + 3.f}, 1.8f, sf::Color(255, 50, 50), 6);
}

// Something spanning x ± half is kept if any part overlaps the range, which already carries the
// caller's margin.
bool visible(rounddraw::XRange r, float x, float half) { return x + half >= r.left && x - half <= r.right; }

}  // namespace

void drawBadniksAndShots(const PlayScene& scene, sf::RenderTarget& target) {
    const ObjectsState& o = scene.world.objects;
    // Culling reads the target's current view, so the camera view must be set before this is
    // called.
    rounddraw::XRange r = rounddraw::visibleX(target.getView(), 40.f);
    float time = scene.world.player.playTime;
    // Three batches drawn in order, wings, bodies (badniks and bombs), then shots, so wings lie
    // under bodies and shots over both; three draw calls however many objects there are.
    sf::VertexArray wings(sf::Triangles), bodies(sf::Triangles), shots(sf::Triangles);
    for (const Badnik& b : o.badniks) {
        // Dead badniks draw nothing; the half-width of 30 covers the Buzzer's stinger, which
        // reaches 26 from its centre.
        if (!b.alive || !visible(r, b.position.x, 30.f)) continue;
        // Any kind other than Buzzer draws as a Crawler.
        if (b.kind == BadnikKind::Buzzer)
            drawBuzzer(bodies, wings, b, time);
        else
            drawCrawler(bodies, b, time);
    }
    for (const Bomb& b : o.bombs)
        if (visible(r, b.position.x, 20.f)) drawBomb(bodies, b, time);
    for (const Shot& s : o.shots)
        if (visible(r, s.position.x, 20.f)) drawShot(shots, s);
    target.draw(wings);
    target.draw(bodies);
    target.draw(shots);
}
