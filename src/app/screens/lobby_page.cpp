// The Multiplayer screen's Lobby page: joining, then the lobby itself with
// its code, the players, the character and (host) the round to play.
#include <SFML/Graphics/Text.hpp>
#include <cstdio>

#include "app/game_state.h"
#include "app/multiplayer.h"
#include "app/screens/multiplayer_pages.h"
#include "app/screens/page_frame.h"
#include "app/sound.h"
#include "app/text_util.h"
#include "game/cast/zones.h"
#include "game/draw/character_shape.h"

namespace {

// Indexed by act minus one; readers use (act - 1 + 3) % 3, so acts 1 to 3 give 0 to 2 and an act
// of 0 gives "Boss".
const char* const kActNames[3] = {"Act 1", "Mini Boss", "Boss"};
const sf::Color kAccent(255, 230, 140), kGrey(170, 170, 190);

// Zero to three dots, cycling three times a second.
std::string dots(const GameState& gs) {
    // Elapsed seconds times three, truncated, then modulo 4, so the count runs 0, 1, 2, 3 and
    // repeats every 4/3 s: at 1.0 s it shows 3 dots, and at 1.4 s it shows none.
    int n = int(gs.animationClock.getElapsedTime().asSeconds() * 3.f) % 4;
    return std::string(std::size_t(n), '.');
}

// Every character of both worlds in one ring: world 0's, then world 1's.
void stepCharacter(GameState& gs, int step) {
    // Stepping past either end of one world's list crosses into the other world. A step of -1 from
    // index 0 of world 0 lands on the last character of world 1, and +1 past the last of world 1
    // lands on index 0 of world 0.
    int table = gs.lobby.ownTable, index = gs.lobby.ownIndex + step;
    if (index < 0) {
        table = 1 - table;
        index = characterCount(table) - 1;
    } else if (index >= characterCount(table)) {
        table = 1 - table;
        index = 0;
    }
    setCharacter(gs.lobby, table, index);
}

void stepZone(GameState& gs, int step) {
    LobbyRoundSettings r = gs.lobby.round;
    // Both worlds' zones are numbered in one range as world * kZonesPerWorld + zone. Adding 2 *
    // kZonesPerWorld before the modulo keeps a -1 step non-negative, so world 0 zone 0 stepping
    // back lands on the last zone of world 1.
    int number = (r.world * kZonesPerWorld + r.zone + step + 2 * kZonesPerWorld) % (2 * kZonesPerWorld);
    r.world = number / kZonesPerWorld;
    r.zone = number % kZonesPerWorld;
    setRoundSettings(gs.lobby, r);
}

void stepAct(GameState& gs, int step) {
    LobbyRoundSettings r = gs.lobby.round;
    // Acts cycle 1, 2, 3: act 3 with +1 gives (2 + 1 + 3) % 3 + 1 = 1, and act 1 with -1 gives (0
    // - 1 + 3) % 3 + 1 = 3.
    r.act = (r.act - 1 + step + 3) % 3 + 1;
    setRoundSettings(gs.lobby, r);
}

void toggleMode(GameState& gs) {
    LobbyRoundSettings r = gs.lobby.round;
    // There are only two modes, so both mode arrows flip between them.
    r.mode = r.mode == RoundMode::Race ? RoundMode::Together : RoundMode::Race;
    setRoundSettings(gs.lobby, r);
}

void clickHostSettings(GameState& gs, sf::Vector2f p) {
    const MultiplayerButtons& b = gs.multiplayer.buttons;
    // Reached only for the host, from clickLobbyPage; the first button hit wins.
    if (buttonHit(b.zonePrev, p)) stepZone(gs, -1);
    else if (buttonHit(b.zoneNext, p)) stepZone(gs, 1);
    else if (buttonHit(b.actPrev, p)) stepAct(gs, -1);
    else if (buttonHit(b.actNext, p)) stepAct(gs, 1);
    else if (buttonHit(b.modePrev, p) || buttonHit(b.modeNext, p)) toggleMode(gs);
    else if (buttonHit(b.start, p)) startLobbyRound(gs.lobby);
}

std::string courseName(const LobbyRoundSettings& r) {
    return zoneAt(r.world, r.zone).name + " - " + kActNames[(r.act - 1 + 3) % 3];
}

std::string placeLine(const LobbyPlayer& p) {
    char time[32];
    // Seconds with one decimal, e.g. 12.34 gives "12.3s".
    std::snprintf(time, sizeof time, "%.1fs", double(p.finishTime));
    return placeText(p.place) + "  " + time;
}

void drawPlayerRow(const GameState& gs, sf::RenderTarget& target, const LobbyPlayer& p, float y) {
    // Clamps the record's table to 0 or 1 and its index into that table's range before drawing,
    // e.g. index -1 gives 0 and index 9 with five characters gives 4.
    int table = p.table != 0 ? 1 : 0;
    int index = p.index < 0 ? 0 : p.index >= characterCount(table) ? characterCount(table) - 1 : p.index;
    drawCharacterShape(target, table, index, {58.f, y + 16.f}, 15.f, 0.f);
    // The player with id 0 is labelled host; the own id adds "(you)".
    std::string name = p.name + (p.id == 0 ? "  (host)" : "") + (p.id == gs.lobby.ownId ? "  (you)" : "");
    mpdraw::text(gs, target, name, 20, 84, y);
    // The course line shows only for other players, when bit 0 of flags is set and age is at most
    // 2.
    if (p.id != gs.lobby.ownId && (p.flags & 1) && p.age <= 2.f)
        mpdraw::text(gs, target, characterName(table, index) + "   - on the course", 14, 84, y + 26, kGrey);
    if (p.place > 0)
        mpdraw::text(gs, target, placeLine(p), 18, 330, y + 2, p.place == 1 ? kAccent : sf::Color::White);
}

void drawPlayers(const GameState& gs, sf::RenderTarget& target) {
    const auto& players = gs.lobby.players;
    mpdraw::text(gs, target, "Players " + std::to_string(players.size()) + "/6", 18, 40, 192);
    // Rows start at y 220 and step 50 per player.
    for (std::size_t i = 0; i < players.size(); ++i) drawPlayerRow(gs, target, players[i], 220.f + 50.f * float(i));
}

void drawArrowRow(const GameState& gs, sf::RenderTarget& target, const char* heading, const std::string& value,
                  const Button& prev, const Button& next) {
    // The heading sits 22 pixels above the prev button's top and the value 6 below it, so each row
    // follows its button's position.
    float y = prev.shape.getPosition().y;
    mpdraw::text(gs, target, heading, 16, 470, y - 22, kGrey);
    drawButton(prev, target);
    drawButton(next, target);
    mpdraw::text(gs, target, value, 18, 516, y + 6);
}

void drawRoundSettings(const GameState& gs, sf::RenderTarget& target) {
    const MultiplayerButtons& b = gs.multiplayer.buttons;
    const LobbyRoundSettings& r = gs.lobby.round;
    // The host gets arrows for zone, act and mode plus Start; everyone else gets a read-only
    // summary and a waiting line.
    if (isHost(gs.lobby)) {
        drawArrowRow(gs, target, "Zone", zoneAt(r.world, r.zone).name, b.zonePrev, b.zoneNext);
        drawArrowRow(gs, target, "Act", kActNames[(r.act - 1 + 3) % 3], b.actPrev, b.actNext);
        bool race = r.mode == RoundMode::Race;
        drawArrowRow(gs, target, "Mode", race ? "Race" : "Together", b.modePrev, b.modeNext);
        mpdraw::text(gs, target, race ? "First to the goal wins" : "Reach the goal and everyone moves on", 14, 470,
                     498, kGrey);
        drawButton(b.start, target);
        return;
    }
    mpdraw::text(gs, target, "Course", 16, 470, 296, kGrey);
    mpdraw::text(gs, target, courseName(r), 18, 470, 318);
    mpdraw::text(gs, target, std::string("Mode: ") + (r.mode == RoundMode::Race ? "Race" : "Together"), 18, 470, 352);
    const LobbyPlayer* me = findPlayer(gs.lobby, gs.lobby.ownId);
    // No round running means waiting for the host. A running round where this player already has a
    // place means waiting for the others. Otherwise, including when this player is not found, they
    // join the next round.
    std::string waiting = !gs.lobby.roundRunning               ? "Waiting for the host to start..."
                          : (me && me->place > 0)               ? "Waiting for the others to finish..."
                                                                 : "A race is on - you'll be in the next one.";
    mpdraw::text(gs, target, wrapAtCharacters(waiting, 32), 16, 470, 392, kAccent);
}

void drawJoining(const GameState& gs, sf::RenderTarget& target) {
    mpdraw::text(gs, target, "Joining " + gs.lobby.inviteCode + dots(gs), 26, 40, 100);
    mpdraw::text(gs, target,
                 wrapAtCharacters(gs.lobby.global ? "Joining over the internet. If this takes a while, the host's "
                                                    "router may not be letting the game in."
                                                  : "Joining a lobby on your Wi-Fi.",
                                  70),
                 17, 40, 150, kGrey);
    // Draws a relabelled copy so the shared Leave button keeps its label; a click on it still
    // reaches leaveLobbyPage through the Leave check.
    Button cancel = gs.multiplayer.buttons.leave;
    setButtonLabel(cancel, "Cancel");
    drawButton(cancel, target);
}

void drawInLobby(const GameState& gs, sf::RenderTarget& target) {
    const MultiplayerButtons& b = gs.multiplayer.buttons;
    const Lobby& lobby = gs.lobby;
    mpdraw::text(gs, target, lobby.global ? "Global - over the internet" : "Local - same Wi-Fi", 18, 40, 72, kGrey);
    mpdraw::text(gs, target, "Invite code", 16, 40, 104, kGrey);
    // An empty code shows animated "Getting it" with no Copy button; clickLobbyPage also ignores
    // Copy while the code is empty.
    if (lobby.inviteCode.empty()) {
        mpdraw::text(gs, target, "Getting it" + dots(gs), 30, 40, 124);
    } else {
        mpdraw::text(gs, target, lobby.inviteCode, 36, 40, 120, kAccent);
        drawButton(b.copy, target);
    }
    mpdraw::text(gs, target, wrapAtCharacters(lobby.statusText, 96), 13, 40, 168, sf::Color(200, 220, 255));
    drawPlayers(gs, target);
    drawArrowRow(gs, target, "Your character", characterName(lobby.ownTable, lobby.ownIndex), b.characterPrev,
                 b.characterNext);
    drawRoundSettings(gs, target);
    drawButton(b.leave, target);
}

}  // namespace

// Used both by the Leave/Cancel button and by the Multiplayer screen's back hook on this page.
void leaveLobbyPage(GameState& gs) {
    leave(gs.lobby);
    endLobbyPlay(gs);
    gs.multiplayer.page = MultiplayerPage::Main;
}

void clickLobbyPage(GameState& gs, sf::Vector2f p) {
    const MultiplayerButtons& b = gs.multiplayer.buttons;
    // Checked before the in-lobby test so it also cancels a join in progress.
    if (buttonHit(b.leave, p)) {
        leaveLobbyPage(gs);
        return;
    }
    // While joining, every other button is ignored.
    if (!isInLobby(gs.lobby)) return;
    if (buttonHit(b.copy, p) && !gs.lobby.inviteCode.empty()) copyInvite(gs);
    else if (buttonHit(b.characterPrev, p)) stepCharacter(gs, -1);
    else if (buttonHit(b.characterNext, p)) stepCharacter(gs, 1);
    else if (isHost(gs.lobby)) clickHostSettings(gs, p);
}

void drawLobbyPage(const GameState& gs, sf::RenderTarget& target) {
    drawScreenHeading(gs, target, "LOBBY");
    if (isInLobby(gs.lobby))
        drawInLobby(gs, target);
    else
        drawJoining(gs, target);
}
