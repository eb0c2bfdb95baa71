/*
 * Builds every menu's buttons once, then routes clicks, label refreshes and drawing to the shown
 * screen's entries in the screen table, with the pause menu handled beside them. buildMenus must
 * run first: refreshMenuLabels, handleMenuClick, handlePauseClick and drawMenus each return early
 * until menus.built is set. The menus namespace holds helpers the screens share for volume rows,
 * outlined titles and starting a round.
 */
#include "app/menus.h"

#include <SFML/Graphics/View.hpp>
#include <algorithm>

#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/screen_table.h"
#include "app/sound.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"

namespace {

void buildPauseMenu(PauseButtons& pause, const ButtonMaker& make) {
    // The volume labels are placeholders; refreshMenuLabels, called at the end of buildMenus,
    // rewrites them from the game state.
    pause = {make("Resume", 300, 190, 200, 48),
             makeVolumeRow(make, "Music: 70%", 248, 46),
             makeVolumeRow(make, "Sound: 70%", 300, 46),
             make("Restart Round", 300, 356, 200, 48),
             make("Act Select", 300, 414, 200, 48),
             make("Quit to Menu", 300, 472, 200, 48)};
}

}  // namespace

Button ButtonMaker::operator()(const std::string& label, float x, float y, float width, float height) const {
    return makeButton(gs.fontLoaded ? &gs.font : nullptr, label, x, y, width, height);
}

VolumeRow makeVolumeRow(const ButtonMaker& make, const std::string& label, float y, float height) {
    // Three buttons side by side: "-" at x 250, 50 wide; the label at 305, 190 wide; "+" at 500,
    // 50 wide; 5 units apart.
    return {make("-", 250, y, 50, height), make(label, 305, y, 190, height), make("+", 500, y, 50, height)};
}

void buildMenus(GameState& gs) {
    ButtonMaker maker{gs};
    // Each screen whose table row has a buildButtons entry makes its own buttons; rows without one
    // are skipped.
    for (int s = 0; s < kScreenCount; ++s)
        if (auto build = screenRow(Screen(s)).buildButtons) build(gs, maker);
    buildPauseMenu(gs.menus.pause, maker);
    gs.menus.built = true;
    // Runs after built is set, since refreshMenuLabels returns early otherwise; it fills in the
    // real volume and quit labels.
    refreshMenuLabels(gs);
}

void drawScreenButtons(const GameState& gs, sf::RenderTarget& target) {
    std::vector<const Button*> buttons;
    // Only buttons the screen's padButtons entry lists are drawn; a screen without that entry
    // draws none here.
    if (auto list = screenRow(gs.screen).padButtons) list(gs, buttons);
    for (const Button* button : buttons) drawButton(*button, target);
}

void refreshMenuLabels(GameState& gs) {
    MenuState& m = gs.menus;
    if (!m.built) return;
    menus::refreshVolumeLabels(m.pause.music, m.pause.sound, gs);
    setButtonLabel(m.pause.quit, menus::pauseQuitLabel(gs));
    if (auto refresh = screenRow(gs.screen).refreshLabels) refresh(gs);
}

void handleMenuClick(GameState& gs, sf::Vector2f p) {
    if (!gs.menus.built) return;
    if (auto click = screenRow(gs.screen).menuClick) click(gs, p);
}

bool handlePauseClick(GameState& gs, sf::Vector2f p) {
    // Returns true on every path, whether or not a button was hit.
    if (!gs.menus.built) return true;
    if (!isGameplayScreen(gs.screen)) {
        // The pause menu already left its screen earlier in this frame's events.
        handleMenuClick(gs, p);
        return true;
    }
    menus::clickPause(gs, p);
    return true;
}

void drawMenus(const GameState& gs, sf::RenderTarget& target) {
    if (!gs.fontLoaded || !gs.menus.built) return;
    // The caller's view is restored at the end, so the camera's view is untouched after the menus
    // draw in fixed screen coordinates on the game view's viewport.
    sf::View saved = target.getView();
    sf::View menuView(sf::FloatRect(0.f, 0.f, kScreenWidth, kScreenHeight));
    menuView.setViewport(gs.view.getViewport());
    target.setView(menuView);
    if (auto drawButtons = screenRow(gs.screen).drawButtons) drawButtons(gs, target);
    // The pause overlay goes over the screen's own buttons, and the pad focus frame goes last, on
    // top of both.
    if (gs.paused && isGameplayScreen(gs.screen)) menus::drawPause(gs, target);
    menus::drawPadFocus(gs, target);
    target.setView(saved);
}

namespace menus {

void stepMusicVolume(GameState& gs, int delta) {
    // Clamped: at 100, +10 stays at 100; at 5, -10 gives 0.
    gs.musicVolume = std::clamp(gs.musicVolume + delta, 0, 100);
    setMusicVolume(gs);
    saveSettings(gs);
}

void stepSoundVolume(GameState& gs, int delta) {
    gs.soundVolume = std::clamp(gs.soundVolume + delta, 0, 100);
    // At volume 0 no sample plays.
    if (gs.soundVolume >= 1) playEffect(gs, "gem");  // a short sample at the new volume
    saveSettings(gs);
}

std::string volumeLabel(const std::string& name, int volume) {
    return name + ": " + std::to_string(volume) + "%";
}

void refreshVolumeLabels(VolumeRow& music, VolumeRow& sound, const GameState& gs) {
    setButtonLabel(music.label, volumeLabel("Music", gs.musicVolume));
    setButtonLabel(sound.label, volumeLabel("Sound", gs.soundVolume));
}

bool clickVolumeRow(GameState& gs, const VolumeRow& row, bool music, sf::Vector2f p) {
    // The down button wins if both were hit; a hit on the label changes nothing but still counts
    // as handled.
    int delta = buttonHit(row.down, p) ? -10 : buttonHit(row.up, p) ? 10 : 0;
    if (delta != 0) {
        if (music)
            stepMusicVolume(gs, delta);
        else
            stepSoundVolume(gs, delta);
        return true;
    }
    return buttonHit(row.label, p);
}

void drawVolumeRow(const VolumeRow& row, sf::RenderTarget& target) {
    drawButton(row.down, target);
    drawButton(row.label, target);
    drawButton(row.up, target);
}

sf::Text outlinedText(const GameState& gs, const std::string& text, unsigned size,
                      sf::Vector2f centre, sf::Color fill, float outline, sf::Color outlineColour) {
    sf::Text t(text, gs.font, size);
    t.setFillColor(fill);
    t.setOutlineThickness(outline);
    t.setOutlineColor(outlineColour);
    sf::FloatRect b = t.getLocalBounds();
    // Centres on the glyph bounds, including their left and top offsets, so the visible middle of
    // the text lands at centre.
    t.setOrigin(b.left + b.width / 2.f, b.top + b.height / 2.f);
    t.setPosition(centre);
    return t;
}

void startRoundAtStart(GameState& gs, int zone, int round) {
    startRound(gs.world, zone, round);
    // The player goes to the start position that startRound has just set.
    placePlayer(gs.world.player, gs.world.round.startPosition);
}

}  // namespace menus
