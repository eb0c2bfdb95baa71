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

std::string onOff(const std::string& name, bool on) { return name + (on ? ": ON" : ": OFF"); }

// Measuring a label needs the glyphs, and they need a display. Without a
// loaded font (tests with no display) a button keeps its rectangle and its
// label text, unmeasured and never drawn.
struct ButtonMaker {
    const GameState& gs;
    Button operator()(const std::string& label, float x, float y, float width,
                      float height) const {
        return makeButton(gs.fontLoaded ? &gs.font : nullptr, label, x, y, width, height);
    }
};

VolumeRow makeVolumeRow(const ButtonMaker& f, const std::string& label, float y, float height) {
    return {f("-", 250, y, 50, height), f(label, 305, y, 190, height), f("+", 500, y, 50, height)};
}

void buildTitleAndOptions(MenuState& m, const ButtonMaker& f) {
    m.title = {f("Play", 300, 212, 200, 54),
               f("Multiplayer", 300, 276, 200, 54),
               f("Options", 300, 340, 200, 54),
               f("Extras", 300, 404, 200, 54), f("Mods", 300, 468, 200, 54)};
    m.options = {f("Fullscreen: OFF", 250, 140, 300, 45),
                 f("Show FPS: OFF", 250, 195, 300, 45),
                 f("Debug Mode: OFF", 250, 250, 300, 45),
                 makeVolumeRow(f, "Music: 70%", 305, 45),
                 makeVolumeRow(f, "Sound: 70%", 355, 45),
                 f("Back", 40, 530, 150, 50),
                 f("Window: 1x", 570, 140, 200, 45),
                 f("Controls", 570, 195, 200, 45)};
    m.options.windowSize.label.setCharacterSize(17);  // two lines: the choice and its size in pixels
    m.extras = {f("Achievements", 250, 220, 300, 60),
                f("Zelk Maker", 250, 300, 300, 60),
                f("Back", 250, 450, 150, 50)};
    m.achievementsBack = f("Back", 40, 530, 150, 50);
}

void buildGameMenus(MenuState& m, const ButtonMaker& f) {
    for (int i = 0; i < 3; ++i) {
        float y = 180.f + 90.f * float(i);
        m.slots.slots[size_t(i)] = f("Slot " + std::to_string(i + 1), 250, y, 220, 70);
        m.slots.deletes[size_t(i)] = f("Delete", 480, y, 90, 70);
    }
    m.slots.noSave = f("No Save", 250, 95, 320, 60);
    m.slots.back = f("Back", 250, 470, 150, 50);
    m.newGame = {f("<", 260, 220, 40, 40), f(">", 500, 220, 40, 40),
                 f("<", 260, 300, 40, 40), f(">", 500, 300, 40, 40),
                 f("Start", 300, 440, 200, 60), f("Back", 250, 520, 150, 50)};
    m.pause = {f("Resume", 300, 190, 200, 48),
               makeVolumeRow(f, "Music: 70%", 248, 46),
               makeVolumeRow(f, "Sound: 70%", 300, 46),
               f("Restart Round", 300, 356, 200, 48),
               f("Act Select", 300, 414, 200, 48),
               f("Quit to Menu", 300, 472, 200, 48)};
    const char* names[3] = {"Act 1", "Mini Boss", "Boss"};
    const float columns[3] = {380.f, 510.f, 640.f};
    for (int z = 0; z < 5; ++z)
        for (int r = 0; r < 3; ++r)
            m.actSelect.rounds[size_t(z)][size_t(r)] =
                f(names[r], columns[r], 92.f + 72.f * float(z), 120, 52);
    m.actSelect.doomsday = f("DOOMSDAY ZONE", 380, 452, 380, 52);
    m.actSelect.doomsday.label.setFillColor(sf::Color(255, 140, 140));
    m.actSelect.back = f("Back", 40, 530, 150, 50);
}

// The Multiplayer screen: the main page and the Lobby page share the
// bottom-left button place (Back, Cancel or Leave).
void buildMultiplayer(MultiplayerButtons& m, const ButtonMaker& f) {
    m.localTab = f("Local", 40, 82, 130, 40);
    m.globalTab = f("Global", 180, 82, 130, 40);
    m.host = f("Host a Lobby", 500, 168, 220, 44);
    m.paste = f("Paste", 320, 286, 90, 40);
    m.join = f("Join", 420, 286, 90, 40);
    m.back = f("Back", 40, 530, 150, 50);
    for (int i = 0; i < 3; ++i) m.lanList[size_t(i)] = f("", 200, 412.f + 46.f * float(i), 400, 40);
    m.copy = f("Copy", 400, 128, 90, 40);
    m.leave = f("Leave", 40, 530, 150, 50);
    m.start = f("Start!", 600, 530, 160, 50);
    m.characterPrev = f("<", 470, 246, 36, 36);
    m.characterNext = f(">", 724, 246, 36, 36);
    m.zonePrev = f("<", 470, 316, 36, 36);
    m.zoneNext = f(">", 724, 316, 36, 36);
    m.actPrev = f("<", 470, 386, 36, 36);
    m.actNext = f(">", 724, 386, 36, 36);
    m.modePrev = f("<", 470, 456, 36, 36);
    m.modeNext = f(">", 724, 456, 36, 36);
}

void refreshVolumeLabels(VolumeRow& music, VolumeRow& sound, const GameState& gs) {
    setButtonLabel(music.label, menus::volumeLabel("Music", gs.musicVolume));
    setButtonLabel(sound.label, menus::volumeLabel("Sound", gs.soundVolume));
}

}  // namespace

void buildMenus(GameState& gs) {
    ButtonMaker maker{gs};
    buildTitleAndOptions(gs.menus, maker);
    buildGameMenus(gs.menus, maker);
    buildMultiplayer(gs.multiplayer.buttons, maker);
    buildControlsPage(gs);
    gs.menus.built = true;
    refreshMenuLabels(gs);
}

void refreshMenuLabels(GameState& gs) {
    MenuState& m = gs.menus;
    if (!m.built) return;
    setButtonLabel(m.options.fullscreen, onOff("Fullscreen", gs.fullscreen));
    setButtonLabel(m.options.showFps, onOff("Show FPS", gs.showFps));
    setButtonLabel(m.options.debugMode, onOff("Debug Mode", gs.debugMode));
    setButtonLabel(m.options.windowSize, windowSizeButtonLabel(gs.windowSize, gs.desktop));
    refreshVolumeLabels(m.options.music, m.options.sound, gs);
    refreshVolumeLabels(m.pause.music, m.pause.sound, gs);
    setButtonLabel(m.pause.quit, menus::pauseQuitLabel(gs));
    if (gs.screen != Screen::SaveSlots) return;
    for (int i = 0; i < kSlotCount; ++i)
        setButtonLabel(m.slots.slots[size_t(i)], "Slot " + std::to_string(i + 1) + "\n" +
                                                     (slotExists(i) ? "Continue" : "New Game"));
}

void handleMenuClick(GameState& gs, sf::Vector2f p) {
    if (!gs.menus.built) return;
    if (auto click = screenRow(gs.screen).menuClick) click(gs, p);
}

bool handlePauseClick(GameState& gs, sf::Vector2f p) {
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
    sf::View saved = target.getView();
    sf::View menuView(sf::FloatRect(0.f, 0.f, kScreenWidth, kScreenHeight));
    menuView.setViewport(gs.view.getViewport());
    target.setView(menuView);
    if (auto drawButtons = screenRow(gs.screen).drawButtons) drawButtons(gs, target);
    if (gs.paused && isGameplayScreen(gs.screen)) menus::drawPause(gs, target);
    menus::drawPadFocus(gs, target);
    target.setView(saved);
}

namespace menus {

void stepMusicVolume(GameState& gs, int delta) {
    gs.musicVolume = std::clamp(gs.musicVolume + delta, 0, 100);
    setMusicVolume(gs);
    saveSettings(gs);
}

void stepSoundVolume(GameState& gs, int delta) {
    gs.soundVolume = std::clamp(gs.soundVolume + delta, 0, 100);
    if (gs.soundVolume >= 1) playEffect(gs, "gem");  // a short sample at the new volume
    saveSettings(gs);
}

std::string volumeLabel(const std::string& name, int volume) {
    return name + ": " + std::to_string(volume) + "%";
}

bool clickVolumeRow(GameState& gs, const VolumeRow& row, bool music, sf::Vector2f p) {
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
    t.setOrigin(b.left + b.width / 2.f, b.top + b.height / 2.f);
    t.setPosition(centre);
    return t;
}

void startRoundAtStart(GameState& gs, int zone, int round) {
    startRound(gs.world, zone, round);
    placePlayer(gs.world.player, gs.world.round.startPosition);
}

}  // namespace menus
