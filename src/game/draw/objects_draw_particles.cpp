// Bursts, sparkles, the objects' layer as a whole, and the help text of the
// debug placing screen.
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <cmath>

#include "game/draw/play_scene.h"
#include "game/objects/objects.h"
#include "game/draw/objects_draw.h"
#include "game/draw/objects_draw_util.h"

using namespace objdraw;

// Placed objects go down before badniks and shots, so moving enemies and their shots are drawn
// over spikes, portals and stones.
void drawObjects(const PlayScene& scene, sf::RenderTarget& target) {
    drawPlacedObjects(scene, target);
    drawBadniksAndShots(scene, target);
}

void drawParticles(const PlayScene& scene, sf::RenderTarget& target) {
    // Particles more than 20 units outside the visible x range are skipped, and all the rest are
    // collected into one triangle array and sent in a single draw call.
    rounddraw::XRange r = rounddraw::visibleX(target.getView(), 20.f);
    sf::VertexArray va(sf::Triangles);
    for (const Particle& p : scene.world.objects.particles) {
        // A life of zero or less is skipped, which also keeps the age / life division below from
        // ever dividing by zero.
        if (p.position.x < r.left || p.position.x > r.right || !(p.life > 0.f)) continue;
        // left is the share of life remaining, clamped to 0..1: age 0.3 of a life of 1.2 gives
        // 0.75, so alpha 191.
        float left = 1.f - std::min(std::max(p.age / p.life, 0.f), 1.f);
        sf::Color c = withAlpha(p.colour, int(255.f * left));
        if (p.shape == 1) {
            // Shape 1 twinkles: its size swings between half and full size at the rate of |sin(age
            // * 14)|.
            float s = p.size * (0.5f + 0.5f * std::fabs(std::sin(p.age * 14.f)));
            addStar(va, p.position, s, s * 0.25f, 4, 0.f, c);
        } else if (p.shape == 2) {  // a trail blob, shrinking as it fades
            addGlow(va, p.position, p.size * (0.3f + 0.7f * left), withAlpha(c, int(170.f * left)), withAlpha(c, 0), 14);
        } else {
            // Any other shape is a diamond that shrinks from full size to 40% as it fades, with
            // corners given top, right, bottom, left.
            float s = p.size * (0.4f + 0.6f * left);
            sf::Vector2f q = p.position;
            addQuad(va, {q.x, q.y - s}, {q.x + s, q.y}, {q.x, q.y + s}, {q.x - s, q.y}, c, c, c, c);
        }
    }
    target.draw(va);
}

void drawDebugPlacingText(const PlayScene& scene, sf::RenderTarget& target) {
    // Without a font nothing is drawn, not even the backing box.
    if (!(scene.font != nullptr)) return;
    sf::View previous = target.getView();
    target.setView(rounddraw::screenView(previous));
    sf::Text text(debugPlacingText(scene.world), (*scene.font), 15);
    text.setFillColor(sf::Color(255, 255, 255));
    text.setOutlineColor(sf::Color(0, 0, 0, 200));
    text.setOutlineThickness(1.5f);
    sf::FloatRect b = text.getLocalBounds();
    // b.top is the empty band above the glyphs that getLocalBounds reports, so b.height + b.top is
    // the full drawn height and the text ends 16 units above y = 600.
    float top = 600.f - b.height - b.top - 16.f;
    // With the text at x = 10 and the box starting at top - 6, this size leaves a margin of 10 on
    // each side and 6 above and below.
    sf::RectangleShape back({b.width + 20.f, b.height + b.top + 12.f});
    back.setPosition(0.f, top - 6.f);
    back.setFillColor(sf::Color(0, 0, 0, 120));
    target.draw(back);
    text.setPosition(10.f, top);
    target.draw(text);
    target.setView(previous);
}
