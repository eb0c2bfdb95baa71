// Options: fullscreen, FPS, debug mode, the two volumes, the window's size,
// the Controls page, and the bound keys listed below.
#include <SFML/Graphics/Text.hpp>

#include "app/controls.h"
#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "app/window.h"
#include "app/screens/controls_page.h"
#include "app/screens/page_frame.h"
#include "app/window_size.h"

namespace {

// For example, onOff("Show FPS", true) gives "Show FPS: ON".
std::string onOff(const std::string& name, bool on) { return name + (on ? ": ON" : ": OFF"); }

// The labels here are placeholders; refreshLabels rewrites them from gs. The order of the list
// must match OptionsButtons' fields.
void build(GameState& gs, const ButtonMaker& make) {
    OptionsButtons& b = gs.menus.options;
    b = {make("Fullscreen: OFF", 250, 140, 300, 45),
         make("Show FPS: OFF", 250, 195, 300, 45),
         make("Debug Mode: OFF", 250, 250, 300, 45),
         makeVolumeRow(make, "Music: 70%", 305, 45),
         makeVolumeRow(make, "Sound: 70%", 355, 45),
         make("Back", 40, 530, 150, 50),
         make("Window: 1x", 570, 140, 200, 45),
         make("Controls", 570, 195, 200, 45)};
    b.windowSize.label.setCharacterSize(17);  // two lines: the choice and its size in pixels
}

// Every label is rebuilt from gs, so the labels follow settings changed anywhere, including the
// volumes through menus::refreshVolumeLabels.
void refreshLabels(GameState& gs) {
    OptionsButtons& b = gs.menus.options;
    setButtonLabel(b.fullscreen, onOff("Fullscreen", gs.fullscreen));
    setButtonLabel(b.showFps, onOff("Show FPS", gs.showFps));
    setButtonLabel(b.debugMode, onOff("Debug Mode", gs.debugMode));
    setButtonLabel(b.windowSize, windowSizeButtonLabel(gs.windowSize, gs.desktop));
    menus::refreshVolumeLabels(b.music, b.sound, gs);
}

// The window is re-created only when one exists; the settings are saved either way.
void toggleFullscreen(GameState& gs) {
    gs.fullscreen = !gs.fullscreen;
    // Re-creating the window brings back the icon, the frame limit and the letterbox.
    if (gs.window) createGameWindow(gs, gs.fullscreen);
    saveSettings(gs);
}

// Each toggle saves the settings at once; Back only changes the screen. The sound row is tried
// only when clickVolumeRow reports that the music row did not take the click.
void click(GameState& gs, sf::Vector2f p) {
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
    } else if (!menus::clickVolumeRow(gs, b.music, true, p)) {
        menus::clickVolumeRow(gs, b.sound, false, p);
    }
}

void padButtons(const GameState& gs, std::vector<const Button*>& list) {
    const OptionsButtons& b = gs.menus.options;
    for (const Button* button : {&b.fullscreen, &b.showFps, &b.debugMode, &b.music.down, &b.music.up, &b.sound.down,
                                 &b.sound.up, &b.back, &b.windowSize, &b.controls})
        list.push_back(button);
}

// The bound-keys summary is drawn in size 15 at (250, 410), under the volume rows.
void draw(const GameState& gs, sf::RenderTarget& target) {
    const OptionsButtons& b = gs.menus.options;
    drawScreenHeading(gs, target, "OPTIONS");
    drawButton(b.fullscreen, target);
    drawButton(b.showFps, target);
    drawButton(b.debugMode, target);
    menus::drawVolumeRow(b.music, target);
    menus::drawVolumeRow(b.sound, target);
    drawButton(b.back, target);
    drawButton(b.windowSize, target);
    drawButton(b.controls, target);
    sf::Text controls(controlsSummary(gs.controls), gs.font, 15);
    controls.setFillColor(sf::Color::White);
    controls.setPosition(250.f, 410.f);
    target.draw(controls);
}

}  // namespace

// Esc returns to the Title screen, like Back.
const ScreenRow kOptionsScreen = [] {
    ScreenRow row;
    row.buildButtons = build;
    row.refreshLabels = refreshLabels;
    row.padButtons = padButtons;
    row.menuClick = click;
    row.drawButtons = draw;
    row.back = [](GameState& gs) { gs.screen = Screen::Title; };
    row.music = MusicRule::Menu;
    return row;
}();
