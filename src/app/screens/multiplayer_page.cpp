// The Multiplayer screen's main page: Local or Global, the player's name,
// hosting, joining by code, and (Local) the lobbies found on the network.
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include "app/game_state.h"
#include "app/multiplayer.h"
#include "app/screens/multiplayer_pages.h"
#include "app/screens/page_frame.h"
#include "app/sound.h"
#include "app/text_util.h"
#include "net/invite.h"

namespace {

// The tab that matches gs.multiplayer.globalTab is filled with kTabOn and the other with kTabOff;
// drawTabs applies these to copies of the buttons.
const sf::Color kTabOn(70, 90, 160), kTabOff(45, 45, 70);
// kGrey is for a field's hint and the "Looking for lobbies..." line; kFailure is for the lobby's
// last failure text at the bottom of the page.
const sf::Color kGrey(150, 150, 165), kFailure(255, 130, 130);

// Shown only on the Global tab, wrapped at 66 characters at y 350, in the same place where the
// Local tab shows the list of found lobbies.
const char* const kGlobalHelp =
    "When you host, the game asks your router to let your friends in. If your router won't, forward TCP port "
    "47777 to your device in the router's settings. Friends on your own Wi-Fi should use Local instead - a "
    "Global code usually doesn't work from the same Wi-Fi, so test it from another connection, like a phone "
    "on mobile data.";

// For example, hostName "Kit" with playersText "2/4" gives "Kit's lobby   (2/4)"; the three spaces
// keep the count apart from the name on the button.
std::string listingLabel(const LobbyListing& l) { return l.hostName + "'s lobby   (" + l.playersText + ")"; }

// Hosts on whichever tab is showing. On success it switches to the Lobby page and plays "gem"; on
// failure it stays on this page and plays "hurt".
void hostFromPage(GameState& gs) {
    bool global = gs.multiplayer.globalTab;
    if (hostLobby(gs.lobby, global, gs.playerName, gs.world.progress.world, gs.world.progress.character)) {
        gs.multiplayer.page = MultiplayerPage::Lobby;
        playEffect(gs, "gem");
    } else {
        playEffect(gs, "hurt");
    }
}

// Joins a found LAN lobby by its address and port. Unlike hostFromPage, a failed join plays no
// sound and leaves the page unchanged.
void joinListing(GameState& gs, const LobbyListing& l) {
    if (joinLobby(gs.lobby, l.address, l.port, false, gs.playerName, gs.world.progress.world,
                  gs.world.progress.character))
        gs.multiplayer.page = MultiplayerPage::Lobby;
}

// Draws a text box. When focused, it shows the value with a trailing "_" caret and a yellow
// outline. An empty value that is not focused shows the hint in grey instead.
void drawField(const GameState& gs, sf::RenderTarget& target, sf::FloatRect box, const std::string& value,
               const std::string& hint, bool focused) {
    sf::RectangleShape r({box.width, box.height});
    r.setPosition(box.left, box.top);
    r.setFillColor(sf::Color(25, 25, 45));
    r.setOutlineThickness(2.f);
    r.setOutlineColor(focused ? sf::Color(255, 230, 140) : sf::Color(140, 140, 200));
    target.draw(r);
    // A focused empty field shows just "_" rather than the hint, so the hint appears only while
    // the field is idle.
    bool empty = value.empty() && !focused;
    std::string shown = empty ? hint : value + (focused ? "_" : "");
    mpdraw::text(gs, target, shown, 20, box.left + 10.f, box.top + 7.f, empty ? kGrey : sf::Color::White);
}

void drawTabs(const GameState& gs, sf::RenderTarget& target) {
    const MultiplayerButtons& b = gs.multiplayer.buttons;
    // The buttons are copied because gs is const here, and so that the fill colour never sticks to
    // the stored buttons.
    Button local = b.localTab, global = b.globalTab;
    local.shape.setFillColor(gs.multiplayer.globalTab ? kTabOff : kTabOn);
    global.shape.setFillColor(gs.multiplayer.globalTab ? kTabOn : kTabOff);
    drawButton(local, target);
    drawButton(global, target);
    mpdraw::text(gs, target,
                 gs.multiplayer.globalTab ? "Play with friends anywhere, over the internet."
                                          : "Play with people on the same Wi-Fi.",
                 17, 40, 132);
}

void drawLanList(const GameState& gs, sf::RenderTarget& target) {
    mpdraw::text(gs, target, "Lobbies on your Wi-Fi:", 18, 200, 380);
    const auto& listings = gs.lobby.discovery.listings;
    if (listings.empty()) mpdraw::text(gs, target, "Looking for lobbies...", 16, 200, 412, kGrey);
    // At most three listings are drawn, each on a copy of the matching lanList button, so the
    // label set here is not kept in gs.
    for (std::size_t i = 0; i < listings.size() && i < 3; ++i) {
        Button b = gs.multiplayer.buttons.lanList[i];
        setButtonLabel(b, listingLabel(listings[i]));
        drawButton(b, target);
    }
}

}  // namespace

// The text fields take the click first, so focus follows every click, even one that also hits a
// button. After that, only the first button hit in this chain acts. The LAN list is tried only on
// the Local tab and only up to the smaller of the button count and the listing count.
void clickMainPage(GameState& gs, sf::Vector2f p) {
    clickTextFields(gs, p, kNameFieldBox, kCodeFieldBox);
    const MultiplayerButtons& b = gs.multiplayer.buttons;
    if (buttonHit(b.localTab, p)) gs.multiplayer.globalTab = false;
    else if (buttonHit(b.globalTab, p)) gs.multiplayer.globalTab = true;
    else if (buttonHit(b.host, p)) hostFromPage(gs);
    else if (buttonHit(b.paste, p)) pasteInvite(gs);
    else if (buttonHit(b.join, p)) joinInviteFromField(gs);
    else if (buttonHit(b.back, p)) gs.screen = Screen::Title;
    else if (!gs.multiplayer.globalTab)
        for (std::size_t i = 0; i < b.lanList.size() && i < gs.lobby.discovery.listings.size(); ++i)
            if (buttonHit(b.lanList[i], p)) {
                // Stops at the first listing hit, since joining may already have switched the
                // page.
                joinListing(gs, gs.lobby.discovery.listings[i]);
                return;
            }
}

void drawMainPage(const GameState& gs, sf::RenderTarget& target) {
    const MultiplayerButtons& b = gs.multiplayer.buttons;
    bool global = gs.multiplayer.globalTab;
    drawScreenHeading(gs, target, "MULTIPLAYER");
    drawTabs(gs, target);
    mpdraw::text(gs, target, "Your name", 20, 40, 176);
    drawField(gs, target, kNameFieldBox, gs.playerName, "", gs.menus.focusedField == TextField::Name);
    drawButton(b.host, target);
    mpdraw::text(gs, target, global ? "Got an invite code from a friend? Type it here:" : "Join with an invite code:",
                 18, 40, 254);
    // "ZELK-ABC-DEFG" is only the grey hint shown while the field is empty and unfocused; it is
    // never a value.
    drawField(gs, target, kCodeFieldBox, gs.inviteField, "ZELK-ABC-DEFG", gs.menus.focusedField == TextField::Invite);
    drawButton(b.paste, target);
    drawButton(b.join, target);
    if (global)
        mpdraw::text(gs, target, wrapAtCharacters(kGlobalHelp, 66), 16, 40, 350, sf::Color(210, 210, 230));
    else
        drawLanList(gs, target);
    drawButton(b.back, target);
    // The failure text appears only while lastFailure is non-empty, wrapped at 62 characters under
    // the page's buttons.
    if (!gs.lobby.lastFailure.empty())
        mpdraw::text(gs, target, wrapAtCharacters(gs.lobby.lastFailure, 62), 15, 210, 550, kFailure);
}

namespace mpdraw {

// Places the text's top-left corner at (x, y) and gives it a 1 px dark, partly transparent outline
// so it stays readable over the card.
void text(const GameState& gs, sf::RenderTarget& target, const std::string& s, unsigned size, float x, float y,
          sf::Color colour) {
    sf::Text t(s, gs.font, size);
    t.setPosition(x, y);
    t.setFillColor(colour);
    t.setOutlineThickness(1.f);
    t.setOutlineColor(sf::Color(10, 10, 25, 200));
    target.draw(t);
}

}  // namespace mpdraw
