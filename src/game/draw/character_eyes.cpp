/*
 * Character eyes are drawn as triangles appended to a caller's vertex array. `eyeOpenness` turns a
 * clock and a seed into a 0 to 1 openness through a repeating blink cycle. `addCharacterEyes`
 * sizes the eyes from the circle inside the character's polygon, shifts them and their pupils
 * along the heading, and draws a lid line instead when they are nearly shut. `drawCharacterEyes`
 * wraps that in one array and one draw call for a lone character.
 */
#include "game/draw/character_eyes.h"

#include <algorithm>
#include <cmath>

#include "game/draw/objects_draw_util.h"

using namespace objdraw;

namespace {

constexpr float kBlinkEvery = 3.7f;  // seconds between blinks
constexpr float kBlinkLength = 0.16f;
constexpr float kPi = 3.14159265f;

// Shut and open again over one blink, starting at `start` within a cycle.
float blinkAt(float u, float start) {
    // `k` is how far through the blink the moment is. Outside the blink the eye is fully open (1).
    // Inside it, |2k-1| closes to 0 at the middle and reopens. At k = 0.25 the openness is 0.5.
    float k = (u - start) / kBlinkLength;
    return k < 0.f || k >= 1.f ? 1.f : std::fabs(2.f * k - 1.f);
}

// This multiplies the colour's own alpha by the pose's alpha, so a half-faded pose (128) halves
// each part's alpha.
sf::Color faded(sf::Color c, sf::Uint8 alpha) { return withAlpha(c, int(c.a) * int(alpha) / 255); }

}  // namespace

float eyeOpenness(float time, float blinkSeed) {
    float t = time + blinkSeed * 1.37f;
    // The seed shifts the clock by 1.37 s per unit. `cycle` counts whole 3.7 s cycles and `u` is
    // the time within the current one.
    float cycle = std::floor(t / kBlinkEvery);
    float u = t - cycle * kBlinkEvery;
    float open = blinkAt(u, 0.f);
    // On every third cycle a second blink starts 0.26 s in, and the smaller openness of the two
    // wins.
    if (std::fmod(cycle, 3.f) == 2.f) open = std::min(open, blinkAt(u, 0.26f));  // every third, twice
    return open;
}

void addCharacterEyes(sf::VertexArray& va, const EyesPose& pose) {
    // Sized on the circle that fits inside the shape, so a triangle's eyes
    // stay on the triangle.
    int corners = pose.points < 3 ? 3 : pose.points;
    // Inradius is the radius times cos(pi/corners). A triangle of radius 25 gives 12.5; a 40-point
    // shape gives nearly 25.
    float inner = pose.radius * std::cos(kPi / float(corners));
    float length = std::sqrt(pose.heading.x * pose.heading.x + pose.heading.y * pose.heading.y);
    sf::Vector2f look = length > 1e-3f ? pose.heading / length : sf::Vector2f();
    look.y *= 0.6f;  // the face turns more sideways than up and down
    float eye = 0.26f * inner;
    float open = eyeOpenness(pose.time, pose.blinkSeed);
    const sf::Color rim(25, 20, 40), white(250, 250, 245), pupil(20, 16, 30);
    for (float side : {-1.f, 1.f}) {
        sf::Vector2f at = pose.centre + sf::Vector2f((0.34f * side + 0.18f * look.x) * inner,
                                                     (-0.18f + 0.1f * look.y) * inner);
        // Below an openness of 0.25, the eye is drawn as a flat lid line at least 1.5 px thick in
        // place of the ellipses.
        if (open < 0.25f) {  // shut: a lid line
            addLine(va, at - sf::Vector2f(eye, 0.f), at + sf::Vector2f(eye, 0.f), std::max(1.5f, 0.3f * eye),
                    faded(rim, pose.alpha));
            continue;
        }
        float tall = 1.15f * eye * open;
        addEllipse(va, at, eye + 1.2f, tall + 1.2f, faded(rim, pose.alpha), 16);
        addEllipse(va, at, eye, tall, faded(white, pose.alpha), 16);
        sf::Vector2f seen = at + look * (0.38f * eye);
        addEllipse(va, seen, 0.55f * eye, 0.55f * eye * std::min(open * 1.3f, 1.f), faded(pupil, pose.alpha), 12);
        addDisc(va, seen + sf::Vector2f(-0.22f * eye, -0.24f * eye * open), 0.2f * eye, faded(white, pose.alpha), 8);
    }
}

void drawCharacterEyes(sf::RenderTarget& target, sf::Vector2f centre, float radius, sf::Vector2f heading,
                       float time, int points) {
    // This builds a temporary array for one draw. The pose keeps its defaults, so the seed is 0
    // and the alpha is full.
    sf::VertexArray va(sf::Triangles);
    addCharacterEyes(va, EyesPose{centre, radius, heading, time, points});
    target.draw(va);
}
