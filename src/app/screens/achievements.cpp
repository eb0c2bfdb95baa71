// The achievement list: every achievement's card, lit when it is unlocked,
// and Back to Extras.
#include "app/screens/achievements.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include "app/game_state.h"
#include "app/menus.h"
#include "app/screen_table.h"

// Only Badnik Buster, and only while locked, gets its stomp progress appended, for example "
// (12/25)"; index is used unchecked, so it must be within the achievement table.
std::string achievementCardDescription(const GameState& gs, int index) {
    std::string text = achievementTable()[size_t(index)].description;
    if (index == AchBadnikBuster && !isUnlocked(gs.achievements, index))
        text += "  (" + std::to_string(gs.achievements.stomps) + "/25)";
    return text;
}

void drawAchievementsScreen(const GameState& gs, sf::RenderTarget& target) {
    // Without a font nothing is drawn, not even the boxes.
    if (!gs.fontLoaded) return;
    sf::Text title("Achievements  " + std::to_string(unlockedCount(gs.achievements)) + " / " +
                       std::to_string(kAchievementCount),
                   gs.font, 34);
    sf::FloatRect tb = title.getLocalBounds();
    // The origin is the text's top centre, so the title centres on x = 400 whatever its width.
    title.setOrigin(tb.left + tb.width / 2.f, tb.top);
    title.setPosition(400.f, 20.f);
    target.draw(title);

    for (int i = 0; i < kAchievementCount; ++i) {
        bool on = isUnlocked(gs.achievements, i);
        // Cards alternate between two columns and fill rows of two: card 5 goes in the right
        // column (x 415) of row 2 (y 90 + 70 * 2 = 230); 60-high boxes on a 70 step leave 10
        // between rows.
        sf::Vector2f card(i % 2 == 0 ? 30.f : 415.f, 90.f + 70.f * float(i / 2));
        sf::RectangleShape box({360.f, 60.f});
        box.setPosition(card);
        box.setOutlineThickness(2.f);
        box.setFillColor(on ? sf::Color(50, 60, 100) : sf::Color(30, 30, 40));
        box.setOutlineColor(on ? sf::Color(255, 220, 90) : sf::Color(70, 70, 85));
        target.draw(box);

        sf::CircleShape medal(14.f);
        medal.setOrigin(14.f, 14.f);
        // The medal's origin is its centre, so it sits 28 in from the card's left edge and halfway
        // down its 60-pixel height.
        medal.setPosition(card + sf::Vector2f(28.f, 30.f));
        medal.setFillColor(on ? sf::Color(255, 220, 60) : sf::Color(60, 60, 70));
        target.draw(medal);

        sf::Text name(achievementTable()[size_t(i)].name, gs.font, 20);
        name.setFillColor(on ? sf::Color::White : sf::Color(140, 140, 150));
        name.setPosition(card + sf::Vector2f(52.f, 6.f));
        target.draw(name);

        sf::Text description(achievementCardDescription(gs, i), gs.font, 14);
        description.setFillColor(on ? sf::Color(210, 210, 230) : sf::Color(110, 110, 120));
        description.setPosition(card + sf::Vector2f(52.f, 34.f));
        target.draw(description);
    }
}

namespace {

// Back is the only button, so any other click does nothing.
void click(GameState& gs, sf::Vector2f p) {
    if (buttonHit(gs.menus.achievementsBack, p)) gs.screen = Screen::Extras;
}

}  // namespace

// The row is filled by a lambda run once at static initialisation; the buttons themselves are only
// made later, when buildButtons is called.
const ScreenRow kAchievementsScreen = [] {
    ScreenRow row;
    row.buildButtons = [](GameState& gs, const ButtonMaker& make) {
        gs.menus.achievementsBack = make("Back", 40, 530, 150, 50);
    };
    row.padButtons = [](const GameState& gs, std::vector<const Button*>& list) {
        list.push_back(&gs.menus.achievementsBack);
    };
    row.menuClick = click;
    row.draw = drawAchievementsScreen;
    row.drawButtons = [](const GameState& gs, sf::RenderTarget& target) {
        drawButton(gs.menus.achievementsBack, target);
    };
    // Esc goes to the same place as the Back button.
    row.back = [](GameState& gs) { gs.screen = Screen::Extras; };
    row.music = MusicRule::Menu;
    return row;
}();
