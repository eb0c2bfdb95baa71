/*
 * Paints a wing picture pixel by pixel: each pixel is scored against five feather ellipses and a
 * shoulder ellipse fanned out from a fixed shoulder point, the lowest score wins, and the colour
 * follows from it. The frame number only picks the sweep angle, with frames outside 0 to 3
 * clamped.
 */
#include "game/draw/wing_art.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned kWidth = 72;
constexpr unsigned kHeight = 96;
constexpr float kPi = 3.14159265f;

// Distance-like value of a point to an ellipse: < 1 inside.
float ellipseValue(float px, float py, float cx, float cy, float rx, float ry, float angle) {
    float dx = px - cx, dy = py - cy;
    float c = std::cos(angle), s = std::sin(angle);
    // Turns the offset into the ellipse's frame so u runs along its long axis.
    float u = dx * c + dy * s, v = -dx * s + dy * c;
    return (u * u) / (rx * rx) + (v * v) / (ry * ry);
}

// The wing's sweep for each frame, in radians from pointing straight out.
float frameAngle(int frame) {
    static const float angles[4] = {0.75f, 0.3f, -0.15f, -0.75f};
    return angles[std::clamp(frame, 0, 3)];
}

}  // namespace

sf::Image paintWingFrame(int frame) {
    sf::Image img;
    img.create(kWidth, kHeight, sf::Color::Transparent);
    // The shoulder sits at the left middle; feathers fan out to the right.
    const float sx = 8.f, sy = 48.f;
    const float sweep = frameAngle(frame);
    for (unsigned y = 0; y < kHeight; ++y) {
        for (unsigned x = 0; x < kWidth; ++x) {
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float best = 10.f;
            int feather = -1;
            for (int f = 0; f < 5; ++f) {
                // Feathers fan 0.22 rad apart, feather 1 on the sweep itself; each is 3 px shorter
                // and 0.6 px thinner than the last.
                float a = sweep + (float(f) - 1.f) * 0.22f;
                float length = 30.f - float(f) * 3.f;
                // Each centre sits one length out along its angle, so the feather reaches from the
                // shoulder to twice its length.
                float cx = sx + std::cos(a) * length, cy = sy + std::sin(a) * length;
                float v = ellipseValue(px, py, cx, cy, length, 7.f - float(f) * 0.6f, a);
                if (v < best) {
                    best = v;
                    feather = f;
                }
            }
            float shoulder = ellipseValue(px, py, sx + 8.f, sy, 12.f, 10.f, sweep);
            if (shoulder < best) {
                best = shoulder;
                feather = -1;
            }
            if (best >= 1.f) continue;
            sf::Color c;
            // Scores between 0.72 and 1 form the rim; inside, later feathers darken down to 0.75
            // of full for feather 4, and the shoulder, at -1, counts as 0.
            if (best > 0.72f) {
                c = sf::Color(70, 90, 130);  // outline
            } else {
                float shade = 1.f - 0.25f * float(std::max(feather, 0)) / 4.f;
                c = sf::Color(sf::Uint8(245 * shade), sf::Uint8(248 * shade), 255);
            }
            img.setPixel(x, y, c);
        }
    }
    return img;
}
