/*
 * Plays boss rounds through the real game steps, to check how a fight ends and that each built-in
 * fight can be won. BossDefeatTest builds on the BossTest fixture. Its lastHit sets up a boss with
 * one point left and a player falling onto it. Its waitFor then steps frames with the player kept
 * untouchable, so only the boss's own timers move things on. BossFight loads the built-in courses
 * and lets steerBossAutoplay supply input each frame, running the play steps in frame order until
 * the goal, a death or 150 s of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/play_events.h"
#include "app/input.h"
#include "app/sound.h"
#include "audio/music_select.h"
#include "audio/tracks.h"
#include "boss_fixture.h"
#include "game/boss/boss_autoplay.h"
#include "game/objects/objects.h"

namespace {

using namespace BossPhase;

// The boss at its last point, resting low in the middle of the arena, the
// player dropping onto it.
class BossDefeatTest : public BossTest {
protected:
    // The arena is entered first so the fight is live. The boss is then forced into a long rest on
    // the floor with one point left. A spiral shot and a bomb are added so the tests can see the
    // defeat clear them. The player starts 60 px above the boss, falling at 200 px/s, so the
    // single frame lands the last hit.
    void lastHit(int world, int zone, int round) {
        start(world, zone, round);
        enterArena();
        BossState& b = boss();
        b.phase = Resting;
        b.restTime = 100.f;
        b.position = {5600.f, 480.f};
        b.hitPoints = 1;
        b.shots.spirals.push_back({{5500.f, 200.f}, {0.f, 0.f}});
        gs.world.objects.bombs.push_back({{5300.f, 100.f}, 0.f});
        put(5600.f, 420.f, 200.f);
        frames(1);
    }
    void waitFor(float seconds) {
        // Steps one frame per 1/60 s, so 1.6 s gives 96 frames. Invulnerability is topped up
        // before every frame, so shots or contact cannot hurt the player while waiting.
        for (int i = 0; i < int(seconds * 60.f); ++i) {
            gs.world.round.invulnerableTime = 100.f;
            frames(1);
        }
    }
};

TEST_F(BossDefeatTest, MiniBossSinksInSmokeThenIsBeaten) {
    lastHit(1, 1, 2);
    EXPECT_EQ(boss().hitPoints, 0);
    EXPECT_EQ(boss().phase, Defeated);
    EXPECT_TRUE(boss().shots.spirals.empty());
    EXPECT_TRUE(gs.world.objects.bombs.empty());
    waitFor(1.f);
    EXPECT_FALSE(gs.world.round.bossBeaten);
    EXPECT_NEAR(boss().position.y, 540.f, 2.f);  // 60 px/s down
    EXPECT_GE(boss().smoke.size(), 8u);
    waitFor(1.6f);
    EXPECT_EQ(boss().phase, Beaten);
    EXPECT_TRUE(gs.world.round.bossBeaten);
    EXPECT_EQ(gs.world.round.dialogueTime, 0.f);
}

TEST_F(BossDefeatTest, BossMusicPlaysUntilTheBossIsBeaten) {
    lastHit(1, 2, 2);
    EXPECT_EQ(selectMusic(musicSituationOf(gs), kNoTrack), kMiniBossTrack);  // it is going down, not yet beaten
    waitFor(2.6f);
    ASSERT_TRUE(gs.world.round.bossBeaten);
    // Once the boss is beaten, the selector is told the boss track is playing and must return to
    // the zone's own track.
    EXPECT_EQ(selectMusic(musicSituationOf(gs), kMiniBossTrack), zoneTrack(1, 2));
}

TEST_F(BossDefeatTest, RoundThreeBossSaysItsLineAndGetsAway) {
    lastHit(0, 3, 3);
    waitFor(2.4f);
    EXPECT_EQ(boss().phase, Defeated);
    EXPECT_FLOAT_EQ(boss().position.y, 480.f);  // only a mini boss sinks
    waitFor(0.2f);
    EXPECT_EQ(boss().phase, Escaping);
    EXPECT_FALSE(gs.world.round.bossBeaten);
    EXPECT_EQ(gs.world.round.dialogueText, "Lt: Ow, hot hot HOT!\nFine... meet me up at Starlight Heights!");
    // Off to the top right at 260 px/s: about 3.2 s to (6150, -150).
    waitFor(3.f);
    EXPECT_EQ(boss().phase, Escaping);
    waitFor(0.4f);
    EXPECT_EQ(boss().phase, Beaten);
    EXPECT_TRUE(gs.world.round.bossBeaten);
}

TEST_F(BossDefeatTest, GoalOpensOnlyOnceTheBossIsBeaten) {
    start(1, 0, 2);
    enterArena();
    // Standing on the goal while the boss is still alive must leave the game on the play screen.
    put(gs.world.round.goalPosition.x, gs.world.round.goalPosition.y);
    frames(1);
    EXPECT_EQ(gs.screen, Screen::Playing);
    lastHit(1, 0, 2);
    // 2.6 s is the 1 s and then 1.6 s that the mini-boss test waits before the boss counts as
    // beaten.
    waitFor(2.6f);
    ASSERT_TRUE(gs.world.round.bossBeaten);
    put(gs.world.round.goalPosition.x, gs.world.round.goalPosition.y);
    frames(1);
    EXPECT_EQ(gs.screen, Screen::MessageCard);
    // rfind from position 0 checks that the card text starts with this line.
    EXPECT_EQ(gs.card.text.rfind("Mini Boss defeated!\n", 0), 0u);
}

TEST_F(BossDefeatTest, DeathRestartsTheFightFromTheBeginning) {
    start(1, 0, 3);
    enterArena();
    boss().phase = Resting;
    boss().restTime = 100.f;
    boss().position = {5600.f, 480.f};
    boss().hitPoints = 5;
    gs.world.round.hearts = 1;
    // With one heart left, this side touch ends the life. One frame later the round is back at its
    // start: the boss has no phase and its full 8 points, the arena is unlocked and the hearts are
    // at 3.
    put(5545.f, kStand);  // walking into its side
    frames(1);
    EXPECT_EQ(boss().phase, None);
    EXPECT_EQ(boss().hitPoints, 8);
    EXPECT_FALSE(gs.world.round.arenaLocked);
    EXPECT_EQ(gs.world.round.hearts, 3);
}

// ---- Each fight can be won ---------------------------------------------------

// The built-in boss rounds, played by the simple fight player from the
// arena's doorstep: it must beat the boss and reach the goal without dying.
struct FightCase {
    const char* name;
    int world, zone, round, character;
};

class BossFight : public ::testing::TestWithParam<FightCase> {
protected:
    TempAppData appData;
    std::unique_ptr<GameState> owner = std::make_unique<GameState>();
    GameState& gs = *owner;
};

// The function-local static builds the courses once per test program. Each case then copies them
// into its own world, so every case starts from the same courses.
const std::vector<Course>& builtInCourses() {
    static const std::vector<Course> courses = buildAllCourses();
    return courses;
}

TEST_P(BossFight, SimplePlayerBeatsTheBossAndReachesTheGoal) {
    const FightCase& c = GetParam();
    gs.world.courses = builtInCourses();
    gs.world.progress.world = c.world;
    gs.world.progress.character = c.character;
    applyPhysicsProduct(gs.world, PhysicsFactors{});
    gs.screen = Screen::Playing;
    prepareWorldFrame(gs);
    // The app and the world both step at a fixed 1/60 s.
    gs.dt = gs.world.dt = 1.f / 60.f;
    startRound(gs.world, c.zone, c.round);
    // The player starts 60 px left of the arena, standing on the ground line. Its centre is the
    // ground height at that x minus the body radius.
    float x = gs.world.round.arenaLeft - 60.f;
    placePlayer(gs.world.player, {x, groundHeightAt(gs.world.round.course.groundLine, x) - gs.world.player.body.radius});
    bool died = false, goal = false;
    // Runs at most 9000 frames, which is 150 s at 60 frames a second, and stops at the first goal
    // or death.
    for (int frame = 0; frame < 60 * 150 && !goal && !died; ++frame) {
        gs.world.input = steerBossAutoplay(gs.world);
        // The flap from the autoplay input is applied before the timers and play steps run, the
        // same order as in a normal frame.
        if (gs.world.input.flap) flapWings(gs.world);
        updatePlayerTimers(gs.world, gs.dt);
        runPlaySteps(gs.world);
        died = gs.world.round.dead;
        goal = gs.world.round.goalReached;
        // The end-of-frame step is left out on the frame the goal is reached; the loop stops there
        // anyway.
        if (!goal) endPlayFrame(gs.world);
    }
    // The boss's remaining hit points are printed on failure, to show how far the fight got.
    EXPECT_FALSE(died) << "hit points left " << gs.world.round.boss.hitPoints;
    EXPECT_TRUE(gs.world.round.bossBeaten);
    EXPECT_TRUE(goal);
}

// Each case gives world, zone, round and character, and its name becomes the test's suffix. Only
// the faster drone is played with character 2.
INSTANTIATE_TEST_SUITE_P(
    Rounds, BossFight,
    ::testing::Values(FightCase{"PropellerBot", 1, 0, 2, 0}, FightCase{"HoverPod", 1, 0, 3, 0},
                      FightCase{"LaserDrone", 1, 1, 2, 0}, FightCase{"NeonMech", 1, 1, 3, 0},
                      FightCase{"PufferBot", 1, 2, 2, 0}, FightCase{"Submarine", 1, 2, 3, 0},
                      FightCase{"FlameSpinner", 1, 3, 2, 0}, FightCase{"MagmaDriller", 1, 3, 3, 0},
                      FightCase{"NovaSentinel", 1, 4, 2, 0}, FightCase{"EclipseEngine", 1, 4, 3, 0},
                      // World 0: the faster drone (flown over with wings) and the gentler engine.
                      FightCase{"FasterLaserDrone", 0, 1, 2, 2}, FightCase{"GentleEclipseEngine", 0, 4, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
