#include <cmath>

#include "app/window.h"

namespace {

sf::Color rainbowAt(float t) {
    // Red at the top through violet at the bottom.
    static const sf::Color stops[] = {{255, 60, 60},  {255, 150, 40}, {255, 230, 50},
                                      {80, 220, 90},  {60, 210, 240}, {70, 110, 255},
                                      {180, 80, 255}};
    float x = std::fmin(std::fmax(t, 0.f), 0.999f) * 6.f;
    int i = int(x);
    float f = x - float(i);
    const sf::Color& a = stops[i];
    const sf::Color& b = stops[i + 1];
    return {sf::Uint8(a.r + (b.r - a.r) * f), sf::Uint8(a.g + (b.g - a.g) * f),
            sf::Uint8(a.b + (b.b - a.b) * f)};
}

// The design is drawn on a 64 x 64 grid; (x, y) is a point on it in pixel
// units, pixel (i, j) of the 64-pixel icon being the point (i, j).
bool insideRoundedSquare(float x, float y) {
    const float r = 12.f;
    float cx = std::fmin(std::fmax(x + 0.5f, r), 64.f - r);
    float cy = std::fmin(std::fmax(y + 0.5f, r), 64.f - r);
    float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
    return dx * dx + dy * dy <= r * r;
}

// The letter Z: top bar, bottom bar and a diagonal between them.
bool insideLetter(float x, float y) {
    if (x < 16.5f || x >= 46.5f || y < 13.5f || y >= 45.5f) return false;
    if (y < 19.5f || y >= 39.5f) return true;
    float diagonalX = 46.f - (y - 19.f) * (29.f / 21.f);
    return std::fabs(x - diagonalX) <= 3.5f;
}

// The colour of the design at a point; transparent outside the square.
sf::Color iconColourAt(float x, float y) {
    static const sf::Color gems[7] = {{255, 60, 60},  {255, 150, 40}, {255, 230, 50}, {80, 220, 90},
                                      {60, 220, 240}, {70, 110, 255}, {190, 90, 255}};
    if (!insideRoundedSquare(x, y)) return sf::Color::Transparent;
    float t = y / 63.f;
    sf::Color c(sf::Uint8(30 + 40 * t), sf::Uint8(10 + 20 * t), sf::Uint8(70 + 60 * t));
    int ix = int(std::floor(x + 0.5f)), iy = int(std::floor(y + 0.5f));
    if (ix >= 0 && iy >= 0 && (ix * 37 + iy * 91) % 53 == 0) c = sf::Color(255, 255, 230);
    // Hill along the bottom.
    float hill = 54.f - 6.f * std::sin(x / 64.f * 3.14159f);
    if (y >= hill) c = y < hill + 2.f ? sf::Color(120, 230, 90) : sf::Color(60, 160, 60);
    // Seven gems in an arc over the letter.
    for (int g = 0; g < 7; ++g) {
        float angle = 3.14159f * (0.15f + 0.7f * float(g) / 6.f);
        float gx = 32.f - 25.f * std::cos(angle), gy = 30.f - 24.f * std::sin(angle);
        if (std::fabs(x - gx) + std::fabs(y - gy) <= 3.f) c = gems[g];
    }
    if (insideLetter(x, y)) c = rainbowAt((y - 14.f) / 31.f);
    else if (insideLetter(x - 1.f, y) || insideLetter(x, y - 1.f)) c = sf::Color(20, 10, 40);
    return c;
}

}  // namespace

sf::Image drawIcon(unsigned size) {
    sf::Image img;
    img.create(size, size, sf::Color::Transparent);
    // The 64-pixel icon takes the design's pixels as they are; other sizes
    // average 4 x 4 samples a pixel so edges stay smooth.
    const int samples = size == 64 ? 1 : 4;
    const float scale = 64.f / float(size);
    for (unsigned y = 0; y < size; ++y) {
        for (unsigned x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    float px = (float(x) + (float(sx) + 0.5f) / float(samples)) * scale - 0.5f;
                    float py = (float(y) + (float(sy) + 0.5f) / float(samples)) * scale - 0.5f;
                    sf::Color c = iconColourAt(px, py);
                    float w = float(c.a) / 255.f;
                    r += float(c.r) * w, g += float(c.g) * w, b += float(c.b) * w, a += w;
                }
            }
            if (a <= 0.f) continue;
            float n = float(samples * samples);
            img.setPixel(x, y, sf::Color(sf::Uint8(std::lround(r / a)), sf::Uint8(std::lround(g / a)),
                                         sf::Uint8(std::lround(b / a)), sf::Uint8(std::lround(255.f * a / n))));
        }
    }
    return img;
}

const sf::Image& windowIcon() {
    static const sf::Image icon = drawIcon(64);
    return icon;
}
