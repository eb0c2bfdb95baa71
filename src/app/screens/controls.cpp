// Controls: each action's keys and pad buttons, and binding new ones.
#include <SFML/Graphics/Text.hpp>

#include "app/game_state.h"
#include "app/menus_internal.h"
#include "app/menus.h"
#include "app/screen_table.h"
#include "app/screens/controls_page.h"
#include "app/screens/page_frame.h"
#include "app/sound.h"

namespace {

// Row a's top is 92 + 52 * a and it is 44 high, so rows have 8 between them; row 3 starts at 248.
constexpr float kRowLeft = 60.f, kRowWidth = 680.f, kRowTop = 92.f, kRowStep = 52.f, kRowHeight = 44.f;
constexpr float kKeyColumn = 420.f, kPadColumn = 655.f;  // centres of the two columns
const sf::Color kWaitingFill(110, 90, 30);
const sf::Color kTitleColour(255, 230, 140);

const char* const kLayoutNote =
    "Keys follow your keyboard layout (AZERTY: set Left to Q and Jump to Z).\n"
    "Esc always pauses and goes back; the arrow keys always steer flights.";

void tell(GameState& gs, const std::string& message) { gs.controlsPage.message = message; }

// What binding did, in words: "K moved from Flap to Jump", or "Jump: K".
void reportBinding(GameState& gs, Action action, const std::string& name, const MoveReport& report) {
    // movedFrom is set when the key or button was taken from another action.
    if (report.movedFrom)
        tell(gs, name + " moved from " + actionTitle(*report.movedFrom) + " to " + actionTitle(action));
    else
        tell(gs, std::string(actionTitle(action)) + ": " + name);
}

// Ends the wait, stores the controls, and rebuilds the world's key names so in-game text shows the
// new binding.
void finishBinding(GameState& gs) {
    gs.controlsPage.waiting = -1;
    saveControls(gs.controls);
    gs.world.keyNames = keyNamesOf(gs.controls);
    playEffect(gs, "gem");
}

void leave(GameState& gs) {
    // Leaving always ends any wait, so coming back does not find a row still waiting.
    gs.controlsPage.waiting = -1;
    gs.screen = Screen::Options;
}

// Clicking a row starts its wait, replacing any other; Reset restores and stores the defaults; a
// click on none of the buttons cancels a wait in progress.
void click(GameState& gs, sf::Vector2f p) {
    ControlsPageState& page = gs.controlsPage;
    for (int a = 0; a < kActionCount; ++a) {
        if (!buttonHit(page.rows[size_t(a)], p)) continue;
        page.waiting = a;
        tell(gs, std::string("Press a key or a pad button for ") + actionTitle(Action(a)) +
                     "  (Esc or the stick cancels)");
        return;
    }
    if (buttonHit(page.reset, p)) {
        gs.controls = defaultControls();
        page.waiting = -1;
        saveControls(gs.controls);
        gs.world.keyNames = keyNamesOf(gs.controls);
        tell(gs, "Every action has its default keys again");
    } else if (buttonHit(page.back, p)) {
        leave(gs);
    } else if (page.waiting >= 0) {
        cancelControlsWait(gs);  // a click beside the rows
    }
}

sf::Text text(const GameState& gs, const std::string& s, unsigned size, sf::Color colour) {
    sf::Text t(s, gs.font, size);
    t.setFillColor(colour);
    return t;
}

// The middle of a capital letter below a text's top, so that texts with and
// without descenders sit on one line.
float capitalMiddle(const GameState& gs, unsigned size) {
    // The capital X is measured at the same size, so texts with and without descenders get the
    // same vertical origin.
    sf::FloatRect b = sf::Text("X", gs.font, size).getLocalBounds();
    return b.top + b.height / 2.f;
}

// A text centred on x, its capitals' middle on y.
void drawCentred(const GameState& gs, sf::RenderTarget& target, const std::string& s, unsigned size,
                 sf::Vector2f at, sf::Color colour) {
    sf::Text t = text(gs, s, size, colour);
    sf::FloatRect b = t.getLocalBounds();
    t.setOrigin(b.left + b.width / 2.f, capitalMiddle(gs, size));
    t.setPosition(at);
    target.draw(t);
}

void drawRow(const GameState& gs, sf::RenderTarget& target, int a) {
    const ControlsPageState& page = gs.controlsPage;
    const Button& row = page.rows[size_t(a)];
    bool waiting = page.waiting == a;
    // The shape is copied so the waiting colour never touches the stored button.
    sf::RectangleShape shape = row.shape;
    if (waiting) shape.setFillColor(kWaitingFill);
    target.draw(shape);
    float middle = row.shape.getPosition().y + kRowHeight / 2.f;
    sf::Text name = text(gs, actionTitle(Action(a)), 22, sf::Color::White);
    name.setOrigin(name.getLocalBounds().left, capitalMiddle(gs, 22));
    name.setPosition(kRowLeft + 20.f, middle);
    target.draw(name);
    const Binding& binding = gs.controls.of(Action(a));
    sf::Color value = waiting ? kTitleColour : sf::Color::White;
    // A waiting row shows prompts in place of its current keys and pad buttons.
    drawCentred(gs, target, waiting ? "press a key..." : keysText(binding), 22, {kKeyColumn, middle}, value);
    drawCentred(gs, target, waiting ? "...or a button" : padsText(binding), 22, {kPadColumn, middle}, value);
}

void draw(const GameState& gs, sf::RenderTarget& target) {
    const ControlsPageState& page = gs.controlsPage;
    drawScreenHeading(gs, target, "CONTROLS");
    drawCentred(gs, target, "Keyboard", 16, {kKeyColumn, 76.f}, kTitleColour);
    drawCentred(gs, target, "Pad", 16, {kPadColumn, 76.f}, kTitleColour);
    for (int a = 0; a < kActionCount; ++a) drawRow(gs, target, a);
    // The last binding message is centred under the rows.
    drawCentred(gs, target, page.message, 20, {400.f, 468.f}, kTitleColour);
    sf::Text note = text(gs, kLayoutNote, 13, sf::Color(200, 200, 220));
    note.setPosition(200.f, 488.f);
    target.draw(note);
    drawButton(page.reset, target);
    drawButton(page.back, target);
}

}  // namespace

void buildControlsPage(GameState& gs) {
    // A null font is passed when none loaded; row labels stay empty because drawRow draws its own
    // texts.
    const sf::Font* font = gs.fontLoaded ? &gs.font : nullptr;
    ControlsPageState& page = gs.controlsPage;
    for (int a = 0; a < kActionCount; ++a)
        page.rows[size_t(a)] = makeButton(font, "", kRowLeft, kRowTop + kRowStep * float(a), kRowWidth, kRowHeight);
    page.reset = makeButton(font, "Reset to defaults", 520, 530, 240, 50);
    page.back = makeButton(font, "Back", 40, 530, 150, 50);
}

void openControlsPage(GameState& gs) {
    gs.controlsPage.waiting = -1;
    gs.controlsPage.message.clear();
    gs.screen = Screen::Controls;
}

bool controlsPageWaiting(const GameState& gs) {
    // A wait counts only while the Controls screen is shown.
    return gs.screen == Screen::Controls && gs.controlsPage.waiting >= 0;
}

bool controlsPageKey(GameState& gs, sf::Keyboard::Key key) {
    // Returns false when nothing waits, so the shell handles the key as usual.
    if (!controlsPageWaiting(gs)) return false;
    if (key == sf::Keyboard::Escape) {
        cancelControlsWait(gs);
        return true;
    }
    // The key is taken but not bound, and the row keeps waiting for another one.
    if (!keyCanBeBound(key)) {  // SFML knows no name for it: it could not be told apart later
        tell(gs, "The game can't tell that key apart - try another");
        return true;
    }
    Action action = Action(gs.controlsPage.waiting);
    reportBinding(gs, action, controlKeyName(key), bindKey(gs.controls, action, key));
    finishBinding(gs);
    return true;
}

void controlsPagePadButton(GameState& gs, int button) {
    // Buttons outside 0..kBindablePadButtons-1 are ignored and the row keeps waiting.
    if (!controlsPageWaiting(gs) || button < 0 || button >= kBindablePadButtons) return;
    Action action = Action(gs.controlsPage.waiting);
    reportBinding(gs, action, "Pad " + padButtonName(button), bindPad(gs.controls, action, button));
    finishBinding(gs);
}

void cancelControlsWait(GameState& gs) {
    gs.controlsPage.waiting = -1;
    tell(gs, "Nothing changed");
}

const ScreenRow kControlsScreen = [] {
    ScreenRow row;
    row.buildButtons = [](GameState& gs, const ButtonMaker&) { buildControlsPage(gs); };
    row.padButtons = [](const GameState& gs, std::vector<const Button*>& list) {
        for (const Button& row : gs.controlsPage.rows) list.push_back(&row);
        list.push_back(&gs.controlsPage.reset);
        list.push_back(&gs.controlsPage.back);
    };
    // Taking keys here runs before the shell's own keys, so Esc during a wait cancels it instead
    // of going back.
    row.keyPressed = [](GameState& gs, sf::Keyboard::Key key, bool) { return controlsPageKey(gs, key); };
    row.menuClick = click;
    row.drawButtons = draw;
    row.back = leave;
    row.music = MusicRule::Menu;
    return row;
}();
