#pragma once
#include <gtest/gtest.h>

#include <SFML/Window/Event.hpp>

#include "app/play_events.h"
#include "app/game_state.h"
#include "app/loop.h"
#include "app/menus.h"
#include "app/startup.h"
#include "test_support.h"

// The whole game without a window: menus and game data built as at start-up,
// player files in a private folder. Clicks and keys go through the loop's
// event dispatch, exactly as the window would send them. No font is loaded:
// measuring glyphs needs a display, and the menus' rectangles, labels and
// actions do not depend on it.
class MenuTest : public ::testing::Test {
protected:
    TempAppData app;
    GameState gs;

    void SetUp() override {
        buildGameData(gs, false);
        buildMenus(gs);
    }

    static sf::Vector2f centre(const Button& b) {
        return b.shape.getPosition() + b.shape.getSize() / 2.f;
    }

    void clickAt(sf::Vector2f p) {
        sf::Event e{};
        e.type = sf::Event::MouseButtonPressed;
        e.mouseButton.button = sf::Mouse::Left;
        handleEvent(gs, e, p, p);
    }
    void click(const Button& b) { clickAt(centre(b)); }

    void key(sf::Keyboard::Key k, bool ctrl = false) {
        sf::Event e{};
        e.type = sf::Event::KeyPressed;
        e.key.code = k;
        e.key.control = ctrl;
        handleEvent(gs, e, {}, {});
    }
    void type(const std::string& text) {
        for (unsigned char c : text) typeCode(c);
    }
    void typeCode(unsigned code) {
        sf::Event e{};
        e.type = sf::Event::TextEntered;
        e.text.unicode = code;
        handleEvent(gs, e, {}, {});
    }

    // One pass of the loop's update (labels are refreshed there).
    void frame() { updateFrame(gs, 1.f / 60.f); }

    std::string label(const Button& b) const { return b.label.getString().toAnsiString(); }

    // A No Save game in play, as from the title.
    void playNoSave() {
        gs.screen = Screen::SaveSlots;
        prepareWorldFrame(gs);
        click(gs.menus.slots.noSave);
        click(gs.menus.newGame.start);
    }
};
