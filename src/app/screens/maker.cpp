// The course maker ("Zelk Maker"): a grid editor with its own camera.
#include "app/game_state.h"
#include "app/maker_play.h"
#include "app/screen_table.h"
#include "app/screens/maker_draw.h"

const ScreenRow kMakerScreen = [] {
    ScreenRow row;
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool ctrl) {
        // Shift is read from the held-key state because the hook passes only ctrl.
        bool shift = gs.input.held[sf::Keyboard::LShift] || gs.input.held[sf::Keyboard::RShift];
        return makerKey(gs, key, ctrl, shift);
    };
    row.mousePressed = [](GameState& gs, sf::Mouse::Button button, sf::Vector2f menuPoint, sf::Vector2f) {
        if (button == sf::Mouse::Left || button == sf::Mouse::Right)
            makerMousePressed(gs, button == sf::Mouse::Left, menuPoint);
        // Returns true for every mouse button, even the ones it ignores.
        return true;
    };
    // Messages stay off the piece bar and the buttons.
    row.keepClear = [](const GameState&, std::vector<sf::FloatRect>& rects) {
        // The strip from the top down to kMakerBarTop covers the piece bar; each maker button's
        // box is added after it.
        rects.push_back({0.f, 0.f, 800.f, kMakerBarTop});
        for (const MakerButtonPlace& b : makerButtons()) rects.push_back({b.x, b.y, b.width, b.height});
    };
    row.back = leaveMaker;
    row.update = updateMaker;
    row.draw = drawMakerWorld;
    row.drawButtons = drawMakerBars;
    row.music = MusicRule::Maker;
    return row;
}();
