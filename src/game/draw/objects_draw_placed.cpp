// Placed things: spikes, the three portals and the two kinds of stone.
#include <SFML/Graphics/RenderTarget.hpp>
#include <cmath>

#include "game/draw/play_scene.h"
#include "game/objects/objects.h"
#include "game/draw/objects_draw.h"
#include "game/draw/objects_draw_util.h"
#include "game/special/stage_entry.h"

using namespace objdraw;

namespace {

// One full turn in radians, used to space points evenly round a circle.
constexpr float kTurn = 6.2831853f;

void drawSpikes(sf::VertexArray& va, sf::Vector2f at) {
    // A dark base 50 wide, centred on at, running from 4 units above at up to at itself; the three
    // teeth stand on it at x - 24, x - 8 and x + 8, each 16 wide and 13 tall, with a light left
    // half and a shaded right half.
    addRect(va, at.x - 25.f, at.y - 4.f, 50.f, 4.f, sf::Color(70, 72, 84));
    for (int i = 0; i < 3; ++i) {
        float left = at.x - 24.f + 16.f * float(i), mid = left + 8.f;
        addTriangle(va, {left, at.y - 3.f}, {mid, at.y - 16.f}, {mid, at.y - 3.f}, sf::Color(228, 232, 242));
        addTriangle(va, {mid, at.y - 3.f}, {mid, at.y - 16.f}, {left + 16.f, at.y - 3.f},
                    sf::Color(146, 152, 170));
    }
}

// Seven coloured sparks circling a white core: the way to the special stage.
void drawSpecialPortal(sf::VertexArray& va, sf::Vector2f at, float time, bool open) {
    // The outer glow swells and shrinks by up to 8%, four radians of phase per second.
    float pulse = 1.f + 0.08f * std::sin(time * 4.f);
    // A closed portal is drawn at 140 of 255 opacity, a little over half.
    int fade = open ? 255 : 140;
    addGlow(va, at, 36.f * pulse, sf::Color(255, 255, 255, sf::Uint8(fade / 3)), sf::Color(200, 200, 255, 0),
            28);
    addDisc(va, at, 19.f, sf::Color(250, 245, 255, sf::Uint8(fade * 9 / 10)), 24);
    addDisc(va, at, 11.f, sf::Color(200, 190, 255, sf::Uint8(fade * 7 / 10)), 18);
    // Fourteen sparks, two of each of the seven stone colours through i % 7, spaced evenly at
    // radius 27 and orbiting at 2.2 radians per second.
    for (int i = 0; i < 14; ++i) {
        float a = time * 2.2f + float(i) * kTurn / 14.f;
        sf::Vector2f p{at.x + 27.f * std::cos(a), at.y + 27.f * std::sin(a)};
        addDisc(va, p, 5.f, withAlpha(stoneColour(i % 7), fade), 10);
    }
}

// A turning ring of black and white squares round a green heart: the finish.
void drawEndPortal(sf::VertexArray& va, sf::Vector2f at, float time) {
    addGlow(va, at, 44.f, sf::Color(120, 255, 150, 110), sf::Color(120, 255, 150, 0), 28);
    const int n = 16;
    for (int k = 0; k < n; ++k) {
        // Each of the 16 segments spans a sixteenth of a turn between radii 22 and 32; odd
        // segments are dark, even ones white, and the whole ring turns at 1.4 radians per second.
        float a0 = time * 1.4f + kTurn * float(k) / n, a1 = a0 + kTurn / n;
        sf::Vector2f u0{std::cos(a0), std::sin(a0)}, u1{std::cos(a1), std::sin(a1)};
        sf::Color c = k % 2 ? sf::Color(25, 25, 30) : sf::Color(250, 250, 250);
        addQuad(va, at + u0 * 22.f, at + u0 * 32.f, at + u1 * 32.f, at + u1 * 22.f, c, c, c, c);
    }
    // The gold rims go in after the squares, so they cover the squares' inner and outer edges.
    addRing(va, at, 32.f, 35.f, sf::Color(255, 215, 60), 32);
    addRing(va, at, 20.f, 22.f, sf::Color(255, 215, 60), 28);
    addGlow(va, at, 20.f, sf::Color(230, 255, 230), sf::Color(60, 210, 110), 24);
    // The star turns against the ring, at -1.2 radians per second.
    addStar(va, at, 12.f, 5.f, 5, -time * 1.2f, sf::Color(255, 255, 255, 235));
}

// Golden rays and a white-gold heart: the way to the hidden temple.
void drawDivinePortal(sf::VertexArray& va, sf::Vector2f at, float time, bool open) {
    // A closed portal here is drawn at 150 of 255 opacity.
    int fade = open ? 255 : 150;
    sf::Color gold(255, 205, 70, sf::Uint8(fade)), pale(255, 245, 200, sf::Uint8(fade));
    addGlow(va, at, 48.f, sf::Color(255, 220, 120, sf::Uint8(fade / 2)), sf::Color(255, 200, 80, 0), 28);
    // Two eight-point stars turn in opposite directions; the second starts 0.2 radians ahead, so
    // their rays do not line up at time 0.
    addStar(va, at, 42.f, 10.f, 8, time * 0.6f, withAlpha(gold, fade * 3 / 5));
    addStar(va, at, 34.f, 12.f, 8, -time * 0.9f + 0.2f, withAlpha(pale, fade * 3 / 5));
    addRing(va, at, 24.f, 29.f, gold, 32);
    addGlow(va, at, 24.f, pale, sf::Color(255, 190, 90, sf::Uint8(fade)), 24);
    // Seven discs, one per stone colour, circle at radius 16 against the outer star at 1.6 radians
    // per second.
    for (int i = 0; i < 7; ++i) {
        float a = -time * 1.6f + float(i) * kTurn / 7.f;
        addDisc(va, {at.x + 16.f * std::cos(a), at.y + 16.f * std::sin(a)}, 3.f,
                withAlpha(stoneColour(i), fade), 8);
    }
}

// A cut gem seen from the side: a flat table, a crown and a pointed pavilion.
void addGem(sf::VertexArray& va, sf::Vector2f c, float s, sf::Color col) {
    sf::Color light = mix(col, sf::Color::White, 0.55f), dark = mix(col, sf::Color::Black, 0.35f);
    // Points are relative to the centre in units of s: the table at y = -11s, the girdle at -4s
    // and the tip at +12s, so at s = 1 the gem is 24 wide and 23 tall.
    sf::Vector2f tl{-6.f * s, -11.f * s}, tr{6.f * s, -11.f * s}, l{-12.f * s, -4.f * s},
        r{12.f * s, -4.f * s};
    sf::Vector2f ml{-4.f * s, -4.f * s}, mr{4.f * s, -4.f * s}, tip{0.f, 12.f * s};
    // Facets are appended in drawing order, so the table is drawn over the crown, and the three
    // pavilion facets sit below the girdle.
    addConvex(va, c, {tl, tr, r, l}, col);
    addConvex(va, c, {tl, tr, mr, ml}, light);
    addConvex(va, c, {l, ml, tip}, col);
    addConvex(va, c, {ml, mr, tip}, mix(col, sf::Color::White, 0.2f));
    addConvex(va, c, {mr, r, tip}, dark);
}

void drawSecretStone(sf::VertexArray& va, sf::Vector2f at, int stone, float time) {
    sf::Color col = stoneColour(stone);
    // Adding the stone index offsets each stone's phase, so neighbouring stones do not pulse
    // together.
    float pulse = 0.8f + 0.2f * std::sin(time * 3.f + float(stone));
    addGlow(va, at, 22.f * pulse, withAlpha(col, 130), withAlpha(col, 0), 20);
    addGem(va, at, 1.f, col);
    // tw runs from 0 to 1 every 1.25 seconds, and the 0.13 per stone staggers the stones; in the
    // first 30% of each cycle a sparkle grows and shrinks over half a sine wave, reaching 5 units
    // at its peak.
    float tw = std::fmod(time * 0.8f + float(stone) * 0.13f, 1.f);
    if (tw < 0.3f)
        addStar(va, {at.x - 5.f, at.y - 9.f}, 5.f * std::sin(tw / 0.3f * 3.1416f), 1.2f, 4, 0.f,
                sf::Color(255, 255, 255, 230));
}

// Divine Stones are larger, set in golden rays, with their number in dots.
void drawDivineStone(sf::VertexArray& va, sf::Vector2f at, int stone, float time) {
    sf::Color col = stoneColour(stone), gold(255, 215, 90);
    addGlow(va, at, 32.f, sf::Color(255, 235, 150, 150), sf::Color(255, 220, 120, 0), 24);
    addStar(va, at, 26.f + 2.f * std::sin(time * 3.f), 6.f, 4, time * 0.7f, withAlpha(gold, 170));
    addStar(va, at, 20.f, 5.f, 4, time * 0.7f + 0.785f, sf::Color(255, 250, 220, 140));
    addGem(va, at, 1.3f, col);
    // Stone index 0..6 gives 1..7 dots centred under the gem: n = 3 gives x0 = at.x - 7, so the
    // dots sit at -7, 0 and +7.
    int n = stone + 1;
    float x0 = at.x - float(n - 1) * 3.5f;
    for (int i = 0; i < n; ++i) addDisc(va, {x0 + 7.f * float(i), at.y + 22.f}, 2.2f, gold, 8);
}

}  // namespace

void drawPlacedObjects(const PlayScene& scene, sf::RenderTarget& target) {
    // The 60-unit margin is wider than the particle margin, because portal glows reach up to
    // radius 48.
    rounddraw::XRange r = rounddraw::visibleX(target.getView(), 60.f);
    float time = scene.world.player.playTime;
    // The portal open states are read once per frame, not once for each object.
    bool specialOpen = specialPortalOpen(scene.world), divineOpen = divinePortalOpen(scene.world);
    sf::VertexArray va(sf::Triangles);
    for (const PlacedObject& o : scene.world.objects.placed) {
        if (o.position.x < r.left || o.position.x > r.right) continue;
        // Kinds that match no branch are not drawn; stone kinds become a stone index by
        // subtracting the first kind of their range.
        int k = o.kind;
        if (k == kPlacedSpikes)
            drawSpikes(va, o.position);
        else if (k == kPlacedSpecialPortal)
            drawSpecialPortal(va, o.position, time, specialOpen);
        else if (k == kPlacedEndPortal)
            drawEndPortal(va, o.position, time);
        else if (k == kPlacedDivinePortal)
            drawDivinePortal(va, o.position, time, divineOpen);
        else if (isSecretStoneKind(k))
            drawSecretStone(va, o.position, k - kPlacedFirstSecretStone, time);
        else if (isDivineStoneKind(k))
            drawDivineStone(va, o.position, k - kPlacedFirstDivineStone, time);
    }
    target.draw(va);
}
