/*
 * Shows a timed two-line status panel and an optional FPS counter over the game. showStatus stores
 * the title and message in the game state, sets toastTimer to kStatusSeconds and appends the pair
 * to a log file when a path is set. drawStatus reads that state each frame and uses
 * statusPanelRect to pick a spot that overlaps no button. It slides the panel in and out by
 * statusRaise, and draws nothing while the timer is at or below zero or no font is loaded.
 */
#include "app/status.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <algorithm>
#include <fstream>

#include "app/game_state.h"
#include "app/menus.h"
#include "app/screen_table.h"
#include "app/text_util.h"

namespace {

// The panel is 440 wide and text starts 55 px in, which leaves 385 px; 375 keeps a 10 px margin on
// the right.
constexpr float kStatusTextWidth = 375.f;  // the panel's width right of the badge
constexpr float kPanelLeft = 180.f, kPanelWidth = 440.f, kPanelHeight = 58.f;
constexpr float kBottomTop = 530.f;
// Where the panel may stand, in order: the bottom's middle, the bottom's
// right (clear of a Back button), the top, below a top bar, the middle.
const sf::Vector2f kPanelPlaces[] = {{kPanelLeft, kBottomTop}, {350.f, kBottomTop}, {kPanelLeft, 8.f},
                                         {kPanelLeft, 120.f}, {kPanelLeft, 271.f}};

// The pad buttons' bounds, plus whatever the current screen's keepClear hook adds; a screen
// without a hook adds nothing.
std::vector<sf::FloatRect> rectsToKeepClear(const GameState& gs) {
    std::vector<sf::FloatRect> rects;
    for (const Button* b : padButtons(gs)) rects.push_back(b->shape.getGlobalBounds());
    if (auto keep = screenRow(gs.screen).keepClear) keep(gs, rects);
    return rects;
}

}  // namespace

sf::FloatRect statusPanelRect(const GameState& gs) {
    std::vector<sf::FloatRect> rects = rectsToKeepClear(gs);
    for (sf::Vector2f place : kPanelPlaces) {
        sf::FloatRect panel(place.x, place.y, kPanelWidth, kPanelHeight);
        bool covers = false;
        // The first place whose panel overlaps none of the rects wins.
        for (const sf::FloatRect& r : rects) covers = covers || panel.intersects(r);
        if (!covers) return panel;
    }
    // When every place is covered, the panel stands at the bottom middle anyway.
    return {kPanelLeft, kBottomTop, kPanelWidth, kPanelHeight};
}

void showStatus(GameState& gs, const std::string& title, const std::string& message) {
    gs.status.title = title;
    gs.status.message = message;
    gs.toastTimer = kStatusSeconds;
    // The stream is a temporary opened in append mode, so each call adds one "title: message"
    // line; a failed open writes nothing and is not reported.
    if (!gs.statusLogPath.empty()) std::ofstream(gs.statusLogPath, std::ios::app) << title << ": " << message << "\n";
}

// Rises over the first 0.3 s after showStatus, falls over the last 0.3 s, and is 1 in between:
// with kStatusSeconds 3.5, t = 3.35 gives 0.15 / 0.3 = 0.5, and t = 2 gives 1.
float statusRaise(float t) { return std::min(std::min(kStatusSeconds - t, t) / 0.3f, 1.f); }

void drawStatus(const GameState& gs, sf::RenderTarget& target) {
    float t = gs.toastTimer;
    if (t <= 0.f || !gs.fontLoaded) return;
    float s = statusRaise(t);
    sf::FloatRect place = statusPanelRect(gs);
    // At the bottom it rises from the edge; elsewhere it drops in a little.
    float top = place.top == kBottomTop ? 600.f - 70.f * s : place.top - 12.f * (1.f - s);
    // At the bottom, s = 0 puts the top at 600, just below the 800 x 600 picture, and s = 1 puts
    // it at 530 (kBottomTop); elsewhere it starts 12 px above its place.
    sf::Vector2f panel(place.left, top);

    sf::RectangleShape box({kPanelWidth, kPanelHeight});
    box.setPosition(panel);
    box.setFillColor(sf::Color(30, 30, 60, 235));
    box.setOutlineThickness(2.f);
    box.setOutlineColor(sf::Color(255, 220, 90));
    target.draw(box);

    sf::CircleShape badge(13.f, 5);
    badge.setOrigin(13.f, 13.f);
    // The origin is the pentagon's centre, so the badge sits centred 29 px down, half the panel's
    // height of 58.
    badge.setPosition(panel + sf::Vector2f(30.f, 29.f));
    badge.setFillColor(sf::Color(255, 220, 60));
    target.draw(badge);

    // The strings are held as UTF-8 and converted so that characters beyond ASCII draw as
    // themselves.
    sf::Text title(sf::String::fromUtf8(gs.status.title.begin(), gs.status.title.end()), gs.font, 15);
    title.setFillColor(sf::Color(255, 220, 120));
    title.setPosition(panel + sf::Vector2f(55.f, 6.f));
    fitTextToWidth(title, kStatusTextWidth);
    target.draw(title);

    sf::Text message(sf::String::fromUtf8(gs.status.message.begin(), gs.status.message.end()),
                     gs.font, 20);
    message.setFillColor(sf::Color::White);
    message.setPosition(panel + sf::Vector2f(55.f, 26.f));
    fitTextToWidth(message, kStatusTextWidth);
    target.draw(message);
}

// Draws fpsText as it is stored, in yellow at the top left.
void drawFps(const GameState& gs, sf::RenderTarget& target) {
    if (!gs.showFps || !gs.fontLoaded) return;
    sf::Text text(gs.fpsText, gs.font, 18);
    text.setFillColor(sf::Color(255, 255, 0));
    text.setPosition(10.f, 0.f);
    target.draw(text);
}
