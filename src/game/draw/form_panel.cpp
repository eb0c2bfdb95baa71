#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <algorithm>

#include "game/core/rainbow.h"
#include "game/draw/play_display.h"
#include "game/draw/play_scene.h"
#include "game/draw/readable_colour.h"
#include "game/forms/forms.h"

sf::Color formPanelBackground() { return sf::Color(12, 8, 30, 215); }

// Readable on the panel even with white showing through it: the cycling
// colours of the Divine Form pass through deep blue, which the night skies
// would swallow.
sf::Color formPanelTextColour(sf::Color formColour) {
    return readableOn(formColour, over(formPanelBackground(), sf::Color::White));
}

// The forms' panel at (15, 60): the form's name and whether it is ready,
// over a bar of its energy, on a dark panel of their own. Nothing shows
// until all seven Secret Stones are held.
void drawFormPanel(const PlayScene& scene, sf::RenderTarget& target) {
    std::string text = formPanelText(scene.world);
    if (text.empty() || !scene.font) return;
    const FormState& f = scene.world.round.form;
    bool divine = divineCondition(scene.world.progress);
    sf::Color colour = divine ? rainbowColour(scene.world.player.playTime) : mysteriousColour();
    sf::Text label(text, *scene.font, 16);
    label.setPosition(15.f, 60.f);
    label.setFillColor(formPanelTextColour(colour));
    label.setOutlineColor(sf::Color(20, 10, 40));
    label.setOutlineThickness(2.f);
    sf::FloatRect words = label.getGlobalBounds();
    float right = std::max(words.left + words.width, 175.f) + 8.f;  // past the text or the bar
    sf::RectangleShape panel({right - 7.f, 41.f});
    panel.setPosition(7.f, 56.f);
    panel.setFillColor(formPanelBackground());
    target.draw(panel);
    target.draw(label);
    sf::RectangleShape back({160.f, 7.f});
    back.setPosition(15.f, 84.f);
    back.setFillColor(sf::Color(20, 10, 40, 200));
    back.setOutlineThickness(1.f);
    back.setOutlineColor(sf::Color(255, 255, 255, 120));
    target.draw(back);
    sf::RectangleShape bar({160.f * std::clamp(f.energy, 0.f, 100.f) / 100.f, 7.f});
    bar.setPosition(15.f, 84.f);
    bar.setFillColor(colour);
    target.draw(bar);
}
