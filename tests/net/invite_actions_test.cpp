// The shell's invite actions and the two jobs that open a lobby: hosting
// on the first free of the four ports, and joining in the background.
#include "app/game_state.h"
#include "app/inbox.h"
#include "app/multiplayer.h"
#include "net/invite.h"
#include "net/jobs.h"
#include "net_fixture.h"
#include "../test_support.h"

namespace {

// The loopback address as an integer, as encodeInvite takes it.
const std::uint32_t kLocal = kLoopback.toInteger();

// Each test gets its own temporary app-data directory, a heap-held game state on the Multiplayer
// screen, and lobby endpoints on loopback around a free port.
class InviteActions : public ::testing::Test {
protected:
    TempAppData app;
    std::unique_ptr<GameState> owner = std::make_unique<GameState>();
    GameState& gs = *owner;
    std::uint16_t base = freeTcpPort();

    void SetUp() override {
        gs.lobby.endpoints = loopbackEndpoints(base, 0);
        gs.screen = Screen::Multiplayer;
        gs.playerName = "Anna";
    }
    // Each frame ticks the multiplayer screen and then sleeps 5 ms, so background jobs get time to
    // progress between ticks.
    void frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) {
            tickMultiplayer(gs, dt);
            sf::sleep(sf::milliseconds(5));
        }
    }
};

TEST_F(InviteActions, PasteTakesTheCodeOutOfAnyTextOrSaysThereIsNone) {
    std::string code = encodeInvite(kLocal, 2, true);
    struct Case {
        std::string clipboard;
        std::string field;
        std::string status;
    };
    // The code is found even inside other text with its first five characters cut off, and the
    // field gets the full code. Text without a code names the problem, while an empty clipboard
    // leaves both the field and the status alone.
    const Case cases[] = {
        {inviteCopyText(code), code, ""},
        {"  " + code.substr(5) + " thanks", code, ""},
        {"hello there", "OLD", "No invite code in what you copied"},
        {"", "OLD", ""},
    };
    for (const Case& c : cases) {
        gs.inviteField = "OLD";
        gs.status = {};
        pasteInviteText(gs, c.clipboard);
        EXPECT_EQ(gs.inviteField, c.field) << c.clipboard;
        EXPECT_EQ(gs.status.title, c.status) << c.clipboard;
    }
}

TEST_F(InviteActions, ABadCodeIsNamedAndAGoodOneStartsAJoin) {
    // This is too short to be a code, so no join starts and the failure shows the expected shape.
    gs.inviteField = "ZELK-AB";
    joinInviteFromField(gs);
    EXPECT_FALSE(isActive(gs.lobby));
    EXPECT_EQ(gs.lobby.lastFailure, "That doesn't look like an invite code. It's like ZELK-ABC-DEFG.");

    gs.inviteField = encodeInvite(kLocal, 1, false);
    joinInviteFromField(gs);
    EXPECT_TRUE(isActive(gs.lobby));
    EXPECT_EQ(gs.lobby.statusText, "Connecting...");
    EXPECT_TRUE(gs.lobby.lastFailure.empty());
    EXPECT_EQ(gs.lobby.inviteCode, gs.inviteField);
}

TEST_F(InviteActions, NobodyThereEndsTheJoinWithTheRightWords) {
    for (bool global : {false, true}) {
        // Nothing listens on base, so the connect fails. The failure sentence depends on whether
        // the code was global, but either way the player stays on the Multiplayer screen.
        ASSERT_TRUE(joinLobby(gs.lobby, kLocal, base, global, "Anna", 0, 0));  // nobody listens on base
        for (int i = 0; i < 100 && isActive(gs.lobby); ++i) frames(1);
        EXPECT_FALSE(isActive(gs.lobby));
        EXPECT_EQ(gs.lobby.lastFailure,
                  global ? "Couldn't reach that lobby. Check the code - and the host's router has to let the game "
                           "in (it says on their lobby screen)."
                         : "Couldn't reach that lobby. Check the code, and that you're both on the same Wi-Fi.");
        EXPECT_EQ(gs.status.message, "Disconnected from the lobby");
        EXPECT_EQ(gs.screen, Screen::Multiplayer);
    }
}

TEST_F(InviteActions, AHandedOverInviteOpensMultiplayerAndJoins) {
    Lobby host;
    host.endpoints = gs.lobby.endpoints;
    ASSERT_TRUE(hostLobby(host, false, "Host", 0, 0));
    // The invite file holds a code, a CRLF and a second line; a join starts only if the code is
    // read from the first line.
    app.write("invite.txt", encodeInvite(kLocal, 0, false) + "\r\nsecond line");
    gs.screen = Screen::Title;
    gs.dt = 0.5f;
    pollInboxFiles(gs);
    EXPECT_EQ(gs.screen, Screen::Multiplayer);
    // Both sides are ticked, the host lobby directly and the joining game through frames, until
    // the join completes or 100 rounds pass.
    for (int i = 0; i < 100 && !isInLobby(gs.lobby); ++i) {
        tickLobby(host, 0.05f);
        frames(1);
    }
    EXPECT_TRUE(isInLobby(gs.lobby));
    EXPECT_EQ(gs.lobby.statusText, "Joined on your local network.");
    EXPECT_EQ(host.players.back().name, "Anna");
}

// Skips rather than fails when ports next to the free base are held by something else.
TEST(HostJob, TakesTheFirstFreeOfTheFourPortsOrSaysTheyAreBusy) {
    std::uint16_t base = freeTcpPort();
    std::vector<std::unique_ptr<sf::TcpListener>> taken;
    auto take = [&](int i) {
        taken.push_back(std::make_unique<sf::TcpListener>());
        return taken.back()->listen(std::uint16_t(base + i)) == sf::Socket::Done;
    };
    Lobby lobby;
    lobby.endpoints = loopbackEndpoints(base, 0);
    if (!take(0) || !take(1) || !take(2)) GTEST_SKIP() << "ports next to a free one are in use";
    // With base through base+2 occupied, the host takes base+3, and the padded name "  Host  " is
    // trimmed.
    ASSERT_TRUE(hostLobby(lobby, false, "  Host  ", 1, 2));
    EXPECT_EQ(lobby.port, base + 3);
    EXPECT_EQ(lobby.players.at(0).name, "Host");
    EXPECT_EQ(decodeInvite(lobby.inviteCode).port, 47777 + 3);  // port index 3
    EXPECT_EQ(lobby.statusText, "Anyone on the same Wi-Fi can join with this code, or find the lobby in their list.");
    leave(lobby);
    if (!take(3)) GTEST_SKIP() << "ports next to a free one are in use";
    // After leaving, base+3 is taken too, so all four ports are busy and hosting fails with the
    // busy-ports sentence.
    EXPECT_FALSE(hostLobby(lobby, false, "Host", 0, 0));
    EXPECT_EQ(lobby.lastFailure, "Couldn't start a lobby: the game's network ports are busy.");
}

}  // namespace
