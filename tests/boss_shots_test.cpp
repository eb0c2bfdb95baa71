/*
 * Checks one call of updateBossShots at a time: where each kind of boss shot is removed, which
 * shots hurt a touching player, and how homing shots, torpedoes and rocks move. BossShotTest
 * enters the arena and empties the boss's shot lists. It sets a one-millisecond step and stands
 * the player near the arena's left side, so the only shot on the field is the one a test places.
 * BossShotRemoval runs the same fixture once per RemovalCase. Each test fills shots(), calls
 * updateBossShots(gs.world), then reads the lists, the hearts or the particles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "boss_fixture.h"

namespace {

// One step of the boss's shots with a single shot placed, the player far
// away at the arena's left (or touching, when the case says so).
class BossShotTest : public BossTest {
protected:
    // The 0.001 s step keeps movement below a pixel. A rock at 507.9 gains only 700 × 0.001 = 0.7
    // px/s of speed and moves 0.0007 px, so it stays under 508 and tests the bound rather than the
    // motion.
    void SetUp() override {
        BossTest::SetUp();
        start(1, 4, 2);
        enterArena();
        // Clears whatever the boss fired while the arena was entered, so count() sees only the
        // placed shot.
        boss().shots = BossShots{};
        gs.dt = gs.world.dt = 0.001f;
        put(kArenaLeft + 30.f, kStand);
    }
    BossShots& shots() { return boss().shots; }
    // Adds up all seven lists; the removal cases expect 1 when the placed shot survives the step
    // and 0 when it was dropped.
    std::size_t count() {
        const BossShots& s = shots();
        return s.aimed.size() + s.bursts.size() + s.spirals.size() + s.homing.size() + s.rocks.size() +
               s.torpedoes.size() + s.shockwaves.size();
    }
};

// name becomes the test's suffix through the lambda given to INSTANTIATE_TEST_SUITE_P, so it has
// to be a valid test name with no spaces.
struct RemovalCase {
    const char* name;
    std::function<void(BossShots&)> place;
    bool kept;
};

class BossShotRemoval : public BossShotTest, public ::testing::WithParamInterface<RemovalCase> {};

// A single update, then the count tells whether the one placed shot is still in its list.
TEST_P(BossShotRemoval, ShotIsKeptOrRemoved) {
    GetParam().place(shots());
    updateBossShots(gs.world);
    EXPECT_EQ(count(), GetParam().kept ? 1u : 0u);
    EXPECT_EQ(gs.world.round.hearts, 3);  // none of these touches the player
}

// The removal cases measure their sideways margins from these two x values, just inside or just
// outside them.
constexpr float L = 5200.f, R = 6000.f;

// Zero velocity, so a removal can only come from where the shot already lies.
BossShot still(float x, float y) { return {{x, y}, {0.f, 0.f}}; }
// turned is set so the shot keeps its velocity and does not steer at the player during the step;
// age drives the age limit (5.9 kept, 6.0 removed).
HomingShot homing(float x, float y, float age) {
    HomingShot h;
    h.position = {x, y};
    h.age = age;
    h.turned = true;
    return h;
}

// Each kind's bounds are bracketed by a kept and a removed case. Aimed shots are kept at R+49 but
// removed at L−51 and at y −301 or 521. Bursts and spirals are removed at −101. Homing shots are
// kept at L−59 but removed at R+61. Rocks are removed at 508, torpedoes at 511 and at R+31, and a
// shockwave at R−0.1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BossShotRemoval,
    ::testing::Values(
        RemovalCase{"AimedInsideFiftySideways", [](BossShots& s) { s.aimed.push_back(still(R + 49.f, 300.f)); }, true},
        RemovalCase{"AimedBeyondFiftySideways", [](BossShots& s) { s.aimed.push_back(still(L - 51.f, 300.f)); }, false},
        RemovalCase{"AimedHigh", [](BossShots& s) { s.aimed.push_back(still(5600.f, -299.f)); }, true},
        RemovalCase{"AimedTooHigh", [](BossShots& s) { s.aimed.push_back(still(5600.f, -301.f)); }, false},
        RemovalCase{"AimedBelowTheGround", [](BossShots& s) { s.aimed.push_back(still(5600.f, 521.f)); }, false},
        RemovalCase{"BurstHigh", [](BossShots& s) { s.bursts.push_back(still(5600.f, -99.f)); }, true},
        RemovalCase{"BurstTooHigh", [](BossShots& s) { s.bursts.push_back(still(5600.f, -101.f)); }, false},
        RemovalCase{"BurstBeyondFiftySideways", [](BossShots& s) { s.bursts.push_back(still(R + 51.f, 300.f)); }, false},
        RemovalCase{"SpiralTooHigh", [](BossShots& s) { s.spirals.push_back(still(5600.f, -101.f)); }, false},
        RemovalCase{"SpiralBelowTheGround", [](BossShots& s) { s.spirals.push_back(still(5600.f, 525.f)); }, false},
        RemovalCase{"HomingYoung", [](BossShots& s) { s.homing.push_back(homing(5600.f, 300.f, 5.9f)); }, true},
        RemovalCase{"HomingOld", [](BossShots& s) { s.homing.push_back(homing(5600.f, 300.f, 6.f)); }, false},
        RemovalCase{"HomingInsideSixty", [](BossShots& s) { s.homing.push_back(homing(L - 59.f, 300.f, 1.f)); }, true},
        RemovalCase{"HomingBeyondSixty", [](BossShots& s) { s.homing.push_back(homing(R + 61.f, 300.f, 1.f)); }, false},
        RemovalCase{"HomingTooHigh", [](BossShots& s) { s.homing.push_back(homing(5600.f, -151.f, 1.f)); }, false},
        RemovalCase{"RockFalling", [](BossShots& s) { s.rocks.push_back(still(5600.f, 507.9f)); }, true},
        RemovalCase{"RockOnTheGround", [](BossShots& s) { s.rocks.push_back(still(5600.f, 508.f)); }, false},
        RemovalCase{"RockBeyondFifty", [](BossShots& s) { s.rocks.push_back(still(L - 51.f, 300.f)); }, false},
        RemovalCase{"TorpedoSwimming", [](BossShots& s) { s.torpedoes.push_back({{5600.f, 490.f}, 1.f}); }, true},
        RemovalCase{"TorpedoScrapingTheGround", [](BossShots& s) { s.torpedoes.push_back({{5600.f, 511.f}, 1.f}); },
                    false},
        RemovalCase{"TorpedoInsideThirty", [](BossShots& s) { s.torpedoes.push_back({{R + 29.f, 400.f}, 1.f}); }, true},
        RemovalCase{"TorpedoBeyondThirty", [](BossShots& s) { s.torpedoes.push_back({{R + 31.f, 400.f}, 1.f}); }, false},
        RemovalCase{"ShockwaveRunning", [](BossShots& s) { s.shockwaves.push_back({5600.f, 1.f}); }, true},
        RemovalCase{"ShockwaveLeavingTheArena", [](BossShots& s) { s.shockwaves.push_back({R - 0.1f, 1.f}); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each shot sits within its own reach of the player: 35 px for aimed, 30 for burst, 33 for spiral,
// 31 for homing, 36 above for a rock and 34 left for a torpedo. A hit costs one heart and removes
// the shot, except a shockwave, which stays in its list.
TEST_F(BossShotTest, EveryShotThatTouchesHurtsAndGoes) {
    sf::Vector2f p = at();
    struct Case {
        const char* name;
        std::function<void(BossShots&)> place;
        std::size_t left;  // shockwaves run on
    };
    const Case cases[] = {
        {"aimed", [&](BossShots& s) { s.aimed.push_back(still(p.x + 35.f, p.y)); }, 0u},
        {"burst", [&](BossShots& s) { s.bursts.push_back(still(p.x + 30.f, p.y)); }, 0u},
        {"spiral", [&](BossShots& s) { s.spirals.push_back(still(p.x + 33.f, p.y)); }, 0u},
        {"homing", [&](BossShots& s) { s.homing.push_back(homing(p.x + 31.f, p.y, 1.f)); }, 0u},
        {"rock", [&](BossShots& s) { s.rocks.push_back(still(p.x, p.y - 36.f)); }, 0u},
        {"torpedo", [&](BossShots& s) { s.torpedoes.push_back({{p.x - 34.f, p.y}, 1.f}); }, 0u},
        {"shockwave", [&](BossShots& s) { s.shockwaves.push_back({p.x + 20.f, -1.f}); }, 1u},
    };
    for (const Case& c : cases) {
        // Each case starts with no shots, three hearts and no invulnerable time, so an earlier
        // case's hit cannot shield this one or change the counts.
        shots() = BossShots{};
        gs.world.round.hearts = 3;
        gs.world.round.invulnerableTime = 0.f;
        c.place(shots());
        updateBossShots(gs.world);
        EXPECT_EQ(gs.world.round.hearts, 2) << c.name;
        EXPECT_EQ(count(), c.left) << c.name;
    }
}

// The wave stays in its list after the miss, so the second update reuses it against a player
// lowered to 26 px above the stand line.
TEST_F(BossShotTest, ShockwaveMissesAPlayerAboveIt) {
    put(5600.f, kStand - 30.f);  // feet 29 px up: clear of the 28 px wave
    shots().shockwaves.push_back({5600.f, 1.f});
    updateBossShots(gs.world);
    EXPECT_EQ(gs.world.round.hearts, 3);
    put(5600.f, kStand - 26.f);
    updateBossShots(gs.world);
    EXPECT_EQ(gs.world.round.hearts, 2);
}

// Both shots end in this one update, each spreading at least 8 particles; GE leaves room for any
// other particles already present.
TEST_F(BossShotTest, RocksAndTorpedoesBurstWhereTheyEnd) {
    shots().rocks.push_back(still(5600.f, 508.f));
    shots().torpedoes.push_back({{5700.f, 511.f}, 1.f});
    updateBossShots(gs.world);
    EXPECT_GE(gs.world.objects.particles.size(), 2u * 8u);
}

TEST_F(BossShotTest, HomingShotsSlowThenTurnOnceAtThePlayer) {
    // At 1/60 s a step is one frame, so the age and decay checks below are counted in frames.
    gs.dt = gs.world.dt = 1.f / 60.f;
    HomingShot h;
    h.position = {5600.f, 300.f};
    h.velocity = {0.f, -220.f};
    h.homingSpeed = 300.f;
    shots().homing.push_back(h);
    updateBossShots(gs.world);
    // The first step slows the shot by 2.5 × dt: −220 × (1 − 2.5/60) ≈ −210.83.
    EXPECT_NEAR(shots().homing[0].velocity.y, -220.f * (1.f - 2.5f / 60.f), 0.01f);
    // At 60 steps a second the 0.7 s turn needs about 42 steps; 100 bounds the loop if it never
    // turns.
    for (int i = 0; i < 100 && !shots().homing[0].turned; ++i) updateBossShots(gs.world);
    const HomingShot& turned = shots().homing[0];
    ASSERT_TRUE(turned.turned);
    // The turn comes at age 0.7 s, within one and a half frames after it.
    EXPECT_GE(turned.age, 0.7f);
    EXPECT_LT(turned.age, 0.7f + 1.5f / 60.f);
    sf::Vector2f v = turned.velocity;
    // On turning, the speed becomes homingSpeed.
    EXPECT_NEAR(std::hypot(v.x, v.y), 300.f, 0.01f);
    sf::Vector2f towards = at() - turned.position;
    // The cross product of the velocity and the line to the player is 300·|towards|·sinθ, so a
    // tolerance of |towards| allows sinθ up to 1/300: the course lines up with the player.
    EXPECT_NEAR(v.x * towards.y - v.y * towards.x, 0.f, 1.f * std::hypot(towards.x, towards.y));
    // Once turned it keeps its course even when the player moves.
    put(5900.f, kStand);
    sf::Vector2f before = turned.velocity;
    updateBossShots(gs.world);
    EXPECT_EQ(shots().homing[0].velocity, before);
}

TEST_F(BossShotTest, TorpedoesRunSidewaysAndClimbTowardsThePlayerSlowly) {
    // A 0.1 s step makes the rates easy to read from the positions.
    gs.dt = gs.world.dt = 0.1f;
    shots().torpedoes.push_back({{5600.f, 300.f}, -1.f});
    updateBossShots(gs.world);
    // The second field is the sideways sign: with −1 the torpedo moves 21 px left in 0.1 s, i.e.
    // 210 px/s.
    EXPECT_FLOAT_EQ(shots().torpedoes[0].position.x, 5600.f - 21.f);
    // It rises 7 px in 0.1 s (70 px/s) towards the player, who stands lower on screen.
    EXPECT_FLOAT_EQ(shots().torpedoes[0].position.y, 307.f);
}

TEST_F(BossShotTest, RocksFallWithTheirOwnGravity) {
    gs.dt = gs.world.dt = 0.1f;
    shots().rocks.push_back({{5600.f, 100.f}, {0.f, 120.f}});
    updateBossShots(gs.world);
    // 120 + g × 0.1 = 190 gives the rock a gravity of 700 px/s².
    EXPECT_FLOAT_EQ(shots().rocks[0].velocity.y, 190.f);
    // 100 + 190 × 0.1 = 119: the position uses the speed after gravity; the old speed would give
    // 112.
    EXPECT_FLOAT_EQ(shots().rocks[0].position.y, 119.f);
}

}  // namespace
