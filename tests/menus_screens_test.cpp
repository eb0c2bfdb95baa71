// Title, options, extras, save slots and the new-game screen.
#include "app/saved_files.h"
#include "game/cast/zones.h"
#include "app/status.h"
#include "app/screen_table.h"
#include "app/installed_mods.h"
#include "menus_fixture.h"

// The hit area reaches two pixels past the shape, with the left and top edges inside and the right
// and bottom edges outside. So x runs from 298 up to but not 502, and y from 210 up to but not
// 268.
TEST_F(MenuTest, ButtonHitCountsTheTwoPixelOutline) {
    const Button& play = gs.menus.title.play;
    struct Case {
        sf::Vector2f p;
        bool hit;
    };
    for (Case c : {Case{{298.f, 212.f}, true}, Case{{502.f, 240.f}, false},
                   Case{{501.9f, 240.f}, true}, Case{{297.9f, 240.f}, false},
                   Case{{400.f, 210.f}, true}, Case{{400.f, 209.9f}, false},
                   Case{{400.f, 267.9f}, true}, Case{{400.f, 268.f}, false}})
        EXPECT_EQ(buttonHit(play, c.p), c.hit) << c.p.x << ", " << c.p.y;
}

TEST_F(MenuTest, TitleButtonsLeadToTheirScreens) {
    const TitleButtons& t = gs.menus.title;
    struct Case {
        const Button* button;
        std::string label;
        Screen screen;
    };
    for (const Case& c : {Case{&t.play, "Play", Screen::SaveSlots},
                          Case{&t.multiplayer, "Multiplayer", Screen::Multiplayer},
                          Case{&t.options, "Options", Screen::Options},
                          Case{&t.extras, "Extras", Screen::Extras},
                          Case{&t.mods, "Mods", Screen::Mods}}) {
        // Each case starts again from the title. The label can be checked without a font, since it
        // is only a string.
        gs.screen = Screen::Title;
        EXPECT_EQ(label(*c.button), c.label);
        click(*c.button);
        EXPECT_EQ(gs.screen, c.screen) << c.label;
    }
}

// Every Back button goes where Esc goes.
TEST_F(MenuTest, BackButtonsAndEscAgree) {
    const MenuState& m = gs.menus;
    struct Case {
        Screen from;
        const Button* back;
        Screen to;
    };
    for (const Case& c : {Case{Screen::Options, &m.options.back, Screen::Title},
                          Case{Screen::Extras, &m.extras.back, Screen::Title},
                          Case{Screen::Achievements, &m.achievementsBack, Screen::Extras},
                          Case{Screen::SaveSlots, &m.slots.back, Screen::Title},
                          Case{Screen::NewGame, &m.newGame.back, Screen::SaveSlots}}) {
        // The screen is set again before both the click and the Escape, so both paths start from
        // the same place.
        gs.screen = c.from;
        click(*c.back);
        EXPECT_EQ(gs.screen, c.to) << int(c.from);
        gs.screen = c.from;
        key(sf::Keyboard::Escape);
        EXPECT_EQ(gs.screen, c.to) << int(c.from);
    }
    // The Maker is reached from Extras, and Escape from it returns there.
    gs.screen = Screen::Extras;
    click(m.extras.achievements);
    EXPECT_EQ(gs.screen, Screen::Achievements);
    gs.screen = Screen::Extras;
    click(m.extras.maker);
    EXPECT_EQ(gs.screen, Screen::Maker);
    key(sf::Keyboard::Escape);
    EXPECT_EQ(gs.screen, Screen::Extras);
}

TEST_F(MenuTest, ClickOnNoButtonDoesNothing) {
    gs.screen = Screen::Title;
    clickAt({100.f, 100.f});
    clickAt({299.f, 270.f});  // between Play and Multiplayer, outside both outlines
    EXPECT_EQ(gs.screen, Screen::Title);
}

// The settings line reads fullscreen, show-FPS, debug, music, sound. So "0 1 1 70 70" is the two
// toggles on, with both volumes at their starting 70.
TEST_F(MenuTest, TogglesFlipSaveAndRelabel) {
    gs.screen = Screen::Options;
    const OptionsButtons& o = gs.menus.options;
    EXPECT_EQ(label(o.fullscreen), "Fullscreen: OFF");
    click(o.showFps);
    click(o.debugMode);
    frame();
    EXPECT_TRUE(gs.showFps);
    EXPECT_TRUE(gs.debugMode);
    EXPECT_EQ(label(o.showFps), "Show FPS: ON");
    EXPECT_EQ(label(o.debugMode), "Debug Mode: ON");
    EXPECT_EQ(app.read("settings.txt"), "0 1 1 70 70");
    click(o.fullscreen);  // no window here: only the setting flips
    frame();
    EXPECT_EQ(label(o.fullscreen), "Fullscreen: ON");
    EXPECT_EQ(app.read("settings.txt"), "1 1 1 70 70");
}

// Volumes stay within 0 to 100, yet a click at a limit still writes settings.txt. Removing the
// file first shows that the clamped sound click rewrote it.
TEST_F(MenuTest, VolumesStepClampAndStillSave) {
    gs.screen = Screen::Options;
    const OptionsButtons& o = gs.menus.options;
    gs.musicVolume = 100;
    click(o.music.up);
    EXPECT_EQ(gs.musicVolume, 100);
    EXPECT_EQ(app.read("settings.txt"), "0 0 0 100 70");

    std::filesystem::remove(app.dir() + "settings.txt");
    gs.soundVolume = 0;
    click(o.sound.down);
    EXPECT_EQ(gs.soundVolume, 0);
    EXPECT_EQ(app.read("settings.txt"), "0 0 0 100 0");

    // Three steps of 10 take sound from 0 to 30, and one takes music from 100 to 90. The pause
    // menu's music label shows the same value.
    for (int i = 0; i < 3; ++i) click(o.sound.up);
    click(o.music.down);
    click(o.music.label);  // shows the value, does nothing
    frame();
    EXPECT_EQ(label(o.music.label), "Music: 90%");
    EXPECT_EQ(label(o.sound.label), "Sound: 30%");
    EXPECT_EQ(label(gs.menus.pause.music.label), "Music: 90%");
    EXPECT_EQ(app.read("settings.txt"), "0 0 0 90 30");
}

// Picking slot index 1 writes save2.txt straight away. After Escape and a frame its card shows the
// game's start instead of New Game, while the untouched slot 0 still shows New Game.
TEST_F(MenuTest, PickingAnEmptySlotWritesItAtOnce) {
    gs.screen = Screen::SaveSlots;
    frame();
    EXPECT_EQ(gs.menus.slotCards.cards[1].heading, "New Game");
    click(gs.menus.slots.slots[1]);
    EXPECT_EQ(gs.screen, Screen::NewGame);
    EXPECT_EQ(gs.currentSlot, 1);
    EXPECT_FALSE(gs.noSaveMode);
    EXPECT_TRUE(app.exists("save2.txt"));
    // A fresh slot holds no stones, whatever sign its mask is written with.
    EXPECT_EQ(gs.world.progress.stonesMask, 0);
    key(sf::Keyboard::Escape);
    frame();
    EXPECT_EQ(gs.menus.slotCards.cards[1].heading, "Paradise Valley - Act 1");
    EXPECT_EQ(gs.menus.slotCards.cards[0].heading, "New Game");
}

// A slot's card, from the slot file as the game reads it.
TEST(SlotCards, TellTheGameInASlotFromItsFile) {
    struct Case {
        const char* file;
        const char* heading;
        const char* details;
    };
    // Fields in order: x, y, world, character, round, secret stone count, stone mask, zone, temple
    // flag, divine mask, highest act. A mask of -1 falls back to the count. Missing or
    // out-of-range fields give the defaults, as the last two cases show.
    const Case cases[] = {
        {"100 500 0 0 1 0 0 0 0 0 -1", "Paradise Valley - Act 1", "Sl of Kaxo\nSecret Stones 0/7    Divine Stones 0/7"},
        {"812.5 470 0 2 2 3 7 0 1 5 4", "Paradise Valley - Mini Boss",
         "Tr of Kaxo\nSecret Stones 3/7    Divine Stones 2/7"},
        {"1 1 1 3 3 7 127 4 1 127 14", "Shadow Citadel - Boss", "aLt of Azmo\nSecret Stones 7/7    Divine Stones 7/7"},
        {"1 1 0 1 1 2 -1 3", "Molten Summit - Act 1", "Fr of Kaxo\nSecret Stones 2/7    Divine Stones 0/7"},  // no mask: the count
        {"1 1 7 99 7 -3 5000 42 0 -8 99", "Paradise Valley - Act 1",
         "Sl of Kaxo\nSecret Stones 0/7    Divine Stones 0/7"},  // out of range everywhere: repaired
    };
    // Every case, the repaired ones included, still reads as a game card.
    for (const Case& c : cases) {
        SlotCard card = slotCardOf(parseSlot(c.file));
        EXPECT_EQ(card.kind, SlotCard::Kind::Game) << c.file;
        EXPECT_EQ(card.heading, c.heading) << c.file;
        EXPECT_EQ(card.details, c.details) << c.file;
    }
    EXPECT_EQ(emptySlotCard().heading, "New Game");
    // Slot index 1 is save2.txt: file numbers run one above the index.
    EXPECT_EQ(unreadableSlotCard(1).details, "save2.txt is left as it is");
}

// save3.txt belongs to slot index 2. Round, position and progress come straight from its fields.
// The body's fill and point count follow the loaded character, world 0 number 2.
TEST_F(MenuTest, ContinuingASlotPlaysAtItsSavedPlace) {
    app.write("save3.txt", "812.5 470 0 2 2 3 7 0 1 5 4");
    gs.screen = Screen::SaveSlots;
    click(gs.menus.slots.slots[2]);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_FALSE(gs.paused);
    EXPECT_EQ(gs.currentSlot, 2);
    EXPECT_EQ(gs.world.round.zone, 0);
    EXPECT_EQ(gs.world.round.round, 2);
    EXPECT_EQ(gs.world.player.body.position, sf::Vector2f(812.5f, 470.f));
    EXPECT_EQ(gs.world.progress.character, 2);
    EXPECT_EQ(gs.world.progress.stonesMask, 7);
    EXPECT_EQ(gs.world.progress.templeOpened, 1);
    EXPECT_EQ(gs.world.progress.divineMask, 5);
    EXPECT_EQ(gs.world.progress.highestAct, 4);
    EXPECT_EQ(gs.world.player.body.fill, characterColour(0, 2));
    EXPECT_EQ(gs.world.player.body.pointCount, 5u);
}

// Deleting clears currentSlot only when it is the deleted slot. With currentSlot at 2, deleting
// slots 0 and 1 leaves it, and the screen, as they were.
TEST_F(MenuTest, DeleteRemovesTheFileAndForgetsTheCurrentSlot) {
    app.write("save1.txt", "100 500 0 0 1 0 0 0 0 0 0");
    gs.screen = Screen::SaveSlots;
    gs.currentSlot = 0;
    click(gs.menus.slots.deletes[0]);
    EXPECT_FALSE(app.exists("save1.txt"));
    EXPECT_EQ(gs.currentSlot, -1);
    gs.currentSlot = 2;
    click(gs.menus.slots.deletes[0]);  // missing file: nothing visible happens
    click(gs.menus.slots.deletes[1]);
    EXPECT_EQ(gs.currentSlot, 2);
    EXPECT_EQ(gs.screen, Screen::SaveSlots);
}

// No Save forgets the current slot and zeroes all six progress values. Start then places the
// player at (100, 500) in zone 0, round 1, and writes no save file.
TEST_F(MenuTest, NoSaveStartsFreshAndWritesNothing) {
    gs.world.progress = {1, 3, 127, 1, 127, 14};
    gs.currentSlot = 1;
    gs.screen = Screen::SaveSlots;
    click(gs.menus.slots.noSave);
    EXPECT_EQ(gs.screen, Screen::NewGame);
    EXPECT_TRUE(gs.noSaveMode);
    EXPECT_EQ(gs.currentSlot, -1);
    const Progress& p = gs.world.progress;
    EXPECT_EQ(std::vector<int>({p.world, p.character, p.stonesMask, p.templeOpened, p.divineMask,
                                p.highestAct}),
              std::vector<int>({0, 0, 0, 0, 0, 0}));
    click(gs.menus.newGame.start);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_EQ(gs.world.player.body.position, sf::Vector2f(100.f, 500.f));
    EXPECT_EQ(gs.world.round.zone, 0);
    EXPECT_EQ(gs.world.round.round, 1);
    EXPECT_FALSE(app.exists("save1.txt") || app.exists("save2.txt") || app.exists("save3.txt"));
}

// Two steps from character 0 pick character 2, which the fourth field of save1.txt records. The
// highest act stays 0.
TEST_F(MenuTest, StartOnASlotSavesTheChosenCharacter) {
    gs.screen = Screen::SaveSlots;
    click(gs.menus.slots.slots[0]);
    click(gs.menus.newGame.characterNext);
    click(gs.menus.newGame.characterNext);
    click(gs.menus.newGame.start);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_EQ(app.read("save1.txt"), "100 500 0 2 1 0 0 0 0 0 0");
}

// Changing world resets the character to 0. World 1 cycles through four characters and world 0 has
// five, reached backward from 0 as 4. worldNext from 1 wraps to 0 and worldPrev from 0 to 1.
TEST_F(MenuTest, WorldArrowsResetTheCharacterAndCharacterArrowsWrap) {
    gs.screen = Screen::SaveSlots;
    click(gs.menus.slots.noSave);
    const NewGameButtons& b = gs.menus.newGame;
    click(b.characterNext);
    click(b.characterNext);
    click(b.worldNext);
    EXPECT_EQ(gs.world.progress.world, 1);
    EXPECT_EQ(gs.world.progress.character, 0);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        click(b.characterNext);
        seen.push_back(gs.world.progress.character);
    }
    EXPECT_EQ(seen, std::vector<int>({1, 2, 3, 0}));  // world 1 has four characters
    click(b.characterPrev);
    EXPECT_EQ(gs.world.progress.character, 3);
    EXPECT_EQ(gs.world.player.body.fill, characterColour(1, 3));
    click(b.worldNext);
    EXPECT_EQ(gs.world.progress.world, 0);
    EXPECT_EQ(gs.world.progress.character, 0);
    click(b.worldPrev);
    EXPECT_EQ(gs.world.progress.world, 1);
    click(b.worldPrev);
    click(b.characterPrev);
    EXPECT_EQ(gs.world.progress.character, 4);  // "Zarnok", last of world 0
}

namespace {

// Every rectangle a status message must keep clear of on the shown screen:
// its buttons (or the pause menu's) and what the screen adds.
std::vector<sf::FloatRect> buttonRects(const GameState& gs) {
    std::vector<sf::FloatRect> rects;
    // padButtons gives the buttons on show: the screen's own, or the pause menu's while paused.
    for (const Button* b : padButtons(gs)) rects.push_back(b->shape.getGlobalBounds());
    // A screen's table row may add more rectangles through keepClear; a row without it adds
    // nothing.
    if (auto keep = screenRow(gs.screen).keepClear) keep(gs, rects);
    return rects;
}

}  // namespace

// The status message (achievement pop-ups too) never covers a button: it
// stands at the bottom where that is free, else in a place of its own.
TEST_F(MenuTest, StatusMessagesStandClearOfEveryButton) {
    // Twelve mod files give the Mods screen a long list, and on that screen the panel is expected
    // at the top, (180, 8).
    for (int i = 0; i < 12; ++i) app.write("mods/mod" + std::to_string(i) + ".txt", "name: Mod " + std::to_string(i));
    struct Case {
        Screen screen;
        bool paused;
        sf::Vector2f expected;  // where the panel stands
    };
    const Case cases[] = {{Screen::Title, false, {180.f, 530.f}},  {Screen::Options, false, {350.f, 530.f}},
                          {Screen::Mods, false, {180.f, 8.f}},     {Screen::Maker, false, {180.f, 120.f}},
                          {Screen::Playing, true, {180.f, 530.f}}, {Screen::SaveSlots, false, {180.f, 530.f}},
                          {Screen::Controls, false, {180.f, 8.f}}};
    for (const Case& c : cases) {
        gs.screen = c.screen;
        gs.paused = c.paused;
        // The Mods screen's buttons come from a scan of the mods folder, so it is rescanned after
        // the files are written.
        if (c.screen == Screen::Mods) rescanMods(gs);
        frame();
        // paused is set again after the frame, since the loop's update can clear it. That way the
        // pause menu's buttons are the ones checked.
        gs.paused = c.paused;
        sf::FloatRect panel = statusPanelRect(gs);
        EXPECT_EQ(sf::Vector2f(panel.left, panel.top), c.expected) << "screen " << int(c.screen);
        std::vector<sf::FloatRect> rects = buttonRects(gs);
        // A screen with no rectangles would pass the overlap check below without testing anything.
        EXPECT_FALSE(rects.empty()) << int(c.screen);
        for (const sf::FloatRect& r : rects)
            EXPECT_FALSE(panel.intersects(r)) << "screen " << int(c.screen) << " button at " << r.left << "," << r.top;
    }
}
