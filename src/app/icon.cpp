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

bool insideRoundedSquare(int x, int y) {
    const float r = 12.f;
    float cx = std::fmin(std::fmax(float(x) + 0.5f, r), 64.f - r);
    float cy = std::fmin(std::fmax(float(y) + 0.5f, r), 64.f - r);
    float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
    return dx * dx + dy * dy <= r * r;
}

// The letter Z: top bar, bottom bar and a diagonal between them.
bool insideLetter(int x, int y) {
    if (x < 17 || x > 46 || y < 14 || y > 45) return false;
    if (y <= 19 || y >= 40) return true;
    float diagonalX = 46.f - (float(y) - 19.f) * (29.f / 21.f);
    return std::fabs(float(x) - diagonalX) <= 3.5f;
}

sf::Image buildIcon() {
    sf::Image img;
    img.create(64, 64, sf::Color::Transparent);
    static const sf::Color gems[7] = {{255, 60, 60},  {255, 150, 40}, {255, 230, 50}, {80, 220, 90},
                                      {60, 220, 240}, {70, 110, 255}, {190, 90, 255}};
    for (unsigned y = 0; y < 64; ++y) {
        for (unsigned x = 0; x < 64; ++x) {
            int ix = int(x), iy = int(y);
            if (!insideRoundedSquare(ix, iy)) continue;
            float t = float(y) / 63.f;
            sf::Color c(sf::Uint8(30 + 40 * t), sf::Uint8(10 + 20 * t), sf::Uint8(70 + 60 * t));
            if ((ix * 37 + iy * 91) % 53 == 0) c = sf::Color(255, 255, 230);
            // Hill along the bottom.
            float hill = 54.f - 6.f * std::sin(float(x) / 64.f * 3.14159f);
            if (float(y) >= hill) c = float(y) < hill + 2.f ? sf::Color(120, 230, 90) : sf::Color(60, 160, 60);
            // Seven gems in an arc over the letter.
            for (int g = 0; g < 7; ++g) {
                float angle = 3.14159f * (0.15f + 0.7f * float(g) / 6.f);
                float gx = 32.f - 25.f * std::cos(angle), gy = 30.f - 24.f * std::sin(angle);
                if (std::fabs(float(x) - gx) + std::fabs(float(y) - gy) <= 3.f) c = gems[g];
            }
            if (insideLetter(ix, iy)) c = rainbowAt((float(y) - 14.f) / 31.f);
            else if (insideLetter(ix - 1, iy) || insideLetter(ix, iy - 1)) c = sf::Color(20, 10, 40);
            img.setPixel(x, y, c);
        }
    }
    return img;
}

}  // namespace

const sf::Image& windowIcon() {
    static const sf::Image icon = buildIcon();
    return icon;
}
