// Looks that must hold whatever the moment: texts readable on what is
// behind them, and the characters' eyes (inside the shape, looking where it
// goes, blinking now and then on a clock of their own).
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/rainbow.h"
#include "game/draw/character_eyes.h"
#include "game/draw/play_display.h"
#include "game/draw/readable_colour.h"
#include "game/forms/forms.h"

namespace {

TEST(ReadableColour, DarkTextOnDarkIsLightenedAndReadableTextIsLeftAlone) {
    struct Case {
        sf::Color text, background;
        bool changes;
    };
    const Case cases[] = {{sf::Color(0, 0, 255), sf::Color(12, 16, 52), true},        // blue on a night sky
                          {sf::Color(255, 255, 255), sf::Color(12, 16, 52), false},
                          {sf::Color(255, 230, 60), sf::Color(255, 255, 255), true}};  // yellow on white
    for (const Case& c : cases) {
        sf::Color seen = readableOn(c.text, c.background);
        // 4.5:1 is the usual minimum contrast for normal text. Every result must reach it whether
        // or not the colour changed.
        EXPECT_GE(contrastRatio(seen, c.background), 4.5f);
        // Text that already reads well must come back unchanged.
        EXPECT_EQ(seen != c.text, c.changes) << int(c.text.r) << "," << int(c.text.g) << "," << int(c.text.b);
    }
    // White on black is the largest contrast the ratio allows, 21:1.
    EXPECT_NEAR(contrastRatio(sf::Color::White, sf::Color::Black), 21.f, 0.01f);
}

TEST(ReadableColour, TheFormPanelReadsWhateverColourTheFormCyclesThroughAndWhateverIsBehind) {
    std::vector<sf::Color> colours{mysteriousColour()};
    for (int i = 0; i < 200; ++i) colours.push_back(rainbowColour(float(i) / 120.f));  // one whole cycle
    for (sf::Color formColour : colours) {
        sf::Color text = formPanelTextColour(formColour);
        // over() lays the panel background on each backdrop; the text is checked against that
        // result.
        for (sf::Color behind : {sf::Color::White, sf::Color::Black, sf::Color(12, 16, 52)})
            EXPECT_GE(contrastRatio(text, over(formPanelBackground(), behind)), 4.5f)
                << int(formColour.r) << "," << int(formColour.g) << "," << int(formColour.b);
    }
}

// The eyes' vertices of a pose.
sf::VertexArray eyesOf(const EyesPose& pose) {
    sf::VertexArray va(sf::Triangles);
    addCharacterEyes(va, pose);
    return va;
}

float meanX(const sf::VertexArray& va) {
    float sum = 0.f;
    for (std::size_t i = 0; i < va.getVertexCount(); ++i) sum += va[i].position.x;
    // The average x of all vertices, used to see which way the eyes shift.
    return sum / float(va.getVertexCount());
}

TEST(CharacterEyes, StayInsideTheShapeAndLookWhereItGoes) {
    for (int points : {3, 4, 6, 40}) {
        // A regular shape whose corners lie 25 px out has an inner circle of radius 25·cos(π/n):
        // 12.5 px for a triangle, about 17.7 for a square. 1 px of slack is allowed.
        float inside = 25.f * std::cos(3.14159265f / float(points));  // the circle inside the shape
        for (sf::Vector2f heading : {sf::Vector2f(300.f, 0.f), sf::Vector2f(-300.f, 0.f), sf::Vector2f(0.f, -500.f),
                                     sf::Vector2f(200.f, 900.f), sf::Vector2f()}) {
            EyesPose pose;
            pose.centre = {100.f, 200.f};
            pose.heading = heading;
            pose.points = points;
            pose.time = 1.f;  // eyes open
            sf::VertexArray va = eyesOf(pose);
            ASSERT_GT(va.getVertexCount(), 0u);
            for (std::size_t i = 0; i < va.getVertexCount(); ++i) {
                sf::Vector2f d = va[i].position - pose.centre;
                EXPECT_LE(std::hypot(d.x, d.y), inside + 1.f) << points << " corners";
            }
        }
        EyesPose right, left;
        right.points = left.points = points;
        right.time = left.time = 1.f;
        right.heading = {250.f, 0.f};
        left.heading = {-250.f, 0.f};
        // Looking right must put the eyes more than 2 px further right on average than looking
        // left.
        EXPECT_GT(meanX(eyesOf(right)), meanX(eyesOf(left)) + 2.f) << points << " corners";
    }
}

TEST(CharacterEyes, BlinkNowAndThenOnTheClockAndEachOnItsOwn) {
    // 3600 samples at 60 per second cover one minute.
    int shut = 0, frames = 60 * 60, together = 0, shutB = 0;
    for (int i = 0; i < frames; ++i) {
        float t = float(i) / 60.f;
        // The second clock gets 4.2 as its extra argument; an openness under 0.25 counts as shut.
        bool a = eyeOpenness(t) < 0.25f, b = eyeOpenness(t, 4.2f) < 0.25f;
        shut += a;
        shutB += b;
        together += a && b;
    }
    EXPECT_GT(shut, 15) << "they blink within a minute";
    // Fewer than 180 shut frames, under 5% of the minute.
    EXPECT_LT(shut, frames / 20) << "but are open nearly all the time";
    EXPECT_GT(shutB, 15);
    // Frames where both are shut must be under a third of the first clock's shut frames.
    EXPECT_LT(together, shut / 3) << "two characters do not blink together";
}

}  // namespace
