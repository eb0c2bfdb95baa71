// Text fields, the gamepad and the screenshot key.
#include <SFML/Graphics/Image.hpp>

#include "app/gamepad.h"
#include "app/screen_hooks.h"
#include "app/screenshot.h"
#include "game/cast/zones.h"
#include "menus_fixture.h"

class FieldTest : public MenuTest {
protected:
    const sf::FloatRect nameBox{250.f, 150.f, 300.f, 40.f};
    const sf::FloatRect codeBox{250.f, 300.f, 300.f, 40.f};

    void SetUp() override {
        MenuTest::SetUp();
        gs.screen = Screen::Multiplayer;
        gs.playerName = "Player123";
    }
    void focus(const sf::FloatRect& box) {
        clickTextFields(gs, {box.left + 5.f, box.top + 5.f}, nameBox, codeBox);
    }
};

TEST_F(FieldTest, InviteFieldUpperCasesAndKeepsToTheAlphabet) {
    focus(codeBox);
    ASSERT_TRUE(multiplayerFieldFocused(gs));
    type("zelk-abc-iO1d e0fg");  // I, O, 0, 1 and the blank are not code characters
    EXPECT_EQ(gs.inviteField, "ZELK-ABC-DEFG");
    type("H");  // a fourteenth character is refused
    typeCode(0x00C9);
    EXPECT_EQ(gs.inviteField, "ZELK-ABC-DEFG");
    key(sf::Keyboard::BackSpace);
    EXPECT_EQ(gs.inviteField, "ZELK-ABC-DEF");
    key(sf::Keyboard::Escape);  // ends editing; the Multiplayer screen stays
    EXPECT_FALSE(multiplayerFieldFocused(gs));
    EXPECT_EQ(gs.screen, Screen::Multiplayer);
}

TEST_F(FieldTest, NameFieldTakesFourteenPrintableCharacters) {
    focus(nameBox);
    for (int i = 0; i < 9; ++i) key(sf::Keyboard::BackSpace);
    key(sf::Keyboard::BackSpace);  // already empty
    typeCode(0x00E9);              // not ASCII
    typeCode('\t');
    type("  Ann Wonderland-The-Great");
    EXPECT_EQ(gs.playerName, "  Ann Wonderla");
    key(sf::Keyboard::Enter);
    EXPECT_FALSE(multiplayerFieldFocused(gs));
    EXPECT_EQ(gs.playerName, "Ann Wonderla");
    EXPECT_EQ(app.read("player_name.txt"), "Ann Wonderla");
}

TEST_F(FieldTest, LeavingTheNameFieldCleansAndSavesIt) {
    focus(nameBox);
    for (int i = 0; i < 9; ++i) key(sf::Keyboard::BackSpace);
    type("   ");
    focus(codeBox);  // the focus moves straight to the other field
    EXPECT_EQ(gs.playerName, "Player");
    EXPECT_EQ(app.read("player_name.txt"), "Player");
    type("k");
    EXPECT_EQ(gs.inviteField, "K");
    clickTextFields(gs, {10.f, 10.f}, nameBox, codeBox);
    EXPECT_FALSE(multiplayerFieldFocused(gs));
}

TEST_F(FieldTest, PastedNameIsCleanedAndCut) {
    gs.playerName = "Al";
    pasteIntoNameField(gs, "ice\x01 from the very long village");
    EXPECT_EQ(gs.playerName, "Alice from the");
}

TEST_F(FieldTest, WithoutFocusKeysAreTheScreensAgain) {
    type("abc");
    EXPECT_EQ(gs.inviteField, "");
    key(sf::Keyboard::Escape);
    EXPECT_EQ(gs.screen, Screen::Title);
}

class PadTest : public MenuTest {
protected:
    PadReading pad() {
        PadReading p;
        p.connected = true;
        return p;
    }
    // One frame with this pad reading, keyboard idle.
    void padFrame(const PadReading& p) {
        releaseAllKeys(gs);
        applyGamepad(gs, p);
    }
    void tap(int button) {
        PadReading p = pad();
        p.buttons[size_t(button)] = true;
        padFrame(p);
        padFrame(pad());
    }
    void tapDown() {
        PadReading p = pad();
        p.povY = 100.f;
        padFrame(p);
        padFrame(pad());
    }
    // What play takes from the pad this frame (the pad holds actions, not keys).
    PlayInput played() const { return playInputFrom(gs.input, gs.controls); }
};

TEST_F(PadTest, DpadWalksTheFocusAndAPressesIt) {
    gs.screen = Screen::Title;
    tapDown();  // the first press only shows the focus, on "Play"
    tapDown();
    tapDown();
    tap(PadA);
    EXPECT_EQ(gs.screen, Screen::Options);
    EXPECT_EQ(padButtons(gs)[size_t(gs.menus.padFocus)], &gs.menus.options.fullscreen);
    tap(PadB);
    EXPECT_EQ(gs.screen, Screen::Title);
}

TEST_F(PadTest, FocusMovesAcrossRows) {
    gs.screen = Screen::Options;
    tap(PadA);  // shows the focus on "Fullscreen"
    for (int i = 0; i < 3; ++i) tapDown();  // down to the music row's "-"
    PadReading right = pad();
    right.stickX = 90.f;
    padFrame(right);
    padFrame(pad());
    EXPECT_EQ(padButtons(gs)[size_t(gs.menus.padFocus)], &gs.menus.options.music.up);
    tap(PadA);
    EXPECT_EQ(gs.musicVolume, 80);
}

TEST_F(PadTest, SticksHaveADeadzone) {
    gs.screen = Screen::Playing;
    PadReading worn = pad();
    worn.stickX = -20.f;
    padFrame(worn);
    EXPECT_FALSE(played().left);
    PadReading pushed = pad();
    pushed.stickX = -30.f;
    padFrame(pushed);
    EXPECT_TRUE(played().left);
    PadReading dpad = pad();
    dpad.povX = 100.f;
    padFrame(dpad);
    EXPECT_TRUE(played().right);
    EXPECT_FALSE(played().left);
}

TEST_F(PadTest, AJumpsInPlayButNotAfterPressingAMenuButton) {
    gs.screen = Screen::SaveSlots;
    tap(PadA);  // shows the focus on "No Save"
    tap(PadA);
    ASSERT_EQ(gs.screen, Screen::NewGame);
    ASSERT_EQ(padButtons(gs)[4], &gs.menus.newGame.start);
    gs.menus.padFocus = 4;
    PadReading held = pad();
    held.buttons[PadA] = true;
    padFrame(held);
    ASSERT_EQ(gs.screen, Screen::Playing);
    padFrame(held);  // still held from the menu: no jump
    EXPECT_FALSE(played().jump);
    padFrame(pad());
    padFrame(held);
    EXPECT_TRUE(played().jump);
}

TEST_F(PadTest, StartPausesAndShoulderFlaps) {
    playNoSave();
    gs.world.progress.character = 2;  // "Tr" has wings
    tap(PadRightShoulder);
    EXPECT_EQ(gs.world.player.velocityY, -400.f);
    tap(PadStart);
    EXPECT_TRUE(gs.paused);
    tap(PadB);
    EXPECT_FALSE(gs.paused);
    tap(PadB);  // B does nothing while running
    EXPECT_FALSE(gs.paused);
}

TEST_F(MenuTest, ScreenshotGoesToItsFolderUnderAFreeName) {
    sf::Image picture;
    picture.create(8, 6, sf::Color(10, 200, 30));
    std::string first = saveScreenshot(gs, picture);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.rfind(app.dir() + "screenshots/zelkland_", 0), 0u);
    EXPECT_EQ(gs.status.title, "Screenshot saved");
    sf::Image back;
    ASSERT_TRUE(back.loadFromFile(first));
    EXPECT_EQ(back.getPixel(3, 3), sf::Color(10, 200, 30));

    std::tm when{};
    when.tm_year = 124;
    when.tm_mon = 0;
    when.tm_mday = 31;
    std::string folder = app.dir() + "screenshots/";
    EXPECT_EQ(screenshotFileName(folder, when), "zelkland_20240131_000000.png");
    std::ofstream(folder + "zelkland_20240131_000000.png") << "x";
    EXPECT_EQ(screenshotFileName(folder, when), "zelkland_20240131_000000_2.png");
}

namespace {

TEST_F(PadTest, APadEditsACourseWithACellCursor) {
    gs.screen = Screen::Maker;
    gs.maker.course.heights[3] = 2;
    tapDown();  // the cursor shows and moves: column 2, row 8
    EXPECT_TRUE(gs.maker.padCursor);
    EXPECT_EQ(gs.maker.cursorRow, 8);
    for (int i = 0; i < 4; ++i) tapDown();  // down to row 12
    tap(PadA);                               // Ground: height 15 - 12 = 3
    EXPECT_EQ(gs.maker.course.heights[2], 3);
    for (int i = 0; i < 3; ++i) tap(PadRightShoulder);  // Ground -> Spring
    EXPECT_EQ(gs.maker.piece, PieceSpring);
    tap(PadA);
    ASSERT_EQ(gs.maker.course.items.size(), 2u);
    EXPECT_EQ(gs.maker.course.items[1].type, PieceSpring);
    tap(PadB);  // erases the spring again
    EXPECT_EQ(gs.maker.course.items.size(), 1u);
    EXPECT_TRUE(undoMakerEdit(gs.maker));
    EXPECT_EQ(gs.maker.course.items.size(), 2u);
    tap(PadStart);  // plays the course; Start again pauses it, and the pause menu leads back
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_TRUE(gs.world.makerTestActive);
    tap(PadStart);
    EXPECT_TRUE(gs.paused);
}

}  // namespace
