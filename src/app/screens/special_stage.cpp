// The special stage (its grid comes with the stones).
#include "app/game_state.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "app/title_scene.h"

const ScreenRow kSpecialStageScreen = [] {
    ScreenRow row;
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool) {
        using K = sf::Keyboard;
        if (key == K::A || key == K::D || key == K::Left || key == K::Right || key == K::Up ||
            key == K::Down || key == K::W || key == K::Space)
            steerSpecialStage(gs, key);
        return false;
    };
    row.back = [](GameState& gs) { gs.screen = Screen::Playing; };
    row.draw = drawTitleScene;
    row.music = MusicRule::SpecialStage;
    return row;
}();
