/*
 * Checks each boss's attack cycle by recording which phases the boss goes through and for how
 * long. The player stands untouchable near the arena's left edge throughout. BossCycleTest adds
 * helpers to the BossTest fixture: watch records each phase change with its time since the arena
 * locked, stay reads the length of one stay from that record, and runUntil steps until a condition
 * holds. The parameterised suites compare the first phases seen against a fixed order and the
 * timed phases against fixed lengths. The last tests check the shape of single attacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "play_step.h"
#include "boss_fixture.h"

namespace {

using namespace BossPhase;

// One entry per phase change: the phase entered and when.
struct PhaseEntry {
    int phase;
    float at;  // seconds after the arena locked
};

// Runs a fight for `seconds` with the player standing untouchable near the
// arena's left edge, and notes every phase the boss enters.
class BossCycleTest : public BossTest {
protected:
    // The arena is entered before recording starts, so entry 0 holds the boss's phase on the frame
    // the arena locked, at time 0. Frame i is stamped i/60 s, so a phase first seen after 240
    // frames is stamped 4 s. Only changes between frames are recorded, so a phase that starts and
    // ends within one step is never seen.
    std::vector<PhaseEntry> watch(int world, int zone, int round, float seconds) {
        start(world, zone, round);
        enterArena(kArenaLeft + 130.f);
        std::vector<PhaseEntry> seen{{boss().phase, 0.f}};
        // For example, 30 s gives 1800 frames.
        int frameCount = int(seconds * 60.f);
        for (int i = 1; i <= frameCount; ++i) {
            gs.world.round.invulnerableTime = 100.f;
            stepPlay(gs);
            if (boss().phase != seen.back().phase) seen.push_back({boss().phase, float(i) / 60.f});
        }
        return seen;
    }
    // Drops the times and keeps only the phase order.
    static std::vector<int> phasesOf(const std::vector<PhaseEntry>& seen) {
        std::vector<int> out;
        for (const auto& e : seen) out.push_back(e.phase);
        return out;
    }
    // Steps the fight with the player untouchable until `done` holds (at most 100 s).
    template <typename Done>
    void runUntil(Done done) {
        // 6000 frames at 60 a second is the 100 s cap. done() is checked before each step, so
        // nothing is stepped if it already holds.
        for (int guard = 0; !done() && guard < 6000; ++guard) {
            gs.world.round.invulnerableTime = 100.f;
            stepPlay(gs);
        }
    }
    // How long the n-th (0 first) stay in `phase` lasted.
    static float stay(const std::vector<PhaseEntry>& seen, int phase, int n = 0) {
        // n counts down over the matching stays. With n = 1, the first match only takes n to 0 and
        // the second match is returned. A stay's length is the next entry's time minus its own.
        // The last entry has no successor, so a stay still running when watching ended is not
        // counted. If no stay qualifies, the result is -1.
        for (size_t i = 0; i + 1 < seen.size(); ++i)
            if (seen[i].phase == phase && n-- == 0) return seen[i + 1].at - seen[i].at;
        return -1.f;
    }
};

struct CycleCase {
    const char* name;
    int world, zone, round;
    float seconds;
    std::vector<int> phases;  // what the fight goes through first, in order
};

// Joins phase names, each followed by a space, for failure messages.
std::string names(const std::vector<int>& phases) {
    std::string s;
    for (int p : phases) s += std::string(bossPhaseName(p)) + " ";
    return s;
}

// Combines the cycle helpers with value parameters so TEST_P bodies can call watch and stay.
class BossCycles : public BossCycleTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(BossCycles, AttackCycleRunsThroughItsPhasesInOrder) {
    const CycleCase& c = GetParam();
    std::vector<int> seen = phasesOf(watch(c.world, c.zone, c.round, c.seconds));
    // Only the first phases, as many as the case lists, are compared; anything seen after them is
    // ignored.
    ASSERT_GE(seen.size(), c.phases.size()) << names(seen);
    std::vector<int> head(seen.begin(), seen.begin() + long(c.phases.size()));
    EXPECT_EQ(head, c.phases) << "expected " << names(c.phases) << "\n     got " << names(seen);
}

// Each case watches for its own number of seconds, enough to cover its listed order. The world 0
// drone goes through four aim-and-beam pairs before sinking, while the world 1 drone goes through
// three.
INSTANTIATE_TEST_SUITE_P(
    Bosses, BossCycles,
    ::testing::Values(
        CycleCase{"PropellerBot", 1, 0, 2, 22.f,
                  {Arriving, Patrol, SweepLow, SweepWait, Sweep, Rising, Patrol, SweepLow, SweepWait, Sweep}},
        CycleCase{"HoverPod", 1, 0, 3, 24.f,
                  {Arriving, Patrol, SlamFollow, SlamDrop, Resting, Rising, Patrol, SweepLow, SweepWait, Sweep, Rising,
                   Patrol, SlamFollow}},
        CycleCase{"LaserDrone", 1, 1, 2, 18.f,
                  {Arriving, Patrol, LaserAim, LaserBeam, LaserAim, LaserBeam, LaserAim, LaserBeam, Sinking, Resting,
                   Rising, Patrol, LaserAim}},
        CycleCase{"FasterLaserDrone", 0, 1, 2, 18.f,
                  {Arriving, Patrol, LaserAim, LaserBeam, LaserAim, LaserBeam, LaserAim, LaserBeam, LaserAim, LaserBeam,
                   Sinking, Resting, Rising, Patrol}},
        CycleCase{"NeonMech", 1, 1, 3, 30.f,
                  {Arriving, Patrol, FloorWarn, FloorCharged, Sinking, Resting, Rising, Patrol, MechVolley, MechPause,
                   Sinking, Resting, Rising, Patrol, FloorWarn}},
        CycleCase{"PufferBot", 1, 2, 2, 18.f,
                  {Arriving, Patrol, PuffUp, PuffPause, PuffUp, PuffPause, Sinking, Resting, Rising, Patrol, PuffUp}},
        CycleCase{"Submarine", 1, 2, 3, 30.f,
                  {Arriving, Patrol, Whirlpool, Sinking, Resting, Rising, Patrol, Torpedoes, TorpedoPause, Sinking,
                   Resting, Rising, Patrol, Whirlpool}},
        CycleCase{"FlameSpinner", 1, 3, 2, 22.f,
                  {Arriving, Patrol, SpinChase, SpinThrow, Sinking, Resting, Rising, Patrol, SpinChase}},
        CycleCase{"MagmaDriller", 1, 3, 3, 34.f,
                  {Arriving, Patrol, DrillDown, Underground, DrillUp, Sinking, Resting, Rising, Patrol, RockDrop,
                   RockPause, Sinking, Resting, Rising, Patrol, DrillDown}},
        CycleCase{"NovaSentinel", 1, 4, 2, 22.f,
                  {Arriving, Patrol, DashAim, Dash, DashAim, Dash, Rising, Patrol, HomingRings, Sinking, Resting, Rising,
                   Patrol, LaneRain, Rising, Patrol, DashAim}},
        CycleCase{"EclipseEngine", 1, 4, 3, 30.f,
                  {Arriving, Patrol, Spiral, Sinking, Resting, Rising, Patrol, StompWait, StompFollow, StompDrop,
                   StompLanded, StompWait, StompFollow, StompDrop, StompLanded, StompWait, StompFollow, StompDrop,
                   Sinking, Resting, Rising, Patrol, Spiral}},
        CycleCase{"GentleEclipseEngine", 0, 4, 3, 30.f,
                  {Arriving, Patrol, Spiral, Sinking, Resting, Rising, Patrol, StompWait, StompFollow, StompDrop,
                   StompLanded, StompWait, StompFollow, StompDrop, Sinking, Resting, Rising, Patrol, Spiral}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- How long the timed phases last, at full health ----------------------

struct StayCase {
    const char* name;
    int world, zone, round;
    int phase;
    int nth;  // which stay in the phase (0 the first)
    float seconds;
};

class BossStays : public BossCycleTest, public ::testing::WithParamInterface<StayCase> {};

TEST_P(BossStays, TimedPhaseLastsAsLong) {
    const StayCase& c = GetParam();
    // Every case watches 30 s, so the stay it measures must both start and end within that time.
    auto seen = watch(c.world, c.zone, c.round, 30.f);
    // Health is full throughout (the player never hits), so f = 1.
    EXPECT_NEAR(stay(seen, c.phase, c.nth), c.seconds, 1.5f / 60.f) << bossPhaseName(c.phase);
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossStays,
    ::testing::Values(StayCase{"PropellerPatrolUntilItSweeps", 1, 0, 2, Patrol, 0, 4.f},
                      StayCase{"PropellerWaitsBeforeTheSweep", 1, 0, 2, SweepWait, 0, 0.5f},
                      StayCase{"HoverPodFollowsAndHoldsBeforeTheSlam", 1, 0, 3, SlamFollow, 0, 1.6f},
                      StayCase{"HoverPodWaitsAfterTheSlam", 1, 0, 3, Resting, 0, 1.3f},
                      StayCase{"LaserDroneAims", 1, 1, 2, LaserAim, 0, 1.1f},
                      StayCase{"LaserBeamLasts", 1, 1, 2, LaserBeam, 0, 0.7f},
                      StayCase{"LaserDroneRests", 1, 1, 2, Resting, 0, 2.8f},
                      StayCase{"FasterDronePatrols", 0, 1, 2, Patrol, 0, 1.1f},
                      StayCase{"FasterDroneAims", 0, 1, 2, LaserAim, 0, 0.75f},
                      StayCase{"FasterDroneRests", 0, 1, 2, Resting, 0, 1.9f},
                      StayCase{"NeonMechWarns", 1, 1, 3, FloorWarn, 0, 1.4f},
                      StayCase{"NeonMechChargesTheFloor", 1, 1, 3, FloorCharged, 0, 1.4f},
                      StayCase{"NeonMechRests", 1, 1, 3, Resting, 0, 2.4f},
                      StayCase{"NeonMechPausesAfterItsVolley", 1, 1, 3, MechPause, 0, 0.7f},
                      StayCase{"NeonMechFiresThreeShots", 1, 1, 3, MechVolley, 0, 1.5f},
                      StayCase{"PufferFirstRing", 1, 2, 2, PuffUp, 0, 1.f},
                      StayCase{"PufferSecondRing", 1, 2, 2, PuffUp, 1, 0.6f},
                      StayCase{"PufferPause", 1, 2, 2, PuffPause, 0, 0.5f},
                      StayCase{"PufferRests", 1, 2, 2, Resting, 0, 2.6f},
                      StayCase{"SubmarineWhirlpool", 1, 2, 3, Whirlpool, 0, 3.2f},
                      StayCase{"SubmarineTorpedoes", 1, 2, 3, Torpedoes, 0, 2.1f},
                      StayCase{"SubmarinePause", 1, 2, 3, TorpedoPause, 0, 0.9f},
                      StayCase{"FlameSpinnerChases", 1, 3, 2, SpinChase, 0, 3.f},
                      StayCase{"FlameSpinnerThrows", 1, 3, 2, SpinThrow, 0, 2.1f},
                      StayCase{"FlameSpinnerRests", 1, 3, 2, Resting, 0, 2.6f},
                      StayCase{"DrillerUnderground", 1, 3, 3, Underground, 0, 1.6f},
                      StayCase{"DrillerRockPause", 1, 3, 3, RockPause, 0, 1.2f},
                      StayCase{"DrillerDropsEightRocks", 1, 3, 3, RockDrop, 0, 8 * 0.32f},
                      StayCase{"NovaWaits", 1, 4, 2, Patrol, 0, 1.3f},
                      StayCase{"NovaAimsItsDash", 1, 4, 2, DashAim, 0, 0.65f},
                      StayCase{"NovaHomingRings", 1, 4, 2, HomingRings, 0, 2.6f},
                      StayCase{"NovaRests", 1, 4, 2, Resting, 0, 1.6f},
                      StayCase{"NovaLaneRain", 1, 4, 2, LaneRain, 0, 14 * 0.12f},
                      StayCase{"EclipseWaits", 1, 4, 3, Patrol, 0, 2.2f},
                      StayCase{"EclipseSpiral", 1, 4, 3, Spiral, 0, 3.5f},
                      StayCase{"EclipseRests", 1, 4, 3, Resting, 0, 2.6f},
                      StayCase{"EclipseWaitsBeforeTheMove", 1, 4, 3, StompWait, 0, 0.35f},
                      StayCase{"EclipseHoldsAboveThePlayer", 1, 4, 3, StompFollow, 0, 1.2f},
                      StayCase{"EclipseWaitsBetweenStomps", 1, 4, 3, StompLanded, 0, 0.45f},
                      StayCase{"GentleEclipseWaits", 0, 4, 3, Patrol, 0, 2.9f},
                      StayCase{"GentleEclipseSpiral", 0, 4, 3, Spiral, 0, 2.8f},
                      StayCase{"GentleEclipseRests", 0, 4, 3, Resting, 0, 3.6f},
                      StayCase{"GentleEclipseHolds", 0, 4, 3, StompFollow, 0, 1.6f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What the attacks do ---------------------------------------------------

TEST_F(BossCycleTest, PufferRingsAreEightShotsTheSecondTurnedByTwentyTwoAndAHalfDegrees) {
    start(1, 2, 2);
    enterArena();
    // 0.3927 rad is 22.5 degrees, half the 45-degree spacing of eight shots, so the second ring's
    // shots fall between the first ring's.
    const float expected[] = {0.f, 0.3927f};
    for (int ring = 0; ring < 2; ++ring) {
        // volleyCount is 1 after the first ring and 2 after the second. runUntil stops on the
        // first frame where it matches.
        runUntil([&] { return boss().volleyCount == ring + 1; });
        const auto& shots = boss().shots.bursts;
        ASSERT_GE(shots.size(), 8u);
        // The newest eight burst shots are the ring just fired. The oldest of the eight is
        // expected at the ring's starting angle.
        sf::Vector2f d = shots[shots.size() - 8].position - boss().position;
        // atan2 of the offset from the boss gives the shot's angle in screen coordinates, where y
        // points down.
        EXPECT_NEAR(std::atan2(d.y, d.x), expected[ring], 0.01f);
        EXPECT_NEAR(std::hypot(d.x, d.y), 40.f + 230.f / 60.f, 0.5f);  // 40 px out, then one frame of flight
    }
}

TEST_F(BossCycleTest, HomingRingsGrowAtHalfHealth) {
    start(1, 4, 2);
    enterArena();
    boss().hitPoints = 4;  // half of 8
    // 1.48 is the speed factor with 4 of 8 points left: 1 + 4 × 0.12. The homing speed expected is
    // therefore 300 × 1.48 = 444 px/s, and 1.35 s into the phase there must be 32 homing shots.
    runUntil([&] { return boss().phase == HomingRings && boss().phaseTime >= 1.35f; });
    EXPECT_EQ(boss().shots.homing.size(), 32u);
    EXPECT_FLOAT_EQ(boss().shots.homing.back().homingSpeed, 300.f * 1.48f);
}

TEST_F(BossCycleTest, FlameSpinnerOrbsOpenWhileChasingAndCloseAtRest) {
    start(1, 3, 2);
    enterArena();
    // Right after arrival the orbs circle at radius 55. Two seconds into the chase they are out at
    // 115, and one second into a rest they are closed to 0.
    EXPECT_FLOAT_EQ(boss().orbitRadius, 55.f);
    runUntil([&] { return boss().phase == SpinChase && boss().phaseTime > 2.f; });
    EXPECT_FLOAT_EQ(boss().orbitRadius, 115.f);
    runUntil([&] { return boss().phase == Resting && boss().phaseTime > 1.f; });
    EXPECT_FLOAT_EQ(boss().orbitRadius, 0.f);
}

TEST_F(BossCycleTest, ChargedFloorHurtsOnlyThoseStandingOnIt) {
    start(1, 1, 3);
    enterArena();
    runUntil([&] { return boss().phase == FloorCharged; });
    // Invulnerability was kept high while waiting. Clearing it lets a single touch of the charged
    // floor cost a heart.
    gs.world.round.invulnerableTime = 0.f;
    put(at().x, 300.f);  // in the air
    frames(1);
    EXPECT_EQ(gs.world.round.hearts, 3);
    // Back on the floor for one frame, the player drops from 3 hearts to 2.
    put(at().x, kStand);
    frames(1);
    EXPECT_EQ(gs.world.round.hearts, 2);
}

}  // namespace
