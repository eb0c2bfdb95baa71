/*
 * Helpers for laying out text. Two wrappers break text into lines, one by pixel width measured
 * with a probe sf::Text and one by character count. A builder centres text on a point, and a
 * cutter shortens text with an ellipsis by binary search.
 */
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
        // A line moves on only when it already holds a word, so one word wider than maxWidth stays
        // whole on a line of its own. Words split on any whitespace, so the text's own line feeds
        // are lost.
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
    // The bounds' left and top offsets are part of the origin so the visible glyphs, not the
    // text's box, centre on `at`.
    t.setOrigin(b.left + b.width / 2.f, b.top + b.height / 2.f);
    t.setPosition(at);
    t.setFillColor(colour);
    return t;
}

std::string wrapAtCharacters(const std::string& text, std::size_t columns) {
    std::string out, line, word;
    auto endWord = [&] {
        if (word.empty()) return;
        // With columns 10, "aaaa bbbb cc" gives "aaaa bbbb" (9 characters), then 9 + 1 + 2 = 12 >
        // 10 sends "cc" to a new line.
        if (!line.empty() && line.size() + 1 + word.size() > columns) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ') {
            endWord();
        } else if (c == '\n') {
            endWord();
            // A line feed ends the line even when it is empty, so blank lines survive.
            out += line + "\n";
            line.clear();
        } else {
            word += c;
        }
    }
    endWord();
    return out + line;
}

void fitTextToWidth(sf::Text& text, float maxWidth) {
    if (text.getLocalBounds().width <= maxWidth) return;
    const sf::String whole = text.getString();
    std::size_t fits = 0, tooLong = whole.getSize();
    // fits is a prefix length taken as fitting with "...", and tooLong one known not to fit; each
    // step halves the gap until they differ by one.
    while (tooLong - fits > 1) {  // the longest start that fits, by halves
        std::size_t middle = (fits + tooLong) / 2;
        text.setString(whole.substring(0, middle) + "...");
        (text.getLocalBounds().width <= maxWidth ? fits : tooLong) = middle;
    }
    // fits stays 0 when no tried prefix fits, which leaves just "...".
    text.setString(whole.substring(0, fits) + "...");
}
