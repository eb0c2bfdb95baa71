// The player's controls: controls.txt, the Controls page, and play with the
// keys and pad buttons the player chose.
#include <optional>
#include <vector>

#include "app/controls.h"
#include "app/gamepad.h"
#include "app/screens/controls_page.h"
#include "game/doomsday/doomsday.h"
#include "game/special/special_stage.h"
#include "menus_fixture.h"
#include "play_step.h"

namespace {

using K = sf::Keyboard;

// ---------------------------------------------------------------- the file

// What one action should hold after reading a file, as the page shows it.
struct Holds {
    // The action whose binding this case changes.
    Action action;
    // As keysText shows them: names joined by " or ", "none" when the action has no key.
    const char* keys;
    // As padsText shows them: pad 0 to 3 read A, B, X, Y; pads 4 and 5 read LB and RB; "none" when
    // there is none.
    const char* pads;
};

struct FileCase {
    const char* name;
    const char* text;
    // text goes straight to parseControls.
    std::vector<Holds> changed;  // every other action keeps its defaults
};

// One line per action, in the order of the Action values. Each key is written as "key NAME" and
// each button as "pad N", with "none" standing in for an empty side.
TEST(ControlsFile, DefaultsAreTheClassicKeysAndWriteOneActionALine) {
    EXPECT_EQ(formatControls(defaultControls()),
              "left key A pad none\n"
              "right key D pad none\n"
              "jump key W key Space pad 0\n"
              "flap key F pad 4 pad 5\n"
              "pause key P pad 7\n"
              "screenshot key F12 pad none\n"
              "flydown key S pad none\n");
    // Parsing the formatted defaults and formatting again gives the same text, so the two
    // functions agree on the format.
    EXPECT_EQ(formatControls(parseControls(formatControls(defaultControls()))),
              formatControls(defaultControls()));
}

TEST(ControlsFile, MissingOrDamagedLinesGetTheirDefaults) {
    // A line with any bad word is dropped whole and its action keeps its defaults (pad 9,
    // "wiggle", a third key, Escape). Unknown key names are skipped without dropping the line; if
    // none is left, the default keys stay. A line without pad words keeps the default pads. Words
    // are read in any case, and a trailing \r is accepted. Only the first line for an action
    // counts. A key named by a line is taken from any later line or default.
    const std::vector<FileCase> cases = {
        {"empty file", "", {}},
        {"one line, the rest missing", "jump key K pad 1\n", {{Action::Jump, "K", "B"}}},
        {"the issue's example", "jump key Space pad 0", {{Action::Jump, "Space", "A"}}},
        {"key with no name", "jump key\n", {}},
        {"pad out of range", "jump key K pad 9\n", {}},
        {"pad not a number", "jump key K pad x\n", {}},
        {"a word that means nothing", "jump key K pad 0 wiggle\n", {}},
        {"three keys", "jump key K key L key M\n", {}},
        {"unknown key names are skipped", "jump key Foo key K pad 0\n", {{Action::Jump, "K", "A"}}},
        {"only unknown names: default keys", "jump key Foo pad 1\n", {{Action::Jump, "W or Space", "B"}}},
        {"Escape is never bound", "pause key Escape pad 7\n", {}},
        {"any case", "JUMP KEY k PAD 3\n", {{Action::Jump, "K", "Y"}}},
        {"windows line ends", "left key Q pad none\r\nright key D pad none\r\n", {{Action::Left, "Q", "none"}}},
        {"none is kept", "left key none pad none\nflap key F pad none\n",
         {{Action::Left, "none", "none"}, {Action::Flap, "F", "none"}}},
        {"keys without pads", "flap key G\n", {{Action::Flap, "G", "LB or RB"}}},
        {"the first line of an action counts", "jump key K\njump key L\n", {{Action::Jump, "K", "A"}}},
        {"unknown actions are ignored", "dash key X\nleft key Q\n", {{Action::Left, "Q", "none"}}},
        {"an earlier line keeps its key", "left key D\nright key D\n",
         {{Action::Left, "D", "none"}, {Action::Right, "none", "none"}}},
        {"a default gives way to a line", "flap key A pad 0\n",
         {{Action::Flap, "A", "A"}, {Action::Left, "none", "none"}, {Action::Jump, "W or Space", "none"}}},
        {"binary junk", "\x01\x02\xff jump \x7f key\n\n\n", {}},
    };
    // Each action's expected text starts from the defaults and is replaced only by a Holds entry
    // for that action.
    const Controls defaults = defaultControls();
    for (const FileCase& c : cases) {
        // The two traces name the case and the action in any failure message.
        SCOPED_TRACE(c.name);
        Controls read = parseControls(c.text);
        for (int a = 0; a < kActionCount; ++a) {
            std::string keys = keysText(defaults.bindings[size_t(a)]);
            std::string pads = padsText(defaults.bindings[size_t(a)]);
            for (const Holds& h : c.changed)
                if (h.action == Action(a)) keys = h.keys, pads = h.pads;
            SCOPED_TRACE(actionWord(Action(a)));
            EXPECT_EQ(keysText(read.bindings[size_t(a)]), keys);
            EXPECT_EQ(padsText(read.bindings[size_t(a)]), pads);
        }
    }
}

// Every key code below KeyCount must have a non-empty name that controlKeyFromName maps back to
// the same key.
TEST(ControlsFile, EveryKeyNameReadsBackAsItsKey) {
    int named = 0;
    for (int k = 0; k < K::KeyCount; ++k) {
        std::string name = controlKeyName(K::Key(k));
        ASSERT_FALSE(name.empty()) << "key " << k << " has no name";
        EXPECT_EQ(controlKeyFromName(name), K::Key(k)) << name;
        ++named;
    }
    EXPECT_EQ(named, K::KeyCount);
    // Unknown has the empty name, and neither an empty nor an unrecognised name yields a key.
    EXPECT_EQ(controlKeyName(K::Unknown), "");
    EXPECT_FALSE(controlKeyFromName("").has_value());
    EXPECT_FALSE(controlKeyFromName("Eacute").has_value());
}

TEST(ControlsFile, LoadsFromTheAppDataFolderAndSavesWhole) {
    // TempAppData stands in for the app's data folder. Before anything is written, loadControls
    // falls back to the defaults.
    TempAppData app;
    EXPECT_EQ(formatControls(loadControls()), formatControls(defaultControls()));  // no file
    // The junk second line is skipped while the jump line still applies, and pad 2 reads as X.
    app.write("controls.txt", "jump key K pad 2\nnot a line at all\n");
    Controls c = loadControls();
    EXPECT_EQ(keysText(c.of(Action::Jump)), "K");
    EXPECT_EQ(padsText(c.of(Action::Jump)), "X");
    // saveControls writes the whole formatControls text, every action included, not only the
    // changed one.
    saveControls(c);
    EXPECT_EQ(app.read("controls.txt"), formatControls(c));
    EXPECT_NE(app.read("controls.txt").find("jump key K pad 2\n"), std::string::npos);
}

// The summary keeps the game's fixed lines and names the bound keys; Esc is always shown beside
// the pause key.
TEST(ControlsText, OptionsShowTheBoundKeys) {
    Controls c = defaultControls();
    // The defaults read as the game always did.
    EXPECT_EQ(controlsSummary(c),
              "Controls:\n"
              "A / D  -  Move left / right\n"
              "W or Space  -  Jump\n"
              "S  -  Fly down (debug mode)\n"
              "F  -  Flap wings for a boost (Tr / Ktr only, short cooldown)\n"
              "Jump again under water  -  Swim upward (grab big bubbles to breathe!)\n"
              "Esc or P  -  Pause (music volume is in the pause menu too)\n"
              "Jump again in mid-air  -  Mysterious Form / Divine Form\n"
              "B  -  Debug mode (turn it on above; No Save mode only)");
    bindKey(c, Action::Left, K::Q);
    bindKey(c, Action::Jump, K::Z);
    // F is the flap's key, so binding it to Pause leaves the flap with none, as the summary then
    // shows.
    bindKey(c, Action::Pause, K::F);  // moves from the flap, which is left with none
    std::string text = controlsSummary(c);
    EXPECT_NE(text.find("\nQ / D  -  Move left / right\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nZ  -  Jump\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nnone  -  Flap wings"), std::string::npos) << text;
    EXPECT_NE(text.find("\nEsc or F  -  Pause"), std::string::npos) << text;
}

// The help lines of play name the bound keys; with the defaults they read
// exactly as they always did.
TEST(ControlsText, HelpLinesOfPlayNameTheBoundKeys) {
    Controls c = defaultControls();
    // keyNamesOf gathers the bound names that the help texts of the special stage and the Doomsday
    // flight print.
    KeyNames names = keyNamesOf(c);
    SpecialStageState intro;
    intro.phase = SpecialPhase::Intro;
    EXPECT_EQ(specialStageText(intro, names),
              "SPECIAL ZONE\n\nCollect all the blue spheres!\nDon't touch the red ones.\n\nA / D: turn     W / Space: jump");
    DoomsdayState flight;
    flight.phase = DoomFlight;
    // With the defaults the four flight keys print as "WASD".
    EXPECT_EQ(doomsdayHelp(flight, names).substr(0, 20), "WASD / arrows: fly  ");
    bindKey(c, Action::Left, K::Q);
    bindKey(c, Action::Jump, K::Up);
    names = keyNamesOf(c);
    std::string text = specialStageText(intro, names);
    EXPECT_NE(text.find("\n\nQ / D: turn     Up: jump"), std::string::npos) << text;
    // Once rebound, they print one by one in W A S D order: the jump key (Up), left (Q), fly down
    // (S) and right (D).
    EXPECT_EQ(doomsdayHelp(flight, names).substr(0, 25), "Up Q S D / arrows: fly   ");
}

// ---------------------------------------------------------------- binding

TEST(Binding, AKeyBoundTwiceMovesToTheNewAction) {
    Controls c = defaultControls();
    // MoveReport tells whether the key was bound and which action, if any, lost it; K is free, so
    // nothing moves.
    MoveReport first = bindKey(c, Action::Flap, K::K);
    EXPECT_TRUE(first.bound);
    EXPECT_FALSE(first.movedFrom.has_value());
    // K leaves Flap, which is left with none, and replaces Jump's W and Space instead of joining
    // them.
    MoveReport moved = bindKey(c, Action::Jump, K::K);
    ASSERT_TRUE(moved.movedFrom.has_value());
    EXPECT_EQ(*moved.movedFrom, Action::Flap);
    EXPECT_EQ(keysText(c.of(Action::Jump)), "K");
    EXPECT_EQ(keysText(c.of(Action::Flap)), "none");
    EXPECT_FALSE(isActionKey(c, Action::Flap, K::K));
    EXPECT_FALSE(isActionKey(c, Action::Jump, K::W));  // the new key replaces the old ones

    // Binding a key to the action that has it already moves nothing.
    EXPECT_FALSE(bindKey(c, Action::Jump, K::K).movedFrom.has_value());

    // LB moves from Flap, which keeps RB, and becomes Jump's only button, replacing pad 0.
    MoveReport pad = bindPad(c, Action::Jump, PadLeftShoulder);
    ASSERT_TRUE(pad.movedFrom.has_value());
    EXPECT_EQ(*pad.movedFrom, Action::Flap);
    EXPECT_EQ(padsText(c.of(Action::Flap)), "RB");
    EXPECT_EQ(padsText(c.of(Action::Jump)), "LB");

    // Escape, Unknown and the button value kBindablePadButtons are refused; bound is false and
    // Jump keeps K.
    EXPECT_FALSE(bindKey(c, Action::Jump, K::Escape).bound);
    EXPECT_FALSE(bindKey(c, Action::Jump, K::Unknown).bound);
    EXPECT_FALSE(bindPad(c, Action::Jump, kBindablePadButtons).bound);
    EXPECT_EQ(keysText(c.of(Action::Jump)), "K");
}

// The Controls page driven as the player does: clicks, key presses and pad
// buttons through the loop's event dispatch.
class ControlsPageTest : public MenuTest {
protected:
    const ControlsPageState& page() const { return gs.controlsPage; }
    // Rows are indexed by the Action value.
    const Button& row(Action a) const { return gs.controlsPage.rows[size_t(a)]; }

    void openFromOptions() {
        gs.screen = Screen::Options;
        click(gs.menus.options.controls);
        ASSERT_EQ(gs.screen, Screen::Controls);
    }

    // A round of No Save play with the player standing on the ground.
    void standInARound() {
        // 90 frames at 1/60 s give the player 1.5 s to settle on the ground before the keys are
        // tried.
        playNoSave();
        ASSERT_EQ(gs.screen, Screen::Playing);
        gs.dt = 1.f / 60.f;
        releaseAllKeys(gs);
        for (int i = 0; i < 90; ++i) stepPlay(gs);
        ASSERT_TRUE(gs.world.player.onGround);
    }

    // Holds the keys for some frames: how high the player rose; then lands again.
    float peakWhileHolding(std::initializer_list<K::Key> keys, int frames = 12) {
        // y grows downward, so the smallest y is the highest point reached; the result is the rise
        // in pixels.
        float ground = gs.world.player.body.position.y, top = ground;
        releaseAllKeys(gs);
        for (K::Key k : keys) setKeyHeld(gs, k, true);
        for (int i = 0; i < frames; ++i) {
            stepPlay(gs);
            top = std::min(top, gs.world.player.body.position.y);
        }
        releaseAllKeys(gs);
        // The 120 idle frames let the player land, so the next call measures from the ground
        // again.
        for (int i = 0; i < 120; ++i) stepPlay(gs);  // lands again
        return ground - top;
    }
};

TEST_F(ControlsPageTest, RebindingRoundTripJumpsWithTheNewKey) {
    openFromOptions();
    click(row(Action::Jump));
    // waiting holds the index of the action awaiting a key, and −1 when none is waiting.
    EXPECT_EQ(page().waiting, int(Action::Jump));
    key(K::K);
    EXPECT_EQ(page().waiting, -1);
    // The binding is saved to controls.txt at once; the leading \n requires jump's line to follow
    // another line.
    EXPECT_TRUE(isActionKey(gs.controls, Action::Jump, K::K));
    EXPECT_NE(app.read("controls.txt").find("\njump key K pad 0\n"), std::string::npos)
        << app.read("controls.txt");

    // A later start reads the file back.
    gs.controls = defaultControls();
    gs.controls = loadControls();
    key(K::Escape);
    EXPECT_EQ(gs.screen, Screen::Options);
    standInARound();
    // More than 20 px counts as a jump and less than 0.5 px as none.
    EXPECT_GT(peakWhileHolding({K::K}), 20.f) << "K did not jump";
    EXPECT_LT(peakWhileHolding({K::W}), 0.5f) << "W still jumps";
    EXPECT_LT(peakWhileHolding({K::Space}), 0.5f) << "Space still jumps";
    // Running still takes A and D.
    float x = gs.world.player.body.position.x;
    setKeyHeld(gs, K::D, true);
    for (int i = 0; i < 30; ++i) stepPlay(gs);
    EXPECT_GT(gs.world.player.body.position.x, x + 10.f);
}

TEST_F(ControlsPageTest, ADuplicateKeyMovesWithAMessage) {
    openFromOptions();
    click(row(Action::Pause));
    key(K::F);  // the flap's key
    // A duplicate key produces "<key> moved from <old action> to <new action>"; a plain binding
    // produces "<action>: <key>".
    EXPECT_EQ(page().message, "F moved from Flap to Pause");
    EXPECT_EQ(keysText(gs.controls.of(Action::Flap)), "none");
    EXPECT_EQ(keysText(gs.controls.of(Action::Pause)), "F");
    // The flap loses only its key and keeps pads 4 and 5.
    EXPECT_NE(app.read("controls.txt").find("flap key none pad 4 pad 5\n"), std::string::npos);

    click(row(Action::Flap));
    key(K::G);
    EXPECT_EQ(page().message, "Flap: G");

    // In play the moved key pauses and no longer flaps.
    key(K::Escape);
    playNoSave();
    key(K::F);
    EXPECT_TRUE(gs.paused);
    key(K::P);  // P is no longer the pause key
    EXPECT_TRUE(gs.paused);
    // Escape still unpauses after P stopped being the pause key.
    key(K::Escape);
    EXPECT_FALSE(gs.paused);
}

TEST_F(ControlsPageTest, EscCancelsAndResetBringsTheDefaultsBack) {
    openFromOptions();
    click(row(Action::Left));
    // Cancelling writes nothing, so controls.txt is never created.
    key(K::Escape);  // cancels the wait, stays on the page
    EXPECT_EQ(gs.screen, Screen::Controls);
    EXPECT_EQ(page().waiting, -1);
    EXPECT_EQ(keysText(gs.controls.of(Action::Left)), "A");
    EXPECT_FALSE(app.exists("controls.txt"));

    click(row(Action::Left));
    key(K::Unknown);  // a key SFML has no code for: still waiting
    EXPECT_EQ(page().waiting, int(Action::Left));
    key(K::Q);
    click(row(Action::Jump));
    key(K::Z);
    click(row(Action::Right));
    // A click beside the rows cancels the wait for Right and leaves the earlier Q binding in
    // place.
    clickAt({400.f, 20.f});  // beside the rows: cancels
    EXPECT_EQ(page().waiting, -1);
    EXPECT_EQ(keysText(gs.controls.of(Action::Left)), "Q");

    // Reset restores the defaults and writes them out, so the file matches formatControls of the
    // defaults.
    click(page().reset);
    EXPECT_EQ(formatControls(gs.controls), formatControls(defaultControls()));
    EXPECT_EQ(app.read("controls.txt"), formatControls(defaultControls()));
    key(K::Escape);  // nothing waits: back to Options
    EXPECT_EQ(gs.screen, Screen::Options);
}

TEST_F(ControlsPageTest, APadWalksTheRowsAndBindsAButton) {
    PadReading idle;
    idle.connected = true;
    // Each frame releases the keys before the pad reading is applied, so only the pad drives
    // input.
    auto padFrame = [&](const PadReading& p) {
        releaseAllKeys(gs);
        applyGamepad(gs, p);
    };
    // A press frame followed by an idle frame, so every tap is read as a fresh press.
    auto tap = [&](int button) {
        PadReading p = idle;
        p.buttons[size_t(button)] = true;
        padFrame(p);
        padFrame(idle);
    };
    auto tapDown = [&] {
        PadReading p = idle;
        // A positive povY is read as a push down on the d-pad.
        p.povY = 100.f;
        padFrame(p);
        padFrame(idle);
    };
    openFromOptions();
    tap(PadA);   // shows the focus on the first row
    tapDown();   // Right
    tapDown();   // Jump
    tap(PadA);   // waits
    ASSERT_EQ(page().waiting, int(Action::Jump));
    tap(PadX);
    EXPECT_EQ(page().waiting, -1);
    EXPECT_EQ(padsText(gs.controls.of(Action::Jump)), "X");
    // Binding a pad button keeps Jump's W and Space and writes pad 2.
    EXPECT_NE(app.read("controls.txt").find("jump key W key Space pad 2\n"), std::string::npos);

    tap(PadA);  // the focus is still on Jump: waits again
    ASSERT_EQ(page().waiting, int(Action::Jump));
    tapDown();  // a push of the d-pad cancels
    EXPECT_EQ(page().waiting, -1);
    EXPECT_EQ(padsText(gs.controls.of(Action::Jump)), "X");

    tap(PadB);  // back to Options
    EXPECT_EQ(gs.screen, Screen::Options);

    // In play X jumps and A does not.
    playNoSave();
    PadReading x = idle;
    x.buttons[PadX] = true;
    padFrame(x);
    EXPECT_TRUE(playInputFrom(gs.input, gs.controls).jump);
    PadReading a = idle;
    a.buttons[PadA] = true;
    // The idle frame releases X first, so the check sees A alone.
    padFrame(idle);
    padFrame(a);
    EXPECT_FALSE(playInputFrom(gs.input, gs.controls).jump);
}

TEST_F(ControlsPageTest, PadButtonsForPressedActions) {
    playNoSave();
    // The comment marks character 2 as winged, which the flap below needs.
    gs.world.progress.character = 2;  // winged
    // Each rebinding removes the default button: Start (pad 7) no longer pauses and RB no longer
    // flaps.
    bindPad(gs.controls, Action::Pause, PadBack);
    bindPad(gs.controls, Action::Flap, PadY);
    bindPad(gs.controls, Action::Screenshot, PadX);
    PadReading idle;
    idle.connected = true;
    auto tap = [&](int button) {
        PadReading p = idle;
        p.buttons[size_t(button)] = true;
        releaseAllKeys(gs);
        applyGamepad(gs, p);
        releaseAllKeys(gs);
        applyGamepad(gs, idle);
    };
    float still = gs.world.player.velocityY;
    tap(PadRightShoulder);  // no longer the flap
    EXPECT_EQ(gs.world.player.velocityY, still);
    tap(PadY);
    // A flap sets velocityY to −400.
    EXPECT_EQ(gs.world.player.velocityY, -400.f);
    tap(PadStart);  // no longer the pause
    EXPECT_FALSE(gs.paused);
    tap(PadBack);
    EXPECT_TRUE(gs.paused);
    EXPECT_FALSE(gs.input.screenshotWanted);
    tap(PadX);
    EXPECT_TRUE(gs.input.screenshotWanted);
}

TEST_F(ControlsPageTest, FlightFollowsTheKeys) {
    bindKey(gs.controls, Action::Left, K::Q);
    bindKey(gs.controls, Action::Jump, K::Z);
    bindKey(gs.controls, Action::FlyDown, K::X);
    InputState in;
    // Builds a fresh InputState holding only the given keys and maps it through the rebound
    // controls.
    auto input = [&](std::initializer_list<K::Key> keys) {
        in = InputState{};
        for (K::Key k : keys) in.held[size_t(k)] = true;
        return playInputFrom(in, gs.controls);
    };
    EXPECT_TRUE(input({K::Q}).left);
    EXPECT_TRUE(input({K::Q}).flyLeft);
    EXPECT_FALSE(input({K::A}).left);
    // The arrows steer flight whatever the bindings; the Left binding drives both walking and
    // flyLeft.
    EXPECT_TRUE(input({K::Left}).flyLeft);  // the arrows always steer flights
    EXPECT_TRUE(input({K::Z}).flyUp);
    EXPECT_FALSE(input({K::Space}).flyUp);
    // Space dashes even though Z has taken the jump and flyUp.
    EXPECT_TRUE(input({K::Space}).dash);    // the Doomsday dash stays on Space
    EXPECT_TRUE(input({K::X}).flyDown);
    EXPECT_FALSE(input({K::S}).flyDown);
    EXPECT_TRUE(input({K::Down}).flyDown);
    // With the defaults, flight is as it always was: W rises, Space dashes.
    EXPECT_TRUE(playInputFrom([] { InputState s; s.held[K::W] = true; return s; }()).flyUp);
    EXPECT_FALSE(playInputFrom([] { InputState s; s.held[K::Space] = true; return s; }()).flyUp);
}

}  // namespace
