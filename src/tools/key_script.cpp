/*
 * Reads key scripts for headless runs into KeyLine records, one per non-blank line. Text after '#'
 * is dropped, the first word is the frame count and every later word must be a key name, matched
 * case-insensitively. Any bad line fails the whole script with a message naming the command and
 * the line.
 */
#include "tools/key_script.h"

#include <cctype>
#include <iostream>
#include <sstream>

#include "tools/args.h"

// Upper-cases a copy first, so "a", "Esc" and "space" all match. Single letters map by offset from
// A, which relies on A-Z being consecutive in sf::Keyboard::Key.
std::optional<sf::Keyboard::Key> keyFromName(std::string name) {
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return sf::Keyboard::Key(sf::Keyboard::A + (name[0] - 'A'));
    if (name == "SPACE") return sf::Keyboard::Space;
    if (name == "ENTER") return sf::Keyboard::Enter;
    if (name == "ESC") return sf::Keyboard::Escape;
    if (name == "LEFT") return sf::Keyboard::Left;
    if (name == "RIGHT") return sf::Keyboard::Right;
    if (name == "UP") return sf::Keyboard::Up;
    if (name == "DOWN") return sf::Keyboard::Down;
    return std::nullopt;
}

std::optional<std::vector<KeyLine>> parseKeyScript(const std::string& text, const char* command) {
    std::vector<KeyLine> lines;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A '#' anywhere ends the line's content, so a line that holds only a comment is skipped
        // like a blank one.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        KeyLine k;
        // Frames must lie in 0 to kMaxFrames. A zero-frame line is accepted, and so is one with a
        // count and no keys.
        bool ok = parseIntArg(word, 0, kMaxFrames, k.frames);
        while (ok && words >> word) {
            auto key = keyFromName(word);
            ok = key.has_value();
            // Holding F also marks the line as a flap; the key is still kept in keys.
            if (ok && *key == sf::Keyboard::F) k.flap = true;
            if (ok) k.keys.push_back(*key);
        }
        if (!ok) {
            std::cerr << "zelktool " << command << ": key script line " << number << ": expected FRAMES then key names\n";
            return std::nullopt;
        }
        lines.push_back(k);
    }
    return lines;
}

