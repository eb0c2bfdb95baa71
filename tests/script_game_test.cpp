/*
 * Script behaviour tests for the game, run inside a real GameState on a small fixed course. The
 * fixture compiles mod sources, adds them to the world's script list and raises events such as
 * "start". The tests then check what the game holds: clamped movement factors and round counters,
 * queued damage, spawn placement, colour modes, timed handlers, mod order, and that events only
 * run on the Playing screen. run() swaps out its previous mod each time, so each call fires only
 * the newest steps plus any mods added with addMod.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "app/play_events.h"
#include "app/game_state.h"
#include "game/cast/zones.h"
#include "game/scripting/script_events.h"
#include "game/scripting/game_hooks.h"
#include "script/parser.h"
#include "game/scripting/spawn.h"

namespace {

// A playing round on a small course: flat ground at 500 with a pit
// between x 1000 and 1300, 3000 wide, the player standing at (400, 475).
struct ScriptGame : ::testing::Test {
    // Held in a unique_ptr so each test gets a fresh, value-initialised state that the fixture
    // never copies.
    std::unique_ptr<GameState> gs = std::make_unique<GameState>();

    void SetUp() override {
        gs->screen = Screen::Playing;
        // prepareWorldFrame runs before the course is set, so the ground line, length and player
        // values below replace whatever it set up.
        prepareWorldFrame(*gs);
        gs->world.round.course.groundLine = {{0, 500}, {1000, 500}, {1000, 900}, {1300, 900},
                                       {1300, 500}, {3000, 500}};
        gs->world.round.courseLength = 3000.f;
        gs->world.player.body.radius = 25.f;
        gs->world.player.body.position = sf::Vector2f(400.f, 475.f);
        gs->world.player.onGround = true;
    }

    // Compiles and appends a mod to the world's list; the list keeps it, so later events run it as
    // well.
    std::shared_ptr<zelk::Script> addMod(const std::string& source) {
        auto s = zelk::compileScript(source);
        // A failed compile is reported here with its source but the script is still appended.
        EXPECT_TRUE(s && s->error.empty()) << source;
        gs->world.script.scripts.push_back(s);
        return s;
    }

    // The mod made by the last run() call, taken out of the list on the next call so handlers do
    // not pile up between runs.
    std::shared_ptr<zelk::Script> lastRun;

    // Runs the steps as the "start" handler of a mod that replaces the
    // previous run's one.
    std::shared_ptr<zelk::Script> run(const std::string& steps) {
        auto& list = gs->world.script.scripts;
        // On the first call lastRun is empty, which removes only null entries from the list.
        list.erase(std::remove(list.begin(), list.end(), lastRun), list.end());
        std::string source = "on start:\n";
        std::size_t from = 0;
        // Uses <= so the text after the last newline is kept too; an empty steps string still
        // gives one blank line.
        while (from <= steps.size()) {
            std::size_t to = steps.find('\n', from);
            if (to == std::string::npos) to = steps.size();
            // Every line gets two more spaces, which nests it under "on start:" and keeps the
            // relative indent of repeat and if bodies.
            source += "  " + steps.substr(from, to - from) + "\n";
            from = to + 1;
        }
        lastRun = addMod(source);
        // The handler runs at once; commands that queue work (such as hurt) still wait for a frame
        // update.
        raiseScriptEvent(gs->world, "start");
        return lastRun;
    }

    float read(const std::string& name) {
        // Sentinel value, so a failed lookup shows up as -12345 as well as through the failed
        // expectation.
        float v = -12345.f;
        EXPECT_TRUE(getGameVariable(gs->world, name, v)) << name;
        return v;
    }
};

}  // namespace

TEST_F(ScriptGame, MovementFactorsAreMultiplesOfNormal) {
    // Each value is a multiple of the normal setting, and each is out of range except jump and
    // size.
    run("set speed 10\nset gravity 0.01\nset jump 2\nset size 1.5");
    // Speed 10 is cut to the upper bound of 4 times the normal run speed of 280.
    EXPECT_FLOAT_EQ(gs->world.physics.runSpeed, 4.f * 280.f);
    EXPECT_FLOAT_EQ(read("speed"), 4.f);
    // Gravity 0.01 is raised to the lower bound of 0.1 times the normal 1200.
    EXPECT_FLOAT_EQ(gs->world.physics.gravity, 0.1f * 1200.f);
    // Jump 2 doubles the normal upward velocity to -1000.
    EXPECT_FLOAT_EQ(gs->world.physics.jumpVelocity, -1000.f);
    EXPECT_FLOAT_EQ(read("jump"), 2.f);
    // Size 1.5 scales the 25 radius to 37.5, in both the player's and the body's radius.
    EXPECT_FLOAT_EQ(gs->world.player.radius, 37.5f);
    EXPECT_FLOAT_EQ(gs->world.player.body.radius, 37.5f);
    // Resizing leaves the position alone.
    EXPECT_EQ(gs->world.player.body.position, sf::Vector2f(400.f, 475.f));
    // A size of 0 is raised to the lower bound of 0.4.
    run("set size 0");
    EXPECT_FLOAT_EQ(read("size"), 0.4f);
}

TEST_F(ScriptGame, RoundCountersAreClamped) {
    // Hearts have a floor of 1, so a script cannot kill by setting them.
    run("set hearts 0");
    EXPECT_EQ(gs->world.round.hearts, 1);
    // 7.9 is capped at 3, the maximum hearts.
    run("set hearts 7.9");
    EXPECT_EQ(gs->world.round.hearts, 3);
    // Gem counts drop their fraction: 2.9 gives 2, 0.5 gives 0, and negatives give 0.
    run("set gems 2.9");
    EXPECT_EQ(gs->world.round.gems, 2);
    run("set gems 0.5");
    EXPECT_EQ(gs->world.round.gems, 0);
    run("set gems -40");
    EXPECT_EQ(gs->world.round.gems, 0);
    // Air 99 is capped at 30; maxhearts, zone, time and mysterious are tried as game names.
    run("set air 99\nset maxhearts 10\nset time 5\nset zone 4\nset mysterious 1");
    EXPECT_FLOAT_EQ(gs->world.round.air, 30.f);
    EXPECT_FLOAT_EQ(read("maxhearts"), 3.f);
    EXPECT_FLOAT_EQ(read("zone"), 1.f);
    EXPECT_FLOAT_EQ(read("round"), 1.f);
    // The test expects mysterious to read as 0 through the game lookup.
    EXPECT_FLOAT_EQ(read("mysterious"), 0.f);
    // Setting time leaves it reading 0.
    EXPECT_FLOAT_EQ(read("time"), 0.f);
    // A rejected write to a game name is not kept as a mod variable either.
    EXPECT_EQ(gs->world.script.scripts.back()->variables.count("maxhearts"), 0u);
}

TEST_F(ScriptGame, PositionAndVelocityAreClamped) {
    // x is kept 20 in from the course ends, and y is limited to -400 above.
    run("set x 5\nset y -1000");
    EXPECT_EQ(gs->world.player.body.position, sf::Vector2f(20.f, -400.f));
    // 99999 clamps to 3000 - 20 = 2980, and y is limited to 650 below.
    run("set x 99999\nset y 9999");
    EXPECT_EQ(gs->world.player.body.position, sf::Vector2f(2980.f, 650.f));
    // Horizontal speed is limited to 1500 and vertical speed to 2000 either way.
    run("set vx 5000\nset vy -5000");
    EXPECT_FLOAT_EQ(read("vx"), 1500.f);
    EXPECT_FLOAT_EQ(gs->world.player.velocityY, -2000.f);
    // Setting a vertical velocity takes the player off the ground.
    EXPECT_FALSE(gs->world.player.onGround);
    EXPECT_FLOAT_EQ(read("onground"), 0.f);
    gs->world.player.onGround = true;
    // The brackets keep -200 a second argument rather than a subtraction; boost sets both
    // velocities and also leaves the ground.
    run("boost 300 (-200)");
    EXPECT_FLOAT_EQ(read("vx"), 300.f);
    EXPECT_FLOAT_EQ(read("vy"), -200.f);
    EXPECT_FALSE(gs->world.player.onGround);
}

TEST_F(ScriptGame, NotANumberNeverReachesThePlayer) {
    // Without scripts the setters are called directly, so only their own NaN handling is tested.
    gs->world.script.scripts.clear();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each name is accepted even though its value is then dropped.
    for (const char* name : {"x", "y", "vx", "vy", "gravity", "size", "hearts", "gems"})
        EXPECT_TRUE(setGameVariable(gs->world, name, nan));
    EXPECT_EQ(gs->world.player.body.position, sf::Vector2f(400.f, 475.f));
    EXPECT_FLOAT_EQ(gs->world.physics.gravity, 1200.f);
    EXPECT_EQ(gs->world.round.hearts, 3);
    // Ten thousand to the power 60 is infinite; infinity minus itself is NaN.
    run("set big 1\nrepeat 60:\n  set big big * 10000\nset n big - big\nboost n n");
    // boost with NaN leaves both velocities at 0 rather than storing NaN.
    EXPECT_FLOAT_EQ(read("vx"), 0.f);
    EXPECT_FLOAT_EQ(read("vy"), 0.f);
    // Infinite values are clamped to the limits like large ones: 1500 across and -2000 up.
    run("set big 1\nrepeat 60:\n  set big big * 10000\nboost big (0 - big)");
    EXPECT_FLOAT_EQ(read("vx"), 1500.f);
    EXPECT_FLOAT_EQ(read("vy"), -2000.f);
}

TEST_F(ScriptGame, SayShowsTheFirstEightyCharactersForTwoAndAHalfSeconds) {
    // 100 characters are cut to the first 80.
    run("say \"" + std::string(100, 'a') + "\"");
    EXPECT_EQ(gs->world.round.messageText, std::string(80, 'a'));
    EXPECT_FLOAT_EQ(gs->world.round.messageTime, 2.5f);
    gs->world.round.gems = 12;
    // Braced names are filled in with the game value, here gems 12.
    run("say \"Gems: {gems}\"");
    EXPECT_EQ(gs->world.round.messageText, "Gems: 12");
}

TEST_F(ScriptGame, HealNeverPassesTheMaximum) {
    gs->world.round.hearts = 1;
    // With no amount, heal restores one heart.
    run("heal");
    EXPECT_EQ(gs->world.round.hearts, 2);
    gs->world.round.hearts = 1;
    // A negative amount still heals one heart, never takes hearts away.
    run("heal -4");
    EXPECT_EQ(gs->world.round.hearts, 2);
    // Healing stops at the three-heart maximum.
    run("heal 50");
    EXPECT_EQ(gs->world.round.hearts, 3);
}

TEST_F(ScriptGame, HurtIsQueuedAndAppliedAsOneHitThenTheRest) {
    run("hurt 2");
    EXPECT_EQ(gs->world.round.hearts, 3);  // queued until the frame applies it
    // One frame at 60 fps applies the queued damage.
    updateScripts(gs->world, 1.f / 60.f);
    EXPECT_EQ(gs->world.round.hearts, 1);
    EXPECT_FALSE(gs->world.round.dead);
    // The hit grants 1.5 s of invulnerability and knocks the player upward at 350.
    EXPECT_FLOAT_EQ(gs->world.round.invulnerableTime, 1.5f);
    EXPECT_FLOAT_EQ(gs->world.player.velocityY, -350.f);
    EXPECT_EQ(gs->world.script.queuedDamage, 0);
}

TEST_F(ScriptGame, HurtNinetyNineKillsUnlessProtected) {
    run("hurt 99");
    applyScriptDamage(gs->world);
    EXPECT_EQ(gs->world.round.hearts, 0);
    EXPECT_TRUE(gs->world.round.dead);

    // Resetting the round restores three hearts and no death.
    gs->world.round = RoundState{};
    // Any invulnerability left makes the whole queued hit disappear.
    gs->world.round.invulnerableTime = 0.5f;
    run("hurt 99");
    applyScriptDamage(gs->world);
    EXPECT_EQ(gs->world.round.hearts, 3);
    EXPECT_FALSE(gs->world.round.dead);
    EXPECT_EQ(gs->world.script.queuedDamage, 0);  // dropped, not kept for later
}

TEST_F(ScriptGame, DieKillsEvenWhenProtected) {
    gs->world.round.invulnerableTime = 1.f;
    gs->world.round.form.active = true;
    // die overrides invulnerability and the active form, and the queued hurt is cleared with it.
    run("hurt 1\ndie");
    applyScriptDamage(gs->world);
    EXPECT_EQ(gs->world.round.hearts, 0);
    EXPECT_TRUE(gs->world.round.dead);
    // Dying ends the active form.
    EXPECT_FALSE(gs->world.round.form.active);
    EXPECT_EQ(gs->world.script.queuedDamage, 0);
    EXPECT_FALSE(gs->world.script.deathRequested);
}

TEST_F(ScriptGame, SpringsNeedGroundAndStopAtTwenty) {
    run("spawn spring");  // default 200 to the right: x 600, ground at 500
    ASSERT_EQ(gs->world.round.course.springs.size(), 1u);
    EXPECT_EQ(gs->world.round.course.springs[0], sf::Vector2f(600.f, 500.f));
    // The pit spans 1000 to 1300, so a spring at 400 + 750 has no ground and is refused.
    run("spawn spring 750");  // x 1150, over the pit
    EXPECT_EQ(gs->world.round.course.springs.size(), 1u);
    // 30 attempts at x 300 stop once the course holds 20 springs, counting the one already there.
    run("repeat 30:\n  spawn spring (-100)");
    EXPECT_EQ(gs->world.round.course.springs.size(), 20u);
    EXPECT_EQ(gs->world.round.course.springs.back(), sf::Vector2f(300.f, 500.f));
}

TEST_F(ScriptGame, GemsAndBadniksJoinTheRound) {
    gs->world.round.gemList.clear();
    gs->world.objects.badniks.clear();
    run("spawn gem\nspawn crawler\nspawn buzzer 100\nspawn crawler 750");
    ASSERT_EQ(gs->world.round.gemList.size(), 1u);
    // Gems float 60 above the player, at 475 - 60 = 415.
    EXPECT_EQ(gs->world.round.gemList[0].position, sf::Vector2f(600.f, 415.f));
    EXPECT_FALSE(gs->world.round.gemList[0].collected);
    ASSERT_EQ(gs->world.objects.badniks.size(), 2u);  // no crawler over the pit
    EXPECT_EQ(gs->world.objects.badniks[0].kind, BadnikKind::Crawler);
    // Crawlers sit 14 above the ground: 500 - 14 = 486.
    EXPECT_EQ(gs->world.objects.badniks[0].home, sf::Vector2f(600.f, 486.f));
    EXPECT_FLOAT_EQ(gs->world.objects.badniks[0].clock, 0.f);
    EXPECT_EQ(gs->world.objects.badniks[1].kind, BadnikKind::Buzzer);
    EXPECT_EQ(gs->world.objects.badniks[1].home, sf::Vector2f(500.f, 415.f));
    // A buzzer starts its clock at 0.7 and a crawler at 0.
    EXPECT_FLOAT_EQ(gs->world.objects.badniks[1].clock, 0.7f);

    // Filling to 199 leaves room for one more badnik, so four of the five buzzers are refused.
    gs->world.objects.badniks.resize(199);
    run("repeat 5:\n  spawn buzzer");
    EXPECT_EQ(gs->world.objects.badniks.size(), 200u);
    // 3000 gem spawns across many firings stop at the gem list limit.
    run("repeat 100:\n  repeat 30:\n    spawn gem");
    EXPECT_EQ(gs->world.round.gemList.size(), kSpawnGemListLimit);
}

TEST(ScriptSpawn, PlacementRules) {
    // Ground slopes from 500 at x 0 up to 400 at x 1000, then drops to a long stretch at 900.
    std::vector<sf::Vector2f> ground{{0, 500}, {1000, 400}, {1000, 900}, {3000, 900}};
    SpawnWorld world;
    world.player = {400.f, 300.f};
    world.groundLine = &ground;
    world.courseWidth = 3000.f;
    const float none[] = {0.f};
    const float offsets[] = {100.f, 20.f};
    // An empty span means no offsets: the default 200 to the right, at the player's height minus
    // 60.
    auto gem = spawnPoint(SpawnKind::Gem, std::span<const float>(none, 0), world);
    ASSERT_TRUE(gem);
    EXPECT_EQ(*gem, sf::Vector2f(600.f, 240.f));
    auto onlySideways = spawnPoint(SpawnKind::Buzzer, std::span<const float>(offsets, 1), world);
    // A single offset moves only sideways, so y stays at 300 - 60 = 240.
    EXPECT_EQ(*onlySideways, sf::Vector2f(500.f, 240.f));
    auto buzzer = spawnPoint(SpawnKind::Buzzer, offsets, world);
    // The second offset replaces the 60-above default, giving y 300 + 20.
    EXPECT_EQ(*buzzer, sf::Vector2f(500.f, 320.f));
    auto crawler = spawnPoint(SpawnKind::Crawler, offsets, world);
    // At x 500 the slope is halfway from 500 to 400, so the ground is 450.
    EXPECT_EQ(*crawler, sf::Vector2f(500.f, 450.f - 14.f));  // ground halfway down the slope
    const float farLeft[] = {-5000.f};
    // -5000 is clamped to the course margin of 20.
    EXPECT_EQ(spawnPoint(SpawnKind::Gem, farLeft, world)->x, 20.f);
    const float overPit[] = {1000.f};
    // x 1400 is over the stretch at 900, which the test expects to count as a pit for crawlers and
    // springs but not for the flying buzzer.
    EXPECT_FALSE(spawnPoint(SpawnKind::Crawler, overPit, world));
    EXPECT_FALSE(spawnPoint(SpawnKind::Spring, overPit, world));
    EXPECT_TRUE(spawnPoint(SpawnKind::Buzzer, overPit, world));
    // 200 badniks is the limit for buzzers and crawlers; gems are not counted against it.
    world.badnikCount = 200;
    EXPECT_FALSE(spawnPoint(SpawnKind::Buzzer, offsets, world));
    EXPECT_FALSE(spawnPoint(SpawnKind::Crawler, offsets, world));
    EXPECT_TRUE(spawnPoint(SpawnKind::Gem, offsets, world));
    // The spring limit is 20: the nineteenth existing spring still allows one more.
    world.springCount = 19;
    EXPECT_TRUE(spawnPoint(SpawnKind::Spring, offsets, world));
    world.springCount = 20;
    EXPECT_FALSE(spawnPoint(SpawnKind::Spring, offsets, world));
    // With no ground line at all, anything that needs ground is refused.
    world.groundLine = nullptr;  // no ground at all is a pit
    EXPECT_FALSE(spawnPoint(SpawnKind::Spring, none, world));
    EXPECT_EQ(clampToCourse(500.f, 10.f), 20.f);
}

TEST_F(ScriptGame, ColourStepsClampAndSwitchModes) {
    // Channels are clamped to 0–255 with the fraction dropped, and the player fill changes at
    // once.
    run("color 300 (-5) 128.9");
    EXPECT_EQ(gs->world.script.colourMode, ScriptColourMode::Custom);
    EXPECT_EQ(gs->world.script.customColour, sf::Color(255, 0, 128, 255));
    EXPECT_EQ(gs->world.player.body.fill, sf::Color(255, 0, 128, 255));
    // Both spellings, colour and color, are accepted.
    run("colour rainbow");
    EXPECT_EQ(gs->world.script.colourMode, ScriptColourMode::Rainbow);
    run("color normal");
    EXPECT_EQ(gs->world.script.colourMode, ScriptColourMode::Normal);
    // Normal mode restores the fill from characterColour(0, 0).
    EXPECT_EQ(gs->world.player.body.fill, characterColour(0, 0));
}

TEST_F(ScriptGame, EveryHandlersRunFromTheFrameUpdate) {
    auto s = addMod("every 1:\n  add ticks 1");
    int firstFrame = -1;
    // 130 frames at 1/60 s make just over two seconds.
    for (int frame = 1; frame <= 130; ++frame) {
        updateScripts(gs->world, 1.f / 60.f);
        if (firstFrame < 0 && s->variables["ticks"] == 1.f) firstFrame = frame;
    }
    // The first tick comes after about one second; frame 61 is allowed for float drift in the
    // summed frame times.
    EXPECT_GE(firstFrame, 60);
    EXPECT_LE(firstFrame, 61);
    // After about 2.17 s, exactly two ticks have happened.
    EXPECT_EQ(s->variables["ticks"], 2.f);
}

TEST_F(ScriptGame, ModsHandlingTheSameEventRunInModOrder) {
    addMod("on jump:\n  say \"first\"\n  set order order * 10 + 1");
    addMod("on jump:\n  say \"second\"\n  set order order * 10 + 2");
    gs->world.script.recordSays = true;
    raiseScriptEvent(gs->world, "jump");
    // With recordSays on, say texts are kept in sayLog in the order they ran, which is the mod
    // list order.
    EXPECT_EQ(gs->world.script.sayLog, (std::vector<std::string>{"first", "second"}));
    // Each mod keeps its own variables, so order is 1 and 2 rather than 1 then 12.
    EXPECT_EQ(gs->world.script.scripts[0]->variables["order"], 1.f);
    EXPECT_EQ(gs->world.script.scripts[1]->variables["order"], 2.f);
}

TEST_F(ScriptGame, EventsOnlyRunWhilePlaying) {
    auto s = addMod("on start:\n  add n 1");
    // Each screen is prepared as a frame would be before the event is raised, so only the screen
    // differs.
    for (Screen screen : {Screen::Title, Screen::DebugFly, Screen::MessageCard, Screen::Mods}) {
        gs->screen = screen;
        prepareWorldFrame(*gs);
        raiseScriptEvent(gs->world, "start");
    }
    EXPECT_EQ(s->variables.count("n"), 0u);
    // The same event on the Playing screen runs the handler once.
    gs->screen = Screen::Playing;
    prepareWorldFrame(*gs);
    raiseScriptEvent(gs->world, "start");
    EXPECT_EQ(s->variables["n"], 1.f);
}
