// The mod text format, finding a folder's mod file, scanning the mods folder
// and combining the enabled mods.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "mods/mod_detail.h"
#include "mods/mod_effects.h"
#include "mods/mod_file.h"
#include "mods/mod_list.h"
#include "script/script.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Creates any missing parent folders first, and writes in binary so the text's line ends reach the
// disk unchanged.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// One row of the key table: the text given to parseModText, whether it should count as a mod, and
// the values expected afterwards; r, g and b are compared only when hasColor is set.
struct KeyCase {
    const char* text;
    bool isMod;
    float gravity, speed, size;
    bool hasColor;
    int r, g, b;
};

class ModKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ModKeys, AreReadClampedAndDecideWhatIsAMod) {
    const KeyCase& c = GetParam();
    ModRecord mod;
    // The streamed text names the failing row, since the table rows have no names of their own.
    EXPECT_EQ(parseModText(c.text, mod), c.isMod) << c.text;
    EXPECT_FLOAT_EQ(mod.gravity, c.gravity);
    EXPECT_FLOAT_EQ(mod.speed, c.speed);
    EXPECT_FLOAT_EQ(mod.size, c.size);
    EXPECT_EQ(mod.hasColor, c.hasColor);
    if (c.hasColor) EXPECT_EQ(mod.color, sf::Color(sf::Uint8(c.r), sf::Uint8(c.g), sf::Uint8(c.b)));
}

// Read down the rows: a description alone is no mod but a name is; gravity 10 is cut to 3 and size
// 0.1 raised to 0.4; colour parts are clamped to 0..255 and need spaces, not commas; keys ignore
// case and spacing, and text after the number is dropped; an unreadable speed gives 0.3, and
// gravity 1e999 gives 0.2; a repeated key keeps its last value; comments, unknown keys and lines
// without a colon make nothing a mod.
INSTANTIATE_TEST_SUITE_P(
    Table, ModKeys,
    ::testing::Values(KeyCase{"description: hello\n", false, 1, 1, 1, false, 0, 0, 0},
                      KeyCase{"description: hello\nname: X\n", true, 1, 1, 1, false, 0, 0, 0},
                      KeyCase{"gravity: 10\n", true, 3, 1, 1, false, 0, 0, 0},
                      KeyCase{"size: 0.1\n", true, 1, 1, 0.4f, false, 0, 0, 0},
                      KeyCase{"color: 300 -4 20\n", true, 1, 1, 1, true, 255, 0, 20},
                      KeyCase{"color: 255,0,0\n", true, 1, 1, 1, false, 0, 0, 0},
                      KeyCase{"  SPEED  :  2.5x \n", true, 1, 2.5f, 1, false, 0, 0, 0},
                      KeyCase{"speed: fast\n", true, 1, 0.3f, 1, false, 0, 0, 0},
                      KeyCase{"speed: 2\nspeed: 1.5\n", true, 1, 1.5f, 1, false, 0, 0, 0},
                      KeyCase{"# name: X\nnobadniks: 1\nno colon here\n", false, 1, 1, 1, false, 0, 0, 0},
                      KeyCase{"gravity: 1e999\n", true, 0.2f, 1, 1, false, 0, 0, 0}));

// The switches are read as numbers, so "yes" and 0 leave them off while 2 and 0.5 turn them on;
// the name loses its outer spaces, and only the first colon splits key from value.
TEST(ModFormat, SwitchesTakeANumberAndKeepTheValuesCase) {
    ModRecord mod;
    parseModText("name:  Moon Jump \ndescription: Hi: there\nrainbow: yes\nonehit: 2\ninfiniteair: 0.5\n"
                 "doublegems: 0\n",
                 mod);
    EXPECT_EQ(mod.name, "Moon Jump");
    EXPECT_EQ(mod.description, "Hi: there");
    EXPECT_FALSE(mod.rainbow);
    EXPECT_TRUE(mod.onehit);
    EXPECT_TRUE(mod.infiniteair);
    EXPECT_FALSE(mod.doublegems);
}

// Only a line that is exactly "code:", with trailing spaces allowed, starts the script; script
// errors count lines from the one after it.
TEST(ModFormat, CodeLineEndsTheSettingsAndStartsTheScript) {
    ModRecord mod;
    EXPECT_TRUE(parseModText("description: only code\ncode:  \non jump:\n  say \"hi\"\n", mod));
    ASSERT_TRUE(mod.script);
    EXPECT_EQ(mod.scriptError, "");

    ModRecord after;  // what follows "code:" is script, never a key
    EXPECT_TRUE(parseModText("code:\non jump:\n  say \"hi\"\nname: not a key\n", after));
    EXPECT_EQ(after.name, "");
    EXPECT_EQ(after.scriptError.rfind("line 3:", 0), 0u) << after.scriptError;

    ModRecord broken;
    EXPECT_TRUE(parseModText("code:\non jump\n", broken));
    EXPECT_EQ(broken.scriptError.rfind("line 1:", 0), 0u) << broken.scriptError;

    // Wrong case, a leading space or a value after the colon make an ordinary key line, and each
    // of these texts is then no mod.
    for (const char* notCode : {"Code:\n", " code:\n", "code: x\n"}) {
        ModRecord other;
        EXPECT_FALSE(parseModText(notCode, other)) << notCode;
        EXPECT_FALSE(other.script);
    }
}

TEST(ModFormat, MissingOrUnreadableFileIsNotAMod) {
    ModRecord mod;
    EXPECT_FALSE(parseModFile("/nonexistent/mod.txt", mod));
}

// Each test gets its own app data folder from TempAppData; root() is a subfolder of it for loose
// folders.
class ModFolders : public ::testing::Test {
protected:
    TempAppData app;
    fs::path root() const { return fs::path(app.dir()) / "folders"; }
};

// mod.txt is taken whatever it holds; without it, one lone subfolder is searched; course.txt is
// skipped and another text file counts only if it reads as a mod, so b.txt wins over a.txt; two
// levels deep, or two candidate subfolders, give an empty path.
TEST_F(ModFolders, FindModFileLooksInTheFolderThenOneWrappedSubFolder) {
    writeFile(root() / "top/mod.txt", "anything at all");
    writeFile(root() / "top/other.txt", "name: Other");
    writeFile(root() / "wrapped/inner/mod.txt", "name: W");
    writeFile(root() / "deep/a/b/mod.txt", "name: Deep");
    writeFile(root() / "course/course.txt", "name: Not Me");
    writeFile(root() / "course/b.txt", "name: B");
    writeFile(root() / "course/a.txt", "description: not a mod");
    writeFile(root() / "onlycourse/course.txt", "name: Course");
    writeFile(root() / "two/x/mod.txt", "name: X");
    writeFile(root() / "two/y/mod.txt", "name: Y");
    EXPECT_EQ(findModFile(root() / "top"), root() / "top/mod.txt");
    EXPECT_EQ(findModFile(root() / "wrapped"), root() / "wrapped/inner/mod.txt");
    EXPECT_EQ(findModFile(root() / "deep"), fs::path());
    EXPECT_EQ(findModFile(root() / "course"), root() / "course/b.txt");
    EXPECT_EQ(findModFile(root() / "onlycourse"), fs::path());
    EXPECT_EQ(findModFile(root() / "two"), fs::path());
}

// Byte order puts "A.TXT" and the capitalised folders before "b.txt"; notes.txt is no mod, the png
// is ignored and the ".unpacking-" folder is skipped, so four entries remain.
TEST_F(ModFolders, ScanReadsFilesAndFoldersInPathOrderWithTheirExtras) {
    fs::path mods = modsFolder(app.dir());
    writeFile(mods / "b.txt", "name: Bee\n");
    writeFile(mods / "A.TXT", "gravity: 2\n");
    writeFile(mods / "notes.txt", "description: just notes\n");
    writeFile(mods / "picture.png", "not a mod");
    writeFile(mods / "Pack/inner/mod.txt", "name: Pack\ncode:\non jump:\n  say \"old\"\n");
    writeFile(mods / "Pack/inner/script.zelk", "on gem:\n  say \"new\"\n");
    writeFile(mods / "Pack/inner/player.png", "x");
    writeFile(mods / "Pack/inner/course.txt", "1\n");
    writeFile(mods / "Blank/mod.txt", "name: Blank\ncode:\non jump:\n  say \"kept\"\n");
    writeFile(mods / "Blank/script.zelk", " \n\t\n");
    writeFile(mods / ".unpacking-1-0/mod.txt", "name: Half Unpacked\n");
    ModList list = scanMods(app.dir());
    ASSERT_EQ(list.size(), 4u);
    // A loose file with no name key is named after its stem and described from its file name.
    EXPECT_EQ(list[0].name, "A");
    EXPECT_EQ(list[0].description, "From A.TXT");
    EXPECT_EQ(list[1].name, "Blank");
    EXPECT_EQ(list[1].script->handlers.at(0).event, "jump");  // a blank script.zelk changes nothing
    EXPECT_EQ(list[2].name, "Pack");
    EXPECT_EQ(list[2].description, "A mod pack");
    // A wrapped mod's path is the outer folder, while its extras come from the inner one.
    EXPECT_EQ(list[2].path, mods / "Pack");
    EXPECT_EQ(list[2].script->handlers.at(0).event, "gem");  // script.zelk replaces "code:"
    EXPECT_EQ(list[2].picturePath, mods / "Pack/inner/player.png");
    EXPECT_EQ(list[2].coursePath, mods / "Pack/inner/course.txt");
    EXPECT_TRUE(list[2].musicPath.empty());
    EXPECT_EQ(list[3].name, "Bee");
}

// Both "Twin" mods match one line, the "\r" is stripped, and "solo" misses "Solo".
TEST_F(ModFolders, EnabledListSwitchesModsByExactNameAndIsWrittenInListOrder) {
    fs::path mods = modsFolder(app.dir());
    writeFile(mods / "a.txt", "name: Twin\n");
    writeFile(mods / "b.txt", "name: Twin\n");
    writeFile(mods / "c.txt", "name: Solo\n");
    app.write("mods_enabled.txt", "Twin\r\nsolo\n");
    ModList list = scanMods(app.dir());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].enabled);
    EXPECT_TRUE(list[1].enabled);
    EXPECT_FALSE(list[2].enabled);  // names match exactly
    list[2].enabled = true;
    list[0].enabled = false;
    ASSERT_TRUE(saveEnabledMods(list, app.dir()));
    // Saving writes each enabled mod's name in list order; the disabled first twin leaves the
    // enabled second to write "Twin".
    EXPECT_EQ(app.read("mods_enabled.txt"), "Twin\nSolo\n");
    // Three, because the one "Twin" line enables both twins again on the rescan.
    EXPECT_EQ(countEnabledMods(scanMods(app.dir())), 3);  // the twins go together
}

// A mod's name is a line of the enabled list: a line end or other control
// character in it, from its file's name or its "name:" key, would split the
// list or make a name that can never match again.
TEST_F(ModFolders, ControlCharactersNeverReachTheEnabledList) {
    fs::path mods = modsFolder(app.dir());
    writeFile(mods / "Evil\nTwin.txt", "gravity: 2\n");
    writeFile(mods / "keyed.txt", "name: Bell\a \x7fRinger\rX\n");
    writeFile(mods / "blank.txt", "name: \x01\x02\n");  // emptied as an empty name is
    ModList list = scanMods(app.dir());
    ASSERT_EQ(list.size(), 3u);
    // Byte order sorts the newline in "Evil\nTwin" before the letters of "blank" and "keyed"; the
    // bell, delete and carriage return are removed, not replaced.
    EXPECT_EQ(list[0].name, "EvilTwin");
    EXPECT_EQ(list[1].name, "");
    EXPECT_EQ(list[2].name, "Bell RingerX");
    for (ModRecord& mod : list) mod.enabled = true;
    ASSERT_TRUE(saveEnabledMods(list, app.dir()));
    // The empty name still writes an empty line, and the rescan matches it back, giving three
    // again.
    EXPECT_EQ(app.read("mods_enabled.txt"), "EvilTwin\n\nBell RingerX\n");
    EXPECT_EQ(countEnabledMods(scanMods(app.dir())), 3);
}

// Builds an enabled mod with the given speed and size, leaving gravity at its default.
ModRecord enabledMod(float speed, float size) {
    ModRecord m;
    m.enabled = true;
    m.speed = speed;
    m.size = size;
    return m;
}

// Enabled factors multiply: speed 2×1.5=3 gives 840 from a base of 280, and gravity 3×3=9 gives
// 10800 from 1200; size 1.5×1.5=2.25 is cut to 1.6, so the radius of 25 becomes 40; the disabled
// third mod counts for nothing.
TEST(ModEffectsTest, FactorsMultiplyAndOnlyTheSizeIsClampedAgain) {
    ModList mods{enabledMod(2.f, 1.5f), enabledMod(1.5f, 1.5f), enabledMod(3.f, 0.4f)};
    mods[2].enabled = false;
    mods[0].gravity = mods[1].gravity = 3.f;
    ModEffects e = combineMods(mods);
    EXPECT_FLOAT_EQ(e.runSpeed, 840.f);
    EXPECT_FLOAT_EQ(e.radius, 40.f);
    EXPECT_FLOAT_EQ(e.gravity, 10800.f);
    EXPECT_FLOAT_EQ(e.jumpVelocity, -500.f);
    EXPECT_EQ(combineMods({}).radius, 25.f);
}

// nobadniks and three.ogg belong only to the disabled fourth mod, so neither applies; of the two
// enabled colours the later, blue, is kept.
TEST(ModEffectsTest, FlagsAddLastColourWinsFirstMusicDecides) {
    ModList mods(4);
    for (ModRecord& m : mods) m.enabled = true;
    mods[0].onehit = true;
    mods[1].hasColor = true, mods[1].color = sf::Color::Red;
    mods[2].hasColor = true, mods[2].color = sf::Color::Blue, mods[2].musicPath = "two.ogg";
    mods[3].musicPath = "three.ogg", mods[3].nobadniks = true;
    mods[3].enabled = false;
    ModEffects e = combineMods(mods);
    EXPECT_TRUE(e.onehit);
    EXPECT_FALSE(e.nobadniks);
    EXPECT_EQ(e.color, sf::Color::Blue);
    EXPECT_EQ(e.musicPath, "two.ogg");
}

// An 80-character description is cut to 51 characters plus "..." while the course mark is present
// and to 67 without it; marks follow in picture, music, course, code order, and a script error
// replaces the whole line.
TEST(ModDetail, ExtrasAreMarkedAndLongLinesCutToTheirRoom) {
    ModRecord m;
    m.description = std::string(80, 'd');
    m.coursePath = "course.txt";
    EXPECT_EQ(modDetailLine(m).text, std::string(51, 'd') + "...");
    m.coursePath.clear();
    EXPECT_EQ(modDetailLine(m).text, std::string(67, 'd') + "...");
    m.description = "Short";
    m.picturePath = "p.png";
    m.musicPath = "m.ogg";
    m.coursePath = "c.txt";
    m.script = std::make_shared<zelk::Script>();
    EXPECT_EQ(modDetailLine(m).text, "Short  [picture]  [music]  [course]  [code]");
    m.scriptError = "line 3: unknown step";
    ModDetail d = modDetailLine(m);
    EXPECT_TRUE(d.codeProblem);
    EXPECT_EQ(d.text, "Code problem, line 3: unknown step");
}

}  // namespace
