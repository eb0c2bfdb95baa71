// The title screen: the running scene (title_scene.cpp) and the main menu.
#include "app/game_state.h"
#include "app/menus.h"
#include "app/screen_table.h"
#include "app/screens/title/title_scene.h"

namespace {

// Five buttons are stacked at x 300, 64 px apart from y 212. Their order must match TitleButtons'
// fields.
void build(GameState& gs, const ButtonMaker& make) {
    gs.menus.title = {make("Play", 300, 212, 200, 54), make("Multiplayer", 300, 276, 200, 54),
                      make("Options", 300, 340, 200, 54), make("Extras", 300, 404, 200, 54),
                      make("Mods", 300, 468, 200, 54)};
}

// Each button only sets the next screen, and a click outside every button does nothing.
void click(GameState& gs, sf::Vector2f p) {
    const TitleButtons& b = gs.menus.title;
    if (buttonHit(b.play, p))
        gs.screen = Screen::SaveSlots;
    else if (buttonHit(b.multiplayer, p))
        gs.screen = Screen::Multiplayer;
    else if (buttonHit(b.options, p))
        gs.screen = Screen::Options;
    else if (buttonHit(b.extras, p))
        gs.screen = Screen::Extras;
    else if (buttonHit(b.mods, p))
        gs.screen = Screen::Mods;
}

// The buttons are listed top to bottom, in the order they are stacked.
void padButtons(const GameState& gs, std::vector<const Button*>& list) {
    const TitleButtons& b = gs.menus.title;
    for (const Button* button : {&b.play, &b.multiplayer, &b.options, &b.extras, &b.mods}) list.push_back(button);
}

}  // namespace

// The running scene is drawn first and the buttons over it. There is no refreshLabels, since the
// title labels never change.
const ScreenRow kTitleScreen = [] {
    ScreenRow row;
    row.buildButtons = build;
    row.padButtons = padButtons;
    row.menuClick = click;
    row.draw = drawTitleScene;
    row.drawButtons = drawScreenButtons;
    row.music = MusicRule::Menu;
    return row;
}();
