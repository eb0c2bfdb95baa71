// The mods list: switch mods on and off, play a mod's course, delete a mod,
// open the modding guide or the mods folder.
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>
#include <algorithm>

#include "app/game_state.h"
#include "app/installed_mods.h"
#include "app/maker_play.h"
#include "app/menus.h"
#include "app/screen_table.h"
#include "app/screens/mods_page.h"
#include "app/screens/page_frame.h"
#include "app/sound.h"
#include "app/text_util.h"
#include "maker/maker_file.h"
#include "mods/mod_detail.h"
#include "mods/mod_list.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Row r's buttons sit at y 86 + 62 * r and are 48 high; drawRow's band reaches 4 pixels beyond
// each side. Row 6 ends at 506, above the bottom buttons at 530.
constexpr float kRowTop = 86.f, kRowStep = 62.f, kRowHeight = 48.f;

void leave(GameState& gs) {
    // Clears a pending delete so the screen reopens with plain Delete labels.
    gs.modsPage.confirmMod = -1;
    gs.screen = Screen::Title;
}

// A rescan can change list indices, so the page and the pending delete are reset.
void reload(GameState& gs) {
    rescanMods(gs);
    gs.modsPage.page = 0;
    gs.modsPage.confirmMod = -1;
}

void toggle(GameState& gs, ModRecord& mod) {
    mod.enabled = !mod.enabled;
    // The enabled set is saved to app data first, then the mods are applied at once.
    saveEnabledMods(gs.installedMods.list, appDataDir());
    applyMods(gs);
    playEffect(gs, "gem");
}

void remove(GameState& gs, int index) {
    ModsPageState& page = gs.modsPage;
    // Deleting takes two presses on the same mod: the first only records it, and layOutModsButtons
    // relabels it "Sure?". Pressing another mod's Delete moves the confirmation there.
    if (page.confirmMod != index) {  // the first press asks
        page.confirmMod = index;
        return;
    }
    ModRecord& mod = gs.installedMods.list[size_t(index)];
    std::error_code ec;
    // The error_code overload reports failure without throwing, and the result is not checked.
    fs::remove_all(mod.path, ec);  // what is left shows in the next scan
    mod.enabled = false;
    saveEnabledMods(gs.installedMods.list, appDataDir());
    rescanMods(gs);
    page.confirmMod = -1;
    // Keeps the page in range when the last page empties: with 8 mods, deleting one leaves 7 and
    // page 1 becomes min(1, 0) = 0. modsPageCount is at least 1, so the page never goes negative.
    page.page = std::min(page.page, modsPageCount(gs) - 1);
}

// The mod's course goes into the course maker's course, as a step the
// player can undo there, and is played as a test.
void playCourse(GameState& gs, const ModRecord& mod) {
    MakerCourse course = clearedMakerCourse();
    // Loads into a fresh cleared course, so a failed load returns before the maker's course is
    // touched.
    if (!loadMakerCourse(mod.coursePath.string(), course)) return;
    // The undo snapshot is taken before the course is overwritten.
    rememberForUndo(gs.maker);
    gs.maker.course = course;
    gs.maker.unsaved = true;
    playMakerCourse(gs);
    // Set after playMakerCourse, so the mod's name is the round message that shows.
    gs.world.round.messageText = mod.name;
}

void addButton(GameState& gs, const std::string& label, sf::FloatRect box, ModsAction action, int mod = -1) {
    // Passes the font only when it loaded, otherwise null.
    gs.modsPage.buttons.push_back(
        {makeButton(gs.fontLoaded ? &gs.font : nullptr, label, box.left, box.top, box.width, box.height), action, mod});
}

void drawRow(const GameState& gs, sf::RenderTarget& target, const ModRecord& mod, int row) {
    float top = kRowTop + kRowStep * float(row);
    sf::RectangleShape band({720.f, kRowHeight + 8.f});
    band.setPosition(40.f, top - 4.f);
    band.setFillColor(mod.enabled ? sf::Color(40, 60, 70, 200) : sf::Color(30, 30, 45, 200));
    target.draw(band);
    sf::Text name(mod.name, gs.font, 20);
    name.setFillColor(mod.enabled ? sf::Color(150, 255, 170) : sf::Color::White);
    name.setPosition(135.f, top + 2.f);
    target.draw(name);
    ModDetail detail = modDetailLine(mod);
    sf::Text line(detail.text, gs.font, 14);
    line.setFillColor(detail.codeProblem ? sf::Color(255, 130, 110) : sf::Color(190, 190, 215));
    line.setPosition(135.f, top + 28.f);
    target.draw(line);
}

void drawTexts(const GameState& gs, sf::RenderTarget& target) {
    drawScreenHeading(gs, target, "MODS");
    target.draw(centredText(gs.font,
                            "Get mods from the Zelkland Mods website, then drag\nthe file onto this "
                            "window. They all work together.",
                            14, {400.f, 64.f}, sf::Color(200, 200, 230)));
    const ModList& mods = gs.installedMods.list;
    if (mods.empty()) {
        target.draw(centredText(gs.font,
                                "No mods installed yet!\n\n1. Press Get Mods to open the mods website.\n"
                                "2. Download a mod or mod pack.\n3. Drag the file onto this window. Done!",
                                22, {400.f, 290.f}, sf::Color::White));
        return;
    }
    // Page p shows mods p * 7 to p * 7 + 6; the last page may be short.
    int first = gs.modsPage.page * kModsPerPage;
    for (int row = 0; row < kModsPerPage && first + row < int(mods.size()); ++row)
        drawRow(gs, target, mods[size_t(first + row)], row);
    std::string pages = std::to_string(gs.modsPage.page + 1) + "/" + std::to_string(modsPageCount(gs));
    target.draw(centredText(gs.font, pages, 20, {575.f, 555.f}, sf::Color::White));
}

void draw(const GameState& gs, sf::RenderTarget& target) {
    drawTitleSceneUnderPage(gs, target);
    // Texts need the font; the buttons are drawn by the separate drawButtons hook.
    if (gs.fontLoaded) drawTexts(gs, target);
}

void drawButtons(const GameState& gs, sf::RenderTarget& target) {
    for (const ModsButton& b : gs.modsPage.buttons) drawButton(b.button, target);
}

void click(GameState& gs, sf::Vector2f p) {
    for (const ModsButton& b : gs.modsPage.buttons)
        if (buttonHit(b.button, p)) {
            ModsAction action = b.action;
            int mod = b.mod;
            pressModsButton(gs, action, mod);  // may rebuild the list: copied first
            // Returning at once stops the loop from walking a buttons vector that
            // layOutModsButtons may have cleared and rebuilt.
            return;
        }
}

}  // namespace

int modsPageCount(const GameState& gs) {
    int n = int(gs.installedMods.list.size());
    // Ceiling division with a floor of 1: 0 mods give 1 page, 7 give 1, and 8 give 2.
    return std::max(1, (n + kModsPerPage - 1) / kModsPerPage);
}

// Runs as the screen's update hook and again after each press, so labels such as "Sure?" and
// ON/OFF follow the state.
void layOutModsButtons(GameState& gs) {
    ModsPageState& page = gs.modsPage;
    page.buttons.clear();
    const ModList& mods = gs.installedMods.list;
    int first = page.page * kModsPerPage;
    for (int row = 0; row < kModsPerPage && first + row < int(mods.size()); ++row) {
        int index = first + row;
        const ModRecord& mod = mods[size_t(index)];
        float top = kRowTop + kRowStep * float(row);
        addButton(gs, mod.enabled ? "ON" : "OFF", {40.f, top, 80.f, kRowHeight}, ModsAction::Toggle, index);
        // Play appears only for mods that have a course path.
        if (!mod.coursePath.empty()) addButton(gs, "Play", {520.f, top, 90.f, kRowHeight}, ModsAction::Play, index);
        addButton(gs, page.confirmMod == index ? "Sure?" : "Delete", {650.f, top, 110.f, kRowHeight},
                  ModsAction::Delete, index);
    }
    addButton(gs, "Back", {40.f, 530.f, 100.f, 50.f}, ModsAction::Back);
    addButton(gs, "Get Mods", {150.f, 530.f, 150.f, 50.f}, ModsAction::GetMods);
    addButton(gs, "Reload", {310.f, 530.f, 100.f, 50.f}, ModsAction::Reload);
    addButton(gs, "Folder", {420.f, 530.f, 100.f, 50.f}, ModsAction::Folder);
    addButton(gs, "<", {630.f, 530.f, 60.f, 50.f}, ModsAction::PreviousPage);
    addButton(gs, ">", {700.f, 530.f, 60.f, 50.f}, ModsAction::NextPage);
    // Enabled toggles are recoloured green after they are made.
    for (ModsButton& b : page.buttons)
        if (b.action == ModsAction::Toggle && gs.installedMods.list[size_t(b.mod)].enabled)
            b.button.shape.setFillColor(sf::Color(40, 120, 70));
}

void pressModsButton(GameState& gs, ModsAction action, int mod) {
    ModList& mods = gs.installedMods.list;
    bool rowAction = action == ModsAction::Toggle || action == ModsAction::Play || action == ModsAction::Delete;
    // A row action whose index is outside the current list is ignored.
    if (rowAction && (mod < 0 || mod >= int(mods.size()))) return;
    // The page count is taken before the action runs.
    int pages = modsPageCount(gs);
    switch (action) {
        case ModsAction::Toggle: toggle(gs, mods[size_t(mod)]); break;
        case ModsAction::Play: playCourse(gs, mods[size_t(mod)]); break;
        case ModsAction::Delete: remove(gs, mod); break;
        case ModsAction::Back: leave(gs); break;
        case ModsAction::GetMods: openExternal(shippedFilePath("docs/mods.html")); break;
        case ModsAction::Reload: reload(gs); break;
        case ModsAction::Folder: openExternal(modsFolder(appDataDir()).string()); break;
        // Both arrows wrap: with 3 pages, going back from page 0 gives (0 + 3 - 1) % 3 = 2, and
        // adding pages keeps the sum non-negative.
        case ModsAction::PreviousPage: gs.modsPage.page = (gs.modsPage.page + pages - 1) % pages; break;
        case ModsAction::NextPage: gs.modsPage.page = (gs.modsPage.page + 1) % pages; break;
    }
    // Relays the buttons only if still on Mods, since Back switches to the title.
    if (gs.screen == Screen::Mods) layOutModsButtons(gs);
}

const ScreenRow kModsScreen = [] {
    ScreenRow row;
    row.padButtons = [](const GameState& gs, std::vector<const Button*>& list) {
        // Pointers into gs.modsPage.buttons, which layOutModsButtons clears and rebuilds.
        for (const ModsButton& b : gs.modsPage.buttons) list.push_back(&b.button);
    };
    row.menuClick = click;
    row.back = leave;
    row.update = layOutModsButtons;
    row.draw = draw;
    row.drawButtons = drawButtons;
    row.music = MusicRule::Menu;
    return row;
}();
