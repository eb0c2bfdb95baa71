// Button focus for the gamepad: the d-pad walks between the buttons of the
// shown menu and A presses the focused one, exactly like a click on it.
#include <SFML/Graphics/RectangleShape.hpp>
#include <cmath>

#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"

namespace {

bool pauseShown(const GameState& gs) { return gs.paused && isGameplayScreen(gs.screen); }

// Which menu the focus belongs to: the screen, or the pause menu over it.
int padMenuId(const GameState& gs) { return int(gs.screen) + (pauseShown(gs) ? 100 : 0); }

sf::Vector2f centreOf(const Button& b) { return b.shape.getPosition() + b.shape.getSize() / 2.f; }

// How far a step from one button to another in direction (dx, dy) goes; -1
// when the other button does not lie that way. Up and down go to the nearest
// row, favouring buttons straight above or below; left and right stay in the
// row.
float stepScore(const Button& from, const Button& to, int dx, int dy) {
    sf::Vector2f d = centreOf(to) - centreOf(from);
    if (dx != 0) {
        sf::FloatRect a = from.shape.getGlobalBounds(), b = to.shape.getGlobalBounds();
        bool sameRow = b.top < a.top + a.height && a.top < b.top + b.height;
        float along = d.x * float(dx);
        return sameRow && along >= 1.f ? along : -1.f;
    }
    float along = d.y * float(dy);
    return along >= 1.f ? along + 0.5f * std::fabs(d.x) : -1.f;
}

// Takes hold of the shown menu: true when the focus was already on it.
bool focusIsOnShownMenu(GameState& gs, size_t count) {
    MenuState& m = gs.menus;
    if (m.padFocusMenu == padMenuId(gs) && m.padFocus >= 0 && size_t(m.padFocus) < count)
        return true;
    m.padFocusMenu = padMenuId(gs);
    m.padFocus = count > 0 ? 0 : -1;
    return false;
}

}  // namespace

std::vector<const Button*> padButtons(const GameState& gs) {
    std::vector<const Button*> list;
    if (!gs.menus.built) return list;
    if (pauseShown(gs)) {
        const PauseButtons& b = gs.menus.pause;
        for (const Button* button : {&b.resume, &b.music.down, &b.music.up, &b.sound.down, &b.sound.up, &b.restart})
            list.push_back(button);
        if (menus::actSelectOffered(gs)) list.push_back(&b.actSelect);
        list.push_back(&b.quit);
        return list;
    }
    if (auto screenButtons = screenRow(gs.screen).padButtons) screenButtons(gs, list);
    return list;
}

void movePadFocus(GameState& gs, int dx, int dy) {
    std::vector<const Button*> list = padButtons(gs);
    if (!focusIsOnShownMenu(gs, list.size())) return;  // the first press shows the focus
    const Button& from = *list[size_t(gs.menus.padFocus)];
    int best = -1;
    float bestScore = 0.f;
    for (size_t i = 0; i < list.size(); ++i) {
        float score = stepScore(from, *list[i], dx, dy);
        if (score >= 0.f && (best < 0 || score < bestScore)) {
            best = int(i);
            bestScore = score;
        }
    }
    if (best >= 0) gs.menus.padFocus = best;
}

void pressPadFocus(GameState& gs) {
    std::vector<const Button*> list = padButtons(gs);
    if (!focusIsOnShownMenu(gs, list.size())) return;
    sf::Vector2f at = centreOf(*list[size_t(gs.menus.padFocus)]);
    if (pauseShown(gs))
        handlePauseClick(gs, at);
    else
        handleMenuClick(gs, at);
    // A press that opened another menu puts the focus on its first button.
    if (gs.menus.padFocusMenu != padMenuId(gs)) focusIsOnShownMenu(gs, padButtons(gs).size());
}

namespace menus {

void drawPadFocus(const GameState& gs, sf::RenderTarget& target) {
    const MenuState& m = gs.menus;
    if (m.padFocus < 0 || m.padFocusMenu != padMenuId(gs)) return;
    std::vector<const Button*> list = padButtons(gs);
    if (size_t(m.padFocus) >= list.size()) return;
    const sf::RectangleShape& shape = list[size_t(m.padFocus)]->shape;
    sf::RectangleShape frame(shape.getSize() + sf::Vector2f(8.f, 8.f));
    frame.setPosition(shape.getPosition() - sf::Vector2f(4.f, 4.f));
    frame.setFillColor(sf::Color::Transparent);
    frame.setOutlineThickness(3.f);
    frame.setOutlineColor(sf::Color(255, 220, 90));
    target.draw(frame);
}

}  // namespace menus
