// The Doomsday Zone: the flight's launches and failure, the cut-scene's
// lines on their moments, the rival fight's contacts, winning, losing and
// restarting.
#include <cmath>

#include "world_fixture.h"

#include "achievements/achievement_ids.h"
#include "game/doomsday/doomsday.h"

namespace {

class DoomsdayTest : public WorldTest {
protected:
    // d refers to world.doomsday, so the restart and start calls below reset the very state every
    // check reads.
    DoomsdayState& d = world.doomsday;

    void SetUp() override {
        WorldTest::SetUp();
        // Each test begins in the intro with the Doomsday view, unless it moves the phase itself.
        startDoomsdayZone(world);
        world.view = PlayView::Doomsday;
    }
    // Into the fight with the rival in a chosen step, the player touching him.
    void fightWithRival(int step) {
        startDoomsdayFight(world);
        d.rivalStep = step;
        d.stepTime = 0.f;
        d.player = d.rival + sf::Vector2f(-30.f, 0.f);
    }
    // One frame dashing to the right. Clearing dashHeldBefore afterwards makes the next call read
    // as a fresh press.
    PlayEvents dashFrame() {
        PlayInput dash;
        dash.dash = true;
        dash.flyRight = true;
        PlayEvents e = frames(1, dash);
        d.dashHeldBefore = false;
        return e;
    }
};

TEST_F(DoomsdayTest, StartsInTheIntroWithFullEnergyAndTheRivalOfTheWorld) {
    EXPECT_EQ(d.phase, DoomIntro);
    EXPECT_EQ(d.rivalName, "Lt");
    EXPECT_EQ(d.player, sf::Vector2f(150.f, 300.f));
    // 2.8 s of intro is 168 frames; the extra frame is the first frame of the flight.
    frames(int(2.8f * 60.f) + 1);
    EXPECT_EQ(d.phase, DoomFlight);
    // The scroll runs at 230 px/s through both: 230 × (2.8 + 1/60) ≈ 647.8.
    EXPECT_NEAR(d.scrollX, 230.f * (2.8f + 1.f / 60.f), 1.f);
    EXPECT_EQ(doomsdayTitle(d), "DOOMSDAY ZONE");
}

TEST_F(DoomsdayTest, AsteroidsComeFasterAsTheFlightGoesOnAndStopAt57Seconds) {
    struct Case {
        float flightTime, firstAfter;  // seconds to the first launch (-1: none in 2 s)
    };
    // The first launch comes 0.7 s into a fresh flight and 0.52 s at 30 s, with none in the next 2
    // s from 57 s on.
    for (Case c : {Case{0.f, 0.7f}, Case{30.f, 0.52f}, Case{57.f, -1.f}}) {
        startDoomsdayZone(world);
        d.phase = DoomFlight;
        d.flightTime = c.flightTime;
        d.energy = 1000.f;  // no failing here
        int frame = 0;
        // 120 frames cover the 2 s window; the tolerance is 1.5 frames.
        while (d.asteroids.empty() && frame < 120) {
            frames(1);
            ++frame;
        }
        if (c.firstAfter < 0.f)
            EXPECT_TRUE(d.asteroids.empty()) << c.flightTime;
        else
            EXPECT_NEAR(float(frame) / 60.f, c.firstAfter, 1.5f / 60.f) << c.flightTime;
    }
}

TEST_F(DoomsdayTest, RunningOutOfEnergyFailsAndRestartsTheFlight) {
    d.phase = DoomFlight;
    // 0.01 of energy runs out in a single frame.
    d.energy = 0.01f;
    frames(1);
    EXPECT_EQ(d.phase, DoomFailed);
    EXPECT_EQ(d.restartPhase, DoomFlight);
    EXPECT_EQ(d.line, "Your Divine power ran out...");
    // The failure line shows for 2.6 s; then the flight restarts with 100 energy and its clock at
    // zero.
    frames(int(2.6f * 60.f) + 1);
    EXPECT_EQ(d.phase, DoomFlight);
    EXPECT_FLOAT_EQ(d.energy, 100.f);
    EXPECT_EQ(d.flightTime, 0.f);
}

TEST_F(DoomsdayTest, EveryCutSceneLineAppearsOnceAtItsMoment) {
    d.phase = DoomFlight;
    // A flight time of 60 s brings the rival in on the next frame.
    d.flightTime = 60.f;
    d.energy = 100.f;
    frames(1);
    ASSERT_EQ(d.phase, DoomRivalArrives);
    struct Seen {
        int phase;
        float at;
        std::string line;
    };
    std::vector<Seen> seen;
    std::string last;
    int lastPhase = d.phase;
    for (int i = 0; i < 60 * 25 && d.phase != DoomFight; ++i) {
        frames(1);
        if (d.phase != lastPhase && d.phase != DoomFight) lastPhase = d.phase;
        // Each line is recorded once, with the phase and the phase time at which it first appears.
        if (d.line != last) seen.push_back({d.phase, d.phaseTime, d.line}), last = d.line;
    }
    const std::vector<Seen> want = {
        {DoomRivalArrives, 1.4f, "Lt: So you awakened the Divine Stones...\nThank you! Now their power is MINE!"},
        {DoomStonesTaken, 0.2f, "Lt: Divine Stones... give me your power!"},
        {DoomStonesTurned, 1.6f, "Lt: They turned back into Secret Stones?!\nNo matter... these will do just fine!"},
        {DoomOneOnOne, 0.2f, "Then let's settle this - one on one!"},
        {DoomFight, 0.f, "Lt: Let's see whose Mysterious Form is stronger!"}};
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(seen[i].phase, want[i].phase) << i;
        // Each line must appear within one frame of its moment.
        EXPECT_NEAR(seen[i].at, want[i].at, 1.f / 60.f) << i;
        EXPECT_EQ(seen[i].line, want[i].line);
    }
    EXPECT_EQ(d.look, DoomsdayLook::Mysterious);
    EXPECT_EQ(d.fightHearts, 5);
    EXPECT_EQ(doomsdayTitle(d), "RIVAL: Lt - MYSTERIOUS FORM");
}

TEST_F(DoomsdayTest, ADashIntoAHoveringOrAimingRivalIsBlockedAndCostsHimNothing) {
    // In steps 0 and 1 the dash is blocked: the rival takes no hit, the dash ends, and only the
    // dash sound plays.
    for (int step : {0, 1}) {
        fightWithRival(step);
        PlayEvents e = dashFrame();
        EXPECT_EQ(d.rivalHits, 0) << step;
        EXPECT_EQ(d.dashTime, 0.f) << "the block ends the dash";
        EXPECT_TRUE(eventsOf<PlaySound>(e).size() == 1u) << "only the dash sound";
    }
}

TEST_F(DoomsdayTest, AHitOnADizzyRivalCountsAndOneDuringHisProtectionOnlyEndsTheDash) {
    fightWithRival(3);
    PlayEvents e = dashFrame();
    EXPECT_EQ(d.rivalHits, 1);
    // A hit starts 0.8 s of protection, and the sounds play dash first, then bosshit.
    EXPECT_FLOAT_EQ(d.rivalProtection, 0.8f);
    EXPECT_EQ(soundsOf(e), (std::vector<std::string>{"dash", "bosshit"}));
    d.player = d.rival + sf::Vector2f(-30.f, 0.f);
    // The player touches again and the cooldown is cleared, so the second dash really happens and
    // meets the protection.
    d.dashCooldown = 0.f;
    dashFrame();
    EXPECT_EQ(d.rivalHits, 1);
    EXPECT_EQ(d.dashTime, 0.f);
}

TEST_F(DoomsdayTest, EightHitsWinAndTheEndingCannotContinue) {
    fightWithRival(4);
    // The next hit is the eighth.
    d.rivalHits = 7;
    PlayEvents e = dashFrame();
    EXPECT_EQ(d.phase, DoomWon);
    EXPECT_EQ(eventsOf<UnlockAchievement>(e).at(0).id, AchDoomsday);
    // Winning clears every shot left on the field.
    EXPECT_TRUE(d.shots.empty());
    float y = d.rival.y;
    // 6.5 s after the win, the rival has sunk more than 200 px, is back to his normal look, and
    // exactly one round card is shown.
    e = frames(int(6.5f * 60.f) + 1);
    EXPECT_GT(d.rival.y, y + 200.f) << "he sinks";
    EXPECT_EQ(d.look, DoomsdayLook::Normal);
    auto cards = eventsOf<ShowRoundCard>(e);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_FALSE(cards[0].canContinue);
    EXPECT_EQ(cards[0].text,
              "DOOMSDAY ZONE CLEARED!\n\nLt has been beaten for good,\nand the Secret Stones are safe with you.\n\n"
              "THE END - thanks for playing!\n\nPress Enter or click to return to the menu.");
}

TEST_F(DoomsdayTest, LosingEveryFightHeartRestartsTheFightNotTheFlight) {
    startDoomsdayFight(world);
    d.fightHearts = 1;
    // A shot on the player with one heart left fails the fight.
    d.shots.push_back({d.player, {}});
    frames(1);
    EXPECT_EQ(d.phase, DoomFailed);
    EXPECT_EQ(d.restartPhase, DoomFight);
    EXPECT_EQ(d.line, "Lt: Hah! Is that all you've got?");
    // After 2.6 s the fight restarts with 5 hearts, not the flight.
    frames(int(2.6f * 60.f) + 1);
    EXPECT_EQ(d.phase, DoomFight);
    EXPECT_EQ(d.fightHearts, 5);
    d.rivalHits = 3;
    // Restarting during the fight keeps the fight and clears the hits; restarting during the
    // flight goes back to the intro.
    restartDoomsdayZone(world);  // the pause menu during the fight
    EXPECT_EQ(d.phase, DoomFight);
    EXPECT_EQ(d.rivalHits, 0);
    d.phase = DoomFlight;
    restartDoomsdayZone(world);
    EXPECT_EQ(d.phase, DoomIntro);
}

TEST_F(DoomsdayTest, TheRivalSpeedsUpAfterFourHitsAndDashesTwice) {
    startDoomsdayFight(world);
    EXPECT_FLOAT_EQ(rivalSpeedFactor(d), 1.f);
    d.rivalHits = 4;
    // From four hits on, the rival moves 1.35 times as fast.
    EXPECT_FLOAT_EQ(rivalSpeedFactor(d), 1.35f);
    d.player = {d.scrollX + 100.f, 500.f};
    int dashes = 0, lastStep = d.rivalStep;
    for (int i = 0; i < 60 * 6 && d.rivalStep != 3; ++i) {
        frames(1);
        if (d.rivalStep == 2 && lastStep != 2) ++dashes;
        lastStep = d.rivalStep;
        // The protection is renewed every frame so no hit ends the fight while the dashes are
        // counted.
        d.protection = 1.f;  // keep the player in the fight
    }
    // Two separate entries into step 2 come before the dizzy step 3.
    EXPECT_EQ(d.rivalStep, 3);
    EXPECT_EQ(dashes, 2);
}

TEST_F(DoomsdayTest, ThePlayerStaysBelowTheTopBarHoweverHeGoesUp) {
    struct Case {
        const char* how;
        int phase;
        bool dash;
        sf::Vector2f hurtFrom;  // a shot arriving from below pushes him up; none when zero
    };
    const Case cases[] = {{"flying up", DoomFlight, false, {}},
                          {"dashing up", DoomFight, true, {}},
                          {"knocked up by a shot", DoomFlight, false, {0.f, 20.f}}};
    for (const Case& c : cases) {
        startDoomsdayZone(world);
        if (c.phase == DoomFight) startDoomsdayFight(world);
        else d.phase = DoomFlight;
        d.energy = 1000.f;
        d.rival = {d.scrollX + 700.f, 500.f};  // far below: no contact
        // He starts 5 px below the bar, and every one of 30 frames must keep the top of his circle
        // at or below it.
        d.player.y = kDoomTopBarBottom + world.player.radius + 5.f;
        // The shot starts 20 px below him and moves up, so its hit pushes him upward.
        if (c.hurtFrom != sf::Vector2f()) d.shots.push_back({d.player + c.hurtFrom, {0.f, -1.f}});
        PlayInput up;
        up.flyUp = true;
        up.dash = c.dash;
        for (int i = 0; i < 30; ++i) {
            frames(1, up);
            EXPECT_GE(d.player.y - world.player.radius, kDoomTopBarBottom) << c.how << " frame " << i;
        }
    }
}

TEST_F(DoomsdayTest, TheRivalDashesNoHigherThanThePlayerCanReach) {
    startDoomsdayFight(world);
    d.player = {d.scrollX + 400.f, kDoomTopBarBottom + world.player.radius};
    d.rival = {d.scrollX + 400.f, 400.f};
    d.rivalStep = 1;  // aiming straight up at him: the dash would go 120 px past him
    d.stepTime = 0.f;
    // A large protection keeps the rival's contact from ending anything while he aims.
    d.protection = 100.f;
    for (int i = 0; i < 60 && d.rivalStep == 1; ++i) frames(1);
    ASSERT_EQ(d.rivalStep, 2);
    // The dash target is held down at the lowest point the player's circle can reach.
    EXPECT_GE(d.dashTarget.y, kDoomTopBarBottom + world.player.radius);
}

TEST_F(DoomsdayTest, TheFightHandedToTheAutoplayerStartsAtOnceAndIsWonWithoutKeys) {
    frames(10);
    handDoomsdayFightToAutoplayer(world);
    EXPECT_EQ(d.phase, DoomFight);
    // After only 10 intro frames the fight starts at once, and 90 s with no input give all 8 hits
    // and the single ending card.
    PlayEvents e = frames(60 * 90);
    EXPECT_EQ(d.rivalHits, 8);
    EXPECT_EQ(eventsOf<ShowRoundCard>(e).size(), 1u) << "the ending";
}

}  // namespace
