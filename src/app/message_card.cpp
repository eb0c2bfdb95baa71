#include "app/message_card.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <algorithm>

#include "app/game_state.h"
#include "app/screen_hooks.h"
#include "app/sound.h"

void showMessageCard(GameState& gs, const std::string& text, bool canContinue) {
    playEffect(gs, "clear");
    gs.card.text = text;
    gs.card.canContinue = canContinue;
    gs.screen = Screen::MessageCard;
    gs.view.setCenter(kScreenWidth / 2.f, kScreenHeight / 2.f);
}

void confirmMessageCard(GameState& gs) {
    if (gs.card.doomsdayPending) {
        gs.card.doomsdayPending = false;
        startDoomsdayZone(gs);
    } else if (gs.card.canContinue) {
        gs.world.round.messageTime = 3.0f;
        gs.screen = Screen::Playing;
    } else {
        gs.screen = Screen::Title;
    }
}

void escapeMessageCard(GameState& gs) {
    gs.card.doomsdayPending = false;
    gs.screen = Screen::Title;
}

void drawMessageCard(const GameState& gs, sf::RenderTarget& target) {
    sf::RectangleShape back({kScreenWidth, kScreenHeight});
    back.setFillColor(sf::Color(16, 16, 34));
    target.draw(back);
    if (!gs.fontLoaded) return;
    // Centre every line of the card on its own, the block around the middle of the screen.
    const std::string& rest = gs.card.text;
    float lineHeight = gs.font.getLineSpacing(24);
    float y = 300.f - lineHeight * float(1 + std::count(rest.begin(), rest.end(), '\n')) / 2.f;
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = rest.find('\n', start);
        std::string line = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        sf::Text lineText(sf::String::fromUtf8(line.begin(), line.end()), gs.font, 24);
        sf::FloatRect lb = lineText.getLocalBounds();
        lineText.setOrigin(lb.left + lb.width / 2.f, 0.f);
        lineText.setPosition(400.f, y);
        lineText.setFillColor(sf::Color::White);
        target.draw(lineText);
        y += lineHeight;
        if (end == std::string::npos) break;
        start = end + 1;
    }
}
