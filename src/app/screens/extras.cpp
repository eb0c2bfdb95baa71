// Extras: the achievements and the course maker.
#include "app/game_state.h"
#include "app/menus.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "app/screens/page_frame.h"

namespace {

void build(GameState& gs, const ButtonMaker& make) {
    gs.menus.extras = {make("Achievements", 250, 220, 300, 60), make("Zelk Maker", 250, 300, 300, 60),
                       make("Back", 250, 450, 150, 50)};
}

void click(GameState& gs, sf::Vector2f p) {
    const ExtrasButtons& b = gs.menus.extras;
    if (buttonHit(b.achievements, p)) {
        gs.screen = Screen::Achievements;
    } else if (buttonHit(b.maker, p)) {
        gs.screen = Screen::Maker;
        // Entering the maker recentres the view on the maker's scroll position plus 400 (half of
        // the 800-pixel width the maker draws), with y fixed at 300, so the maker opens at its own
        // camera and not at the menu's.
        gs.view.setCenter(makerScrollX(gs) + 400.f, 300.f);
    } else if (buttonHit(b.back, p)) {
        gs.screen = Screen::Title;
    }
}

void padButtons(const GameState& gs, std::vector<const Button*>& list) {
    const ExtrasButtons& b = gs.menus.extras;
    // Pushed in on-screen order, top to bottom (y 220, 300, 450).
    for (const Button* button : {&b.achievements, &b.maker, &b.back}) list.push_back(button);
}

void drawButtons(const GameState& gs, sf::RenderTarget& target) {
    drawScreenHeading(gs, target, "EXTRAS");
    drawScreenButtons(gs, target);
}

}  // namespace

const ScreenRow kExtrasScreen = [] {
    ScreenRow row;
    row.buildButtons = build;
    row.padButtons = padButtons;
    row.menuClick = click;
    row.drawButtons = drawButtons;
    // The back hook goes to the title, just as the Back button does.
    row.back = [](GameState& gs) { gs.screen = Screen::Title; };
    row.music = MusicRule::Menu;
    return row;
}();
