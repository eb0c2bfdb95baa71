// The mods in the game: the mods screen's buttons, what the enabled mods do
// to play, installing dropped files and the hand-over list.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <filesystem>
#include <fstream>

#include "app/inbox.h"
#include "app/installed_mods.h"
#include "app/screens/mods_page.h"
#include "install_support.h"
#include "menus_fixture.h"
#include "mods/mod_install.h"
#include "mods/mod_list.h"
#include "mods/mod_setup.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Parent folders are made first, so one call can write a nested path such as "b/mod.txt"; binary
// mode keeps the text byte for byte, with no newline translation.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class ModsScreen : public MenuTest {
protected:
    // Every mod file the tests write goes into this folder under the app's data directory.
    fs::path mods() const { return modsFolder(app.dir()); }

    // Rescanning before the switch builds the page from the files just written; the one frame
    // afterwards fills gs.modsPage.buttons, which find and press read.
    void openScreen() {
        rescanMods(gs);
        gs.screen = Screen::Mods;
        frame();
    }
    // Searches only the buttons of the page now shown and matches both action and row; page-wide
    // buttons such as NextPage use mod -1. Returns null when no such button is shown, which the
    // tests use to prove a button is absent, for example a Toggle for a mod on another page.
    const ModsButton* find(ModsAction action, int mod = -1) const {
        for (const ModsButton& b : gs.modsPage.buttons)
            if (b.action == action && b.mod == mod) return &b;
        return nullptr;
    }
    // A failed ASSERT here ends only this helper, not the calling test. The frame after the click
    // applies its effect before the test checks anything.
    void press(ModsAction action, int mod = -1) {
        const ModsButton* b = find(action, mod);
        ASSERT_TRUE(b) << "no button " << int(action) << " for mod " << mod;
        click(b->button);
        frame();
    }
    // A pack of a folder holding mod.txt with the given text.
    fs::path makePack(const std::string& file, const std::string& modText) {
        // The source folder and the pack sit under "src" and "downloads", outside the mods folder,
        // so only an install can put the mod there.
        fs::path folder = fs::path(app.dir()) / "src" / file;
        writeFile(folder / "mod.txt", modText);
        fs::path pack = fs::path(app.dir()) / "downloads" / file;
        fs::create_directories(pack.parent_path());
        std::string why;
        // EXPECT rather than ASSERT because the helper returns a value; writeModPack's reason is
        // printed on failure.
        EXPECT_TRUE(writeModPack(folder, pack, why)) << why;
        return pack;
    }
};

// Mods 0 to 6 share page 0 and mod 7 is alone on page 1, so eight mods at seven a page give two
// pages. NextPage from the last page wraps to 0, and PreviousPage from 0 wraps to the last.
TEST_F(ModsScreen, EightModsMakeTwoPagesThatWrapBothWays) {
    // Every file gets the same name "M"; only the file names differ.
    for (int i = 0; i < 8; ++i) writeFile(mods() / ("m" + std::to_string(i) + ".txt"), "name: M\n");
    openScreen();
    EXPECT_EQ(modsPageCount(gs), 2);
    EXPECT_TRUE(find(ModsAction::Toggle, 6));
    press(ModsAction::NextPage);
    EXPECT_EQ(gs.modsPage.page, 1);
    EXPECT_TRUE(find(ModsAction::Toggle, 7));
    EXPECT_FALSE(find(ModsAction::Toggle, 0));
    press(ModsAction::NextPage);
    EXPECT_EQ(gs.modsPage.page, 0);
    press(ModsAction::PreviousPage);
    EXPECT_EQ(gs.modsPage.page, 1);
}

TEST_F(ModsScreen, ToggleSavesTheListAndChangesPlayAtOnce) {
    // With base values 280 and 25, speed 2 gives a run speed of 280 × 2 = 560, and size 1.5 gives
    // a radius of 25 × 1.5 = 37.5. The enabled list is saved by mod name, one per line with a
    // trailing newline.
    writeFile(mods() / "fast.txt", "name: Fast\nspeed: 2\nsize: 1.5\nonehit: 1\ncolor: 1 2 3\n");
    openScreen();
    press(ModsAction::Toggle, 0);
    EXPECT_EQ(app.read("mods_enabled.txt"), "Fast\n");
    EXPECT_FLOAT_EQ(gs.world.physics.runSpeed, 560.f);
    EXPECT_FLOAT_EQ(gs.world.player.body.radius, 37.5f);
    EXPECT_TRUE(gs.world.round.modRules.oneHit);
    EXPECT_TRUE(gs.world.modLook.hasColor);
    EXPECT_EQ(enabledModCount(gs), 1);
    EXPECT_EQ(label(find(ModsAction::Toggle, 0)->button), "ON");
    // Turning the mod off writes an empty list and at once restores the base run speed and the
    // one-hit rule.
    press(ModsAction::Toggle, 0);
    EXPECT_EQ(app.read("mods_enabled.txt"), "");
    EXPECT_FLOAT_EQ(gs.world.physics.runSpeed, 280.f);
    EXPECT_FALSE(gs.world.round.modRules.oneHit);
}

TEST_F(ModsScreen, DeleteAsksOnItsRowThenRemovesTheModFromDisk) {
    // Row 0 is the single-file mod A and row 1 is the folder mod B, which starts enabled.
    writeFile(mods() / "a.txt", "name: A\n");
    writeFile(mods() / "b/mod.txt", "name: B\n");
    writeFile(mods() / "b/player.png", "x");
    app.write("mods_enabled.txt", "B\n");
    openScreen();
    // Each Delete press on an unasked row moves the question there. Pressing the asking row a
    // second time confirms it.
    press(ModsAction::Delete, 1);
    EXPECT_EQ(label(find(ModsAction::Delete, 1)->button), "Sure?");
    press(ModsAction::Delete, 0);  // the question moves to the other row
    EXPECT_EQ(label(find(ModsAction::Delete, 1)->button), "Delete");
    EXPECT_EQ(label(find(ModsAction::Delete, 0)->button), "Sure?");
    // The first press moves the question back to row 1, and the second press deletes B.
    press(ModsAction::Delete, 1);
    press(ModsAction::Delete, 1);
    // The whole folder goes, picture included. B also leaves the enabled list, and confirmMod back
    // at -1 means no row is asking.
    EXPECT_FALSE(fs::exists(mods() / "b"));
    ASSERT_EQ(gs.installedMods.list.size(), 1u);
    EXPECT_EQ(gs.installedMods.list[0].name, "A");
    EXPECT_EQ(app.read("mods_enabled.txt"), "");
    EXPECT_EQ(gs.modsPage.confirmMod, -1);
}

TEST_F(ModsScreen, PlayStartsTheModsCourseAsATestWithItsName) {
    writeFile(mods() / "Run/mod.txt", "name: Run Course\n");
    std::string heights;
    for (int i = 0; i < 150; ++i) heights += "4 ";
    // The first line, 2, shows up below as the course theme, followed by 150 heights of 4.
    writeFile(mods() / "Run/course.txt", "2\n" + heights + "\n0\n");
    writeFile(mods() / "plain.txt", "name: Plain\n");
    openScreen();
    EXPECT_FALSE(find(ModsAction::Play, 1));  // no course, no Play
    press(ModsAction::Play, 0);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_TRUE(gs.world.makerTestActive);
    EXPECT_EQ(gs.world.round.messageText, "Run Course");
    // Playing loads the mod's course into the editor and starts it as a maker test, with the mod's
    // name as the round message.
    EXPECT_EQ(gs.maker.course.theme, 2);
    EXPECT_EQ(gs.maker.undo.size(), 1u);  // the editor's own course can be had back
}

TEST_F(ModsScreen, ScriptsRunOnlyForEnabledModsWithoutErrors) {
    // A is enabled with a well-formed handler. B is enabled, but its handler line lacks the colon
    // and has no body. C is well formed but not enabled.
    writeFile(mods() / "a.txt", "name: A\ncode:\non jump:\n  say \"a\"\n");
    writeFile(mods() / "b.txt", "name: B\ncode:\non jump\n");
    writeFile(mods() / "c.txt", "name: C\ncode:\non gem:\n  say \"c\"\n");
    app.write("mods_enabled.txt", "A\nB\n");
    // A rescan alone sets up the scripts; the screen need not be opened. Only A's script reaches
    // the world.
    rescanMods(gs);
    ASSERT_EQ(gs.world.script.scripts.size(), 1u);
    EXPECT_EQ(gs.world.script.scripts[0], gs.installedMods.list[0].script);
}

TEST_F(ModsScreen, PicturesOutsideTheLimitsFailToLoad) {
    sf::Image image;
    // 64 × 48 is within the limits and loads at its own size; 2000 × 4 does not load.
    image.create(64, 48, sf::Color::Red);
    ASSERT_TRUE(image.saveToFile(app.dir() + "ok.png"));
    image.create(2000, 4, sf::Color::Red);
    ASSERT_TRUE(image.saveToFile(app.dir() + "wide.png"));
    image.create(8, 8, sf::Color::Red);
    ASSERT_TRUE(image.saveToFile(app.dir() + "small.bmp"));
    // A BMP given a .png name still fails to load.
    fs::rename(app.dir() + "small.bmp", app.dir() + "bmp.png");
    sf::Image out;
    EXPECT_TRUE(loadModPictureImage(app.dir() + "ok.png", out));
    EXPECT_EQ(out.getSize(), sf::Vector2u(64, 48));
    EXPECT_FALSE(loadModPictureImage(app.dir() + "wide.png", out));
    EXPECT_FALSE(loadModPictureImage(app.dir() + "bmp.png", out));
    // The PNG signature followed by kModPictureMaxBytes zero bytes makes the file larger than that
    // limit while it still starts like a PNG.
    std::string big = "\x89PNG\r\n\x1a\n" + std::string(kModPictureMaxBytes, '\0');
    writeFile(app.dir() + "big.png", big);
    EXPECT_FALSE(loadModPictureImage(app.dir() + "big.png", out));
}

TEST_F(ModsScreen, TwoDroppedPacksGiveOneMessageWithBothNames) {
    // The install folders drop the " (2)" suffix and every pack extension: "Cool Mod (2).zelkmod"
    // becomes "Cool Mod" and "jump.zelkmod.zip" becomes "jump".
    fs::path one = makePack("Cool Mod (2).zelkmod", "name: Cool\n");
    fs::path two = makePack("jump.zelkmod.zip", "name: Jumper\njump: 2\n");
    gs.pendingDroppedFiles = {one.string(), two.string()};
    installPendingNow(gs);
    EXPECT_EQ(gs.status.title, "Mod installed and turned on!");
    // The message joins the names from mod.txt with ", ", in drop order, and both mods are enabled
    // in that order. Jump 2 turns the base jump velocity of -500 into -1000.
    EXPECT_EQ(gs.status.message, "Cool, Jumper");
    EXPECT_TRUE(fs::is_directory(mods() / "Cool Mod"));
    EXPECT_TRUE(fs::is_directory(mods() / "jump"));
    EXPECT_EQ(app.read("mods_enabled.txt"), "Cool\nJumper\n");
    EXPECT_FLOAT_EQ(gs.world.physics.jumpVelocity, -1000.f);
}

// The game keeps running while a pack installs: the status line says so
// until it ends, and files that come meanwhile wait for the next install.
TEST_F(ModsScreen, FilesDroppedWhileAPackInstallsWaitForTheNextInstall) {
    const fs::path gate = fs::path(app.dir()) / "go";
    const fs::path worker = fs::path(app.dir()) / "slow-unpack";
    // This sh script waits until the gate file exists, then execs the real unpack worker with the
    // same arguments, so the test decides when the first install may finish.
    writeFile(worker, "#!/bin/sh\nwhile [ ! -e '" + gate.string() + "' ]; do sleep 0.01; done\nexec '" +
                          shippedProgramFile(kUnpackWorkerFile) + "' \"$@\"\n");
    // The script must be executable to run as the worker.
    fs::permissions(worker, fs::perms::owner_all);
    // Installs use this script in place of the shipped worker.
    gs.installedMods.unpacking.worker = worker;
    fs::path one = makePack("Cool Mod (2).zelkmod", "name: Cool\n");
    fs::path two = makePack("jump.zelkmod.zip", "name: Jumper\n");

    gs.pendingDroppedFiles = {one.string()};
    // One frame takes the dropped file and starts its install in the background.
    frame();
    ASSERT_TRUE(installRunning(gs));
    // A second drop arrives while the first install runs.
    gs.pendingDroppedFiles = {two.string()};
    for (int i = 0; i < 40; ++i) updateFrame(gs, 0.1f);  // past the message's 3.5 s: it stays up
    EXPECT_TRUE(installRunning(gs));
    EXPECT_EQ(gs.status.title, "Installing Cool Mod...");
    // The toast timer stays above zero while the install runs, even though more than 3.5 s have
    // passed.
    EXPECT_GT(gs.toastTimer, 0.f);
    EXPECT_EQ(gs.pendingDroppedFiles, std::vector<std::string>{two.string()});

    // Creating the gate lets the worker go on.
    writeFile(gate, "");
    // Waits at most 10000 frames of at least 1 ms each, and stops as soon as the success title
    // appears.
    for (int i = 0; i < 10000 && gs.status.title != "Mod installed and turned on!"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    EXPECT_EQ(gs.status.message, "Cool");
    // The waiting file went in at once; the outcome stays up meanwhile.
    EXPECT_TRUE(gs.pendingDroppedFiles.empty());
    installPendingNow(gs);
    EXPECT_EQ(gs.status.message, "Jumper");
    EXPECT_EQ(app.read("mods_enabled.txt"), "Cool\nJumper\n");
}

// A pack that cannot be unpacked safely says so; one that unpacks but holds
// no mod keeps the old second line.
TEST_F(ModsScreen, ARefusedPackSaysItCouldNotBeUnpackedSafely) {
    // Three inputs: "broken" is plain text and not a pack, "nomod" is a real pack holding only
    // readme.md, and "gone" is never written.
    writeFile(app.dir() + "downloads/broken.zelkmod", "no pack at all");
    fs::path noMod = fs::path(app.dir()) / "downloads" / "nomod.zelkmod";
    writeFile(fs::path(app.dir()) / "src" / "nomod" / "readme.md", "hello");
    std::string why;
    ASSERT_TRUE(writeModPack(fs::path(app.dir()) / "src" / "nomod", noMod, why)) << why;
    const std::pair<std::string, std::string> cases[] = {
        {app.dir() + "downloads/broken.zelkmod", "It could not be unpacked safely."},
        {noMod.string(), "Mods are .txt, .zelkmod or .zip files"},
        {app.dir() + "downloads/gone.zelkmod", "Mods are .txt, .zelkmod or .zip files"},  // no file at all
    };
    for (const auto& [file, line] : cases) {
        gs.pendingDroppedFiles = {file};
        installPendingNow(gs);
        // All three get the same title. Only the file that is no pack gets the unpacked-safely
        // line.
        EXPECT_EQ(gs.status.title, "That isn't a mod file");
        EXPECT_EQ(gs.status.message, line);
    }
}

TEST_F(ModsScreen, DroppedFilesThatAreNoModSayItOrNothing) {
    writeFile(app.dir() + "downloads/MOD.TXT", "name: Shouty\n");
    writeFile(app.dir() + "downloads/notes.txt", "just notes\n");
    // x.png is never written and has no mod extension. The message still names only Shouty.
    gs.pendingDroppedFiles = {app.dir() + "downloads/MOD.TXT", app.dir() + "downloads/x.png"};
    installPendingNow(gs);
    EXPECT_EQ(gs.status.message, "Shouty");  // the extension test ignores case
    // Status and timer are cleared so the checks below see only what the notes install does.
    gs.status = {};
    gs.toastTimer = 0.f;
    gs.pendingDroppedFiles = {app.dir() + "downloads/notes.txt"};
    installPendingNow(gs);
    // Copied, not a mod: nothing said; the line that said it was installing slides out.
    EXPECT_EQ(gs.status.title, "Installing notes...");
    // A timer at or below 0.3 s means the "Installing" line is on its way out, not held.
    EXPECT_LE(gs.toastTimer, 0.3f);
    // A .txt file without a name line is still copied into the mods folder.
    EXPECT_TRUE(fs::exists(mods() / "notes.txt"));
}

TEST(ModsInbox, AListThatWasMovedButNotReadIsReadAtTheNextLook) {
    // Uses a fresh data folder and a bare GameState, with no screen fixture.
    TempAppData app;
    GameState gs;
    app.write("mods_installed.reading", "/left/over.zelkmod\n");  // a look that did not finish
    app.write("mods_installed.txt", "/new/one.txt\n");
    gs.dt = 0.5f;
    // The first poll takes only the leftover ".reading" list and leaves the new list on disk.
    pollInboxFiles(gs);
    ASSERT_EQ(gs.pendingModFiles, std::vector<std::string>{"/left/over.zelkmod"});
    EXPECT_TRUE(app.exists("mods_installed.txt"));
    // The second poll appends the new list's entry and leaves no ".reading" file behind.
    pollInboxFiles(gs);
    EXPECT_EQ(gs.pendingModFiles.back(), "/new/one.txt");
    EXPECT_FALSE(app.exists("mods_installed.reading"));
}

}  // namespace
