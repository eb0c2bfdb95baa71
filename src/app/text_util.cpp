#include "app/text_util.h"

#include <sstream>

std::string wrapText(const sf::Font& font, const std::string& text, unsigned size, float maxWidth) {
    std::string out;
    std::string line;
    std::istringstream words(text);
    std::string word;
    sf::Text probe("", font, size);
    while (words >> word) {
        std::string candidate = line.empty() ? word : line + " " + word;
        probe.setString(candidate);
        if (!line.empty() && probe.getLocalBounds().width > maxWidth) {
            out += line + "\n";
            line = word;
        } else {
            line = candidate;
        }
    }
    return out + line;
}

sf::Text centredText(const sf::Font& font, const std::string& text, unsigned size, sf::Vector2f at,
                     sf::Color colour) {
    sf::Text t(sf::String::fromUtf8(text.begin(), text.end()), font, size);
    sf::FloatRect b = t.getLocalBounds();
    t.setOrigin(b.left + b.width / 2.f, b.top + b.height / 2.f);
    t.setPosition(at);
    t.setFillColor(colour);
    return t;
}
