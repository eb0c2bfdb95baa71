// Title, options and extras menus, and the achievement list's Back button.
#include <SFML/Graphics/Text.hpp>

#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/window.h"

namespace {

// Flips the flag and rebuilds the window in the new mode when one exists. The settings file is
// written either way, so a toggle made with no window open is still kept.
void toggleFullscreen(GameState& gs) {
    gs.fullscreen = !gs.fullscreen;
    // Re-creating the window brings back the icon, the frame limit and the letterbox.
    if (gs.window) createGameWindow(gs, gs.fullscreen);
    saveSettings(gs);
}

}  // namespace

namespace menus {

// Only one button acts per click. The chain tests the buttons in order and the first hit sets the
// next screen; a click that hits none leaves the screen as it is.
void clickTitle(GameState& gs, sf::Vector2f p) {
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

// Each toggle writes the settings straight after changing its flag. When no button is hit, the
// click goes to the music row first (true marks music). Only if that row reports no hit is it
// offered to the sound row, so one click never changes both volumes.
void clickOptions(GameState& gs, sf::Vector2f p) {
    const OptionsButtons& b = gs.menus.options;
    if (buttonHit(b.fullscreen, p)) {
        toggleFullscreen(gs);
    } else if (buttonHit(b.showFps, p)) {
        gs.showFps = !gs.showFps;
        saveSettings(gs);
    } else if (buttonHit(b.debugMode, p)) {
        gs.debugMode = !gs.debugMode;
        saveSettings(gs);
    } else if (buttonHit(b.back, p)) {
        gs.screen = Screen::Title;
    } else if (buttonHit(b.windowSize, p)) {
        changeWindowSize(gs);
    } else if (buttonHit(b.controls, p)) {
        openControlsPage(gs);
    } else if (!clickVolumeRow(gs, b.music, true, p)) {
        clickVolumeRow(gs, b.sound, false, p);
    }
}

void clickExtras(GameState& gs, sf::Vector2f p) {
    const ExtrasButtons& b = gs.menus.extras;
    if (buttonHit(b.achievements, p)) {
        gs.screen = Screen::Achievements;
    } else if (buttonHit(b.maker, p)) {
        gs.screen = Screen::Maker;
        // The view is centred 400 to the right of the maker's scroll position and at height 300,
        // so the editor opens where it was last scrolled rather than at the origin.
        gs.view.setCenter(makerScrollX(gs) + 400.f, 300.f);
    } else if (buttonHit(b.back, p)) {
        gs.screen = Screen::Title;
    }
}

void clickAchievements(GameState& gs, sf::Vector2f p) {
    // This screen's only button is Back, and it leads to Extras rather than the title.
    if (buttonHit(gs.menus.achievementsBack, p)) gs.screen = Screen::Extras;
}

void drawTitleButtons(const GameState& gs, sf::RenderTarget& target) {
    const TitleButtons& b = gs.menus.title;
    for (const Button* button : {&b.play, &b.multiplayer, &b.options, &b.extras, &b.mods})
        drawButton(*button, target);
}

void drawOptions(const GameState& gs, sf::RenderTarget& target) {
    const OptionsButtons& b = gs.menus.options;
    drawButton(b.fullscreen, target);
    drawButton(b.showFps, target);
    drawButton(b.debugMode, target);
    drawVolumeRow(b.music, target);
    drawVolumeRow(b.sound, target);
    drawButton(b.back, target);
    drawButton(b.windowSize, target);
    drawButton(b.controls, target);
    // The summary is rebuilt on every draw at size 15 and placed at (250, 410), so a changed
    // binding shows on the next frame.
    sf::Text controls(controlsSummary(gs.controls), gs.font, 15);
    controls.setFillColor(sf::Color::White);
    controls.setPosition(250.f, 410.f);
    target.draw(controls);
}

void drawExtras(const GameState& gs, sf::RenderTarget& target) {
    const ExtrasButtons& b = gs.menus.extras;
    drawButton(b.achievements, target);
    drawButton(b.maker, target);
    drawButton(b.back, target);
}

}  // namespace menus
