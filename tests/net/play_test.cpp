// Playing a lobby round: the round start, the ghosts of the others, the
// round line, one finish however often the goal is touched, notices, and
// the way back to the Lobby page. The lobby is set up in place, without
// sockets: what the host does with its own player needs none.
#include "app/game_state.h"
#include "achievements/achievements.h"
#include "app/loop.h"
#include "app/multiplayer.h"
#include "app/saved_files.h"
#include "app/screens/multiplayer_pages.h"
#include "game/cast/zones.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "net/lobby_internal.h"
#include "net_fixture.h"
#include "../play_step.h"
#include "../test_support.h"

namespace {

class LobbyPlay : public ::testing::Test {
protected:
    TempAppData app;
    std::unique_ptr<GameState> owner = std::make_unique<GameState>();
    GameState& gs = *owner;

    void SetUp() override {
        Course c;
        c.groundLine = {{0.f, 520.f}, {6000.f, 520.f}};
        c.goal = {5880.f, 472.f};
        c.autoObjects = false;
        gs.world.courses.assign(kCourseCount, c);
        applyPhysicsProduct(gs.world, PhysicsFactors{});
        gs.dt = 1.f / 60.f;
        Lobby& l = gs.lobby;
        l.mode = LobbyMode::Hosting;  // the host's own lobby, no one connected
        l.ownName = "Hosty";
        l.ownTable = 1;
        l.ownIndex = 2;
        l.players = {LobbyPlayer{}};
        l.players[0].name = "Hosty";
    }
    void start(RoundMode mode, int world = 1, int zone = 2, int act = 1) {
        setRoundSettings(gs.lobby, {world, zone, act, mode});
        startLobbyRound(gs.lobby);
        tickMultiplayer(gs, gs.dt);
    }
    LobbyPlayer& other(int id, int zone = 2, int round = 1) {
        LobbyPlayer p;
        p.id = id;
        p.name = "P" + std::to_string(id);
        p.zone = zone;
        p.round = round;
        p.age = 0.5f;
        p.shown = {300.f + 10.f * float(id), 400.f};
        gs.lobby.players.push_back(p);
        return gs.lobby.players.back();
    }
};

TEST_F(LobbyPlay, ARoundStartLoadsTheLobbysCourseWithTheLobbysCharacter) {
    gs.screen = Screen::Multiplayer;
    gs.paused = true;
    gs.world.round.form.active = true;
    start(RoundMode::Race, 1, 3, 2);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_FALSE(gs.paused);
    EXPECT_EQ(gs.world.round.lobby.world, 1);
    EXPECT_EQ(gs.world.round.world, 1);
    EXPECT_EQ(gs.world.round.zone, 3);
    EXPECT_EQ(gs.world.round.round, 2);
    EXPECT_EQ(gs.world.progress.world, 1);
    EXPECT_EQ(gs.world.progress.character, 2);
    EXPECT_FALSE(gs.world.round.form.active);
    EXPECT_EQ(gs.world.player.body.position, gs.world.round.startPosition);
}

TEST_F(LobbyPlay, OnlyFreshPlayersOnThisActAndStillRacingAreDrawn) {
    start(RoundMode::Race);
    other(1);                           // drawn
    other(2).age = 2.5f;                // silent too long
    other(3).flags = 0;                 // not on a course
    other(4, 2, 2);                     // another act
    other(5, 3, 1);                     // another zone
    other(6).place = 1;                 // finished the race
    std::vector<GhostLook> ghosts = lobbyGhosts(gs);
    ASSERT_EQ(ghosts.size(), 1u);
    EXPECT_EQ(ghosts[0].name, "P1");
    EXPECT_EQ(ghosts[0].radius, gs.world.player.body.radius);

    gs.lobby.round.mode = RoundMode::Together;  // finishers stay on the course together
    EXPECT_EQ(lobbyGhosts(gs).size(), 2u);
}

TEST_F(LobbyPlay, AGhostArrivingOnThisActAppearsWhereItIs) {
    start(RoundMode::Race);
    LobbyPlayer& p = other(1, 2, 2);  // on the mini boss
    p.shown = p.target = {900.f, 300.f};
    PositionFields here{1500.f, 420.f, 0.f, 1, 2, 1};
    lobbyimpl::placePlayer(gs.lobby.players.back(), here);  // now on this act
    std::vector<GhostLook> ghosts = lobbyGhosts(gs);
    ASSERT_EQ(ghosts.size(), 1u);
    EXPECT_EQ(ghosts[0].position, sf::Vector2f(1500.f, 420.f));
}

TEST_F(LobbyPlay, FormsAndInvulnerabilityShowOnTheGhost) {
    start(RoundMode::Race);
    other(1).flags = 1 | 2;
    other(2).flags = 1 | 2 | 4;
    other(3).flags = 1 | 8;
    gs.world.player.playTime = 1.f / 12.f * 3.f + 0.01f;  // an odd twelfth: blinking ones show
    std::vector<GhostLook> ghosts = lobbyGhosts(gs);
    ASSERT_EQ(ghosts.size(), 3u);
    EXPECT_EQ(ghosts[0].fill, sf::Color::White);
    EXPECT_NE(ghosts[1].fill, sf::Color::White);  // the Divine colours
    gs.world.player.playTime = 1.f / 12.f * 4.f + 0.01f;  // an even twelfth: they don't
    EXPECT_EQ(lobbyGhosts(gs).size(), 2u);
}

TEST_F(LobbyPlay, TheRoundLineCountsTimeAndPlayers) {
    start(RoundMode::Race);
    other(1);
    other(2);
    for (int i = 0; i < 300; ++i) playLobbyRound(gs, 1.f / 60.f);
    EXPECT_EQ(lobbyHudLine(gs), "RACE  0:05.0   3 players");
    gs.world.round.lobby.roundTime = 67.34f;
    gs.lobby.round.mode = RoundMode::Together;
    EXPECT_EQ(lobbyHudLine(gs), "TOGETHER  1:07.3   3 players");
    EXPECT_EQ(gs.lobby.players[0].target, gs.world.player.body.position);  // positions go out
}

TEST_F(LobbyPlay, TheGoalIsReportedOnceAndARaceGoesBackToTheLobby) {
    start(RoundMode::Race);
    placePlayer(gs.world.player, {5870.f, 480.f});
    stepPlay(gs);
    placePlayer(gs.world.player, {5870.f, 480.f});
    stepPlay(gs);
    tickMultiplayer(gs, gs.dt);  // the host's own notice comes with the next tick
    EXPECT_EQ(gs.lobby.players[0].place, 1);
    EXPECT_EQ(gs.status.title, "Multiplayer");
    EXPECT_EQ(gs.status.message, "Hosty finished 1st!");
    EXPECT_EQ(gs.screen, Screen::Multiplayer);
    EXPECT_EQ(gs.multiplayer.page, MultiplayerPage::Lobby);
    EXPECT_FALSE(gs.lobby.roundRunning);
}

TEST_F(LobbyPlay, TogetherKeepsThePlayerOnTheCourseUntilTheNextStart) {
    start(RoundMode::Together, 0, 0, 1);
    placePlayer(gs.world.player, {5870.f, 480.f});
    stepPlay(gs);  // the host's own finish starts the next act at once
    tickMultiplayer(gs, gs.dt);
    EXPECT_EQ(gs.screen, Screen::Playing);
    EXPECT_EQ(gs.world.round.round, 2);
    EXPECT_EQ(gs.status.message, "Hosty reached the goal - on to the next act!");
}

TEST_F(LobbyPlay, LeavingEndsOnTheMainPageWithTheWords) {
    start(RoundMode::Race);
    leaveWith(gs.lobby, "The lobby said no.");
    tickMultiplayer(gs, gs.dt);
    EXPECT_EQ(gs.screen, Screen::Multiplayer);
    EXPECT_EQ(gs.multiplayer.page, MultiplayerPage::Main);
    EXPECT_EQ(gs.status.message, "Disconnected from the lobby");
    EXPECT_EQ(gs.world.round.lobby.world, -1);
}

// A lobby round borrows the round, the character and the stones: closing
// the game in it, or leaving, or finishing a round, writes nothing of it
// into the slot, the highest act or the achievements of progress, and the
// player's own progress is back afterwards.
TEST_F(LobbyPlay, ALobbyRoundNeverWritesTheSlotOrTheProgress) {
    const std::string slot = "3000 400 0 0 2 1 1 2 0 0 6";  // zone 2, the mini boss, one stone
    app.write("save1.txt", slot);
    gs.currentSlot = 0;
    gs.world.progress = {0, 0, 1, 0, 0, 6};
    start(RoundMode::Race, 1, 4, 3);
    gs.world.progress.stonesMask = kAllStones;  // stones taken in the borrowed round
    stepPlay(gs);
    saveProgress(gs);
    placePlayer(gs.world.player, {5870.f, 480.f});
    stepPlay(gs);  // the goal: a race finish
    tickMultiplayer(gs, gs.dt);
    closeGame(gs);
    EXPECT_EQ(app.read("save1.txt"), slot);
    EXPECT_FALSE(isUnlocked(gs.achievements, AchRainbowComplete));
    EXPECT_FALSE(app.exists("achievements.txt") && isUnlocked(loadAchievementsFile(), AchStoneSeeker));

    leaveLobbyPage(gs);
    EXPECT_EQ(gs.world.progress.stonesMask, 1);
    EXPECT_EQ(gs.world.progress.highestAct, 6);
    EXPECT_EQ(gs.world.progress.world, 0);
    closeGame(gs);  // back on the menus: still nothing of the lobby's round is saved
    EXPECT_EQ(app.read("save1.txt"), slot);
}

}  // namespace

