/*
 * Covers the screen with a dark card, then draws the text's lines centred one under another, the
 * block centred round y 300.
 */
#include "game/draw/message_card_draw.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <algorithm>

#include "game/core/screen_size.h"

void drawMessageCardText(sf::RenderTarget& target, const sf::Font* font, const std::string& text) {
    sf::RectangleShape back({kScreenWidth, kScreenHeight});
    back.setFillColor(sf::Color(16, 16, 34));
    target.draw(back);
    if (!font) return;
    float lineHeight = font->getLineSpacing(24);
    // There is one more line than there are newlines: with two newlines, three lines start 1.5
    // line heights above 300.
    float y = 300.f - lineHeight * float(1 + std::count(text.begin(), text.end(), '\n')) / 2.f;
    size_t start = 0;
    // A trailing newline yields a final empty line, which is also counted above; the loop always
    // ends through the npos break.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Each line is decoded from UTF-8 before it reaches sf::Text.
        sf::Text lineText(sf::String::fromUtf8(line.begin(), line.end()), *font, 24);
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
