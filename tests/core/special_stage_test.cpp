// The sphere stage: its grids, running from centre to centre, turns, jumps,
// winning and losing; the temple's slot, warning and doorway.
#include <cmath>
#include <cstdlib>
#include <functional>

#include "world_fixture.h"

#include "game/special/special_stage.h"
#include "game/special/stage_entry.h"
#include "game/special/temple.h"

namespace {

// ---- The grids, from the rules written out here -----------------------------

struct Rule {
    // A predicate over the rebased level and a grid cell, with the sphere kind the cell gets when
    // it holds.
    std::function<bool(int level, int r, int c)> applies;
    int cell;
};

// Rules are tried in order and the first that holds wins, so an earlier blue rule shadows a later
// red one on the same cell; a cell no rule claims is 0, empty.
int cellByRules(const std::vector<Rule>& rules, int level, int r, int c) {
    for (const Rule& rule : rules)
        if (rule.applies(level, r, c)) return rule.cell;
    return 0;
}

// Square rings take the larger of the row and column distances from (8, 8). Rings 2 and 5 are blue
// at every level, 16 + 40 = 56 cells, the count the intro shows. Cell (4, 4) lies on ring 4 with
// both indices divisible by 4, so it is red from level 1 on and empty at level 0.
const std::vector<Rule>& squareRules() {
    static const std::vector<Rule> rules = [] {
        auto ring = [](int r, int c) { return std::max(std::abs(c - 8), std::abs(r - 8)); };
        return std::vector<Rule>{
            {[=](int, int r, int c) { return ring(r, c) == 2 || ring(r, c) == 5; }, 1},
            {[=](int L, int r, int c) { return L >= 2 && ring(r, c) == 7 && (r + c) % 2 == 0; }, 1},
            {[=](int L, int r, int c) { return L >= 1 && ring(r, c) > 2 && c % 4 == 0 && r % 4 == 0; }, 2},
            {[=](int L, int r, int c) { return L >= 3 && ring(r, c) == 4 && (r + c) % 2 == 0; }, 2},
            {[=](int L, int r, int c) { return L >= 5 && ring(r, c) == 6 && (r + c) % 4 == 0; }, 2}};
    }();
    return rules;
}

// Diamond rings take the summed row and column distances from (8, 8); row 7, column 4 lies on ring
// 5 with an even column, so it is red at every divine level.
const std::vector<Rule>& diamondRules() {
    static const std::vector<Rule> rules = [] {
        auto ring = [](int r, int c) { return std::abs(c - 8) + std::abs(r - 8); };
        return std::vector<Rule>{
            {[=](int, int r, int c) { return ring(r, c) == 3 || ring(r, c) == 6; }, 1},
            {[=](int k, int r, int c) { return k >= 2 && ring(r, c) == 10 && (r + c) % 2 == 0; }, 1},
            {[=](int, int r, int c) { return ring(r, c) == 5 && c % 2 == 0; }, 2},
            {[=](int k, int r, int c) { return k >= 1 && ring(r, c) >= 7 && c % 4 == 2 && r % 4 == 2; }, 2},
            {[=](int k, int r, int c) { return k >= 3 && ring(r, c) == 8 && c % 3 == 0; }, 2},
            {[=](int k, int r, int c) { return k >= 5 && ring(r, c) == 7 && r % 3 == 0; }, 2}};
    }();
    return rules;
}

TEST(SpecialGrids, EveryLevelFollowsItsRingRules) {
    for (int level = 0; level < 14; ++level) {
        bool divine = level >= kFirstDivineLevel;
        const auto& rules = divine ? diamondRules() : squareRules();
        // Divine levels run the diamond rules from 0, so level kFirstDivineLevel is checked as
        // rule level 0.
        int rulesLevel = divine ? level - kFirstDivineLevel : level;
        SpecialGrid grid = buildSpecialGrid(level);
        int blue = 0, red = 0;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) {
                int want = cellByRules(rules, rulesLevel, r, c);
                ASSERT_EQ(grid[size_t(r)][size_t(c)], want) << "level " << level << " row " << r << " col " << c;
                blue += want == 1;
                red += want == 2;
            }
        EXPECT_EQ(countCells(grid, CellBlue), blue);
        EXPECT_EQ(countCells(grid, CellRed), red);
        if (level == 0) EXPECT_EQ(red, 0) << "the first stage has no red spheres";
        EXPECT_GT(blue, 0);
    }
    // Speed is checked only at sample levels; 4.2 at level 4 but 4.4 at level 6 shows it does not
    // climb by a fixed step per level.
    EXPECT_FLOAT_EQ(specialBaseSpeed(0), 3.f);
    EXPECT_FLOAT_EQ(specialBaseSpeed(4), 4.2f);
    EXPECT_FLOAT_EQ(specialBaseSpeed(6), 4.4f);
    EXPECT_FLOAT_EQ(specialBaseSpeed(kFirstDivineLevel + 6), 3.8f + 0.72f);
}

// ---- Running -------------------------------------------------------------------

class SpecialStageTest : public WorldTest {
protected:
    SpecialStageState& s = world.special;

    void SetUp() override {
        WorldTest::SetUp();
        // The opening's events are cleared and the view set as the shell would, since frames run
        // only on a play screen.
        openSpecialStage(world, {300.f, 400.f});
        world.events.clear();
        world.view = PlayView::SpecialStage;
    }
    // An empty grid with the given cells, already running.
    void runningOn(std::initializer_list<std::tuple<int, int, int>> cells) {
        s.grid = SpecialGrid{};
        for (auto [c, r, kind] : cells) s.grid[size_t(r)][size_t(c)] = std::uint8_t(kind);
        s.blueLeft = countCells(s.grid, CellBlue);
        s.phase = SpecialPhase::Running;
    }
    // One tick with no input. The runner covers 3 cells a second here, so a dt of d / 3 moves d
    // cells; 0.5f / 3.f is half a cell.
    PlayEvents step(float dt) {
        tickWorld(world, dt, {});
        PlayEvents e = world.events;
        world.events.clear();
        return e;
    }
};

TEST_F(SpecialStageTest, OpensFromAPortalWithTheIntroThenRuns) {
    EXPECT_EQ(world.stageReturn, sf::Vector2f(300.f, 400.f));
    EXPECT_EQ(world.player.body.position, sf::Vector2f(300.f, 400.f));
    EXPECT_EQ(s.phase, SpecialPhase::Intro);
    EXPECT_EQ(specialStageText(s),
              "SPECIAL ZONE\n\nCollect all the blue spheres!\nDon't touch the red ones.\n\nA / D: turn     W / Space: jump");
    pressSpecialKey(s, SpecialKey::TurnLeft);  // keys do nothing in the intro
    EXPECT_EQ(s.pendingTurn, 0);
    frames(119);
    EXPECT_EQ(s.phase, SpecialPhase::Intro);
    frames(2);
    EXPECT_EQ(s.phase, SpecialPhase::Running);
    EXPECT_EQ(specialStageText(s), "Blue spheres left: 56");
}

TEST_F(SpecialStageTest, ATurnPressedBetweenCellsIsTakenAtTheNextCentre) {
    runningOn({});
    step(0.5f / 3.f);  // half a cell up from (8, 8)
    pressSpecialKey(s, SpecialKey::TurnRight);
    // Up means decreasing y: after 0.9 cells y is 7.1, and the turn still waits, direction 0, for
    // the centre of (8, 7).
    step(0.4f / 3.f);
    EXPECT_EQ(s.direction, 0);
    EXPECT_NEAR(s.position.y, 7.1f, 1e-4f);
    step(0.3f / 3.f);  // reaches (8, 7), turns, goes on 0.2 to the right
    EXPECT_EQ(s.direction, 1);
    EXPECT_NEAR(s.position.x, 8.2f, 1e-4f);
    EXPECT_NEAR(s.position.y, 7.f, 1e-4f);
    EXPECT_FLOAT_EQ(s.viewTarget, 90.f);
}

TEST_F(SpecialStageTest, ALongFrameHandlesEveryCellItCrossesAndTheGridWraps) {
    runningOn({{8, 7, CellBlue}, {8, 6, CellBlue}, {8, 5, CellBlue}, {8, 2, CellBlue}});
    // Going up 3.2 cells from (8, 8) passes the centres of rows 7, 6 and 5, taking all three blues
    // in one tick and ending at 4.8; the blue on row 2 is left.
    step(3.2f / 3.f);
    EXPECT_EQ(s.blueLeft, 1);
    EXPECT_EQ(s.grid[5][8], CellRed);
    EXPECT_NEAR(s.position.y, 4.8f, 1e-4f);
    runningOn({{8, 15, CellBlue}, {8, 2, CellBlue}});
    s.position = {8.f, 0.f};
    step(1.f / 3.f);  // off the top edge onto row 15
    EXPECT_EQ(s.grid[15][8], CellRed);
    EXPECT_NEAR(s.position.y, 15.f, 1e-4f);
}

TEST_F(SpecialStageTest, AJumpPassesOverARedSphereButLandingOnOneLoses) {
    runningOn({{8, 7, CellRed}, {8, 10, CellBlue}});
    pressSpecialKey(s, SpecialKey::Jump);
    // From the centre of (8, 8) a jump covers 2 cells, crossing row 7 and landing on row 6.
    EXPECT_EQ(s.jumpCellsLeft, 2);
    EXPECT_FLOAT_EQ(s.jumpLength, 2.f);
    step(2.1f / 3.f);
    EXPECT_EQ(s.phase, SpecialPhase::Running);
    EXPECT_EQ(s.jumpCellsLeft, 0);

    runningOn({{8, 6, CellRed}, {8, 10, CellBlue}});
    // The first jump left the runner at 5.9, so it is put back on (8, 8) to land on the red on row
    // 6.
    s.position = {8.f, 8.f};
    pressSpecialKey(s, SpecialKey::Jump);
    PlayEvents e = step(2.1f / 3.f);
    EXPECT_EQ(s.phase, SpecialPhase::Lost);
    EXPECT_EQ(specialStageText(s), "Out of luck!\nNo Secret Stone this time.");
    EXPECT_TRUE(eventsOf<SaveProgress>(e).empty());
}

TEST_F(SpecialStageTest, AJumpPressIsQueuedOnlyInItsLastSixTenthsOfACell) {
    runningOn({{8, 3, CellBlue}});
    s.position = {8.f, 8.3f};  // nearest centre 8: landing on 6, crossing 8, 7, 6
    pressSpecialKey(s, SpecialKey::Jump);
    // Only centres still ahead are counted, 8, 7 and 6, and the length is the 2.3 from 8.3 to 6.
    EXPECT_EQ(s.jumpCellsLeft, 3);
    EXPECT_NEAR(s.jumpLength, 2.3f, 1e-5f);
    step(1.6f / 3.f);  // 0.7 to go
    pressSpecialKey(s, SpecialKey::Jump);
    // With 0.7 left, the press falls outside the jump's last 0.6 and is dropped.
    EXPECT_FALSE(s.queuedJump);
    step(0.2f / 3.f);  // 0.5 to go
    pressSpecialKey(s, SpecialKey::Jump);
    EXPECT_TRUE(s.queuedJump);
    step(0.5f / 3.f);  // lands on 6 and jumps again at once, to 4
    // The new jump starts on the centre of 6, so only 5 and 4 lie ahead of it.
    EXPECT_EQ(s.jumpCellsLeft, 2);
    EXPECT_FALSE(s.queuedJump);
    EXPECT_NEAR(s.position.y, 6.f, 1e-4f);
}

// Plays a whole stage with turns pressed between cells, as a player would.
void runRoute(World& world, const std::vector<std::tuple<int, int, SpecialKey>>& turns) {
    size_t next = 0;
    // At most 3600 frames, a minute at 60 frames a second, and only while the stage is running.
    for (int frame = 0; frame < 60 * 60 && world.special.phase == SpecialPhase::Running; ++frame) {
        const SpecialStageState& s = world.special;
        if (next < turns.size()) {
            auto [c, r, key] = turns[next];
            // A turn is pressed once the runner is within 0.9 cells of its cell, by summed x and y
            // distance, so it is pending before that centre is reached; each entry is pressed
            // once.
            float away = std::fabs(s.position.x - float(c)) + std::fabs(s.position.y - float(r));
            if (away < 0.9f && away > 0.f) {
                pressSpecialKey(world.special, key);
                ++next;
            }
        }
        tickWorld(world, 1.f / 60.f, {});
        world.events.clear();
    }
}

TEST_F(SpecialStageTest, RunningRoundRingsTwoAndFiveWinsTheFirstStoneAndSavesIt) {
    frames(121);
    ASSERT_EQ(s.phase, SpecialPhase::Running);
    using K = SpecialKey;
    // The route circles ring 2 (rows and columns 6 to 10), then leaves by column 9 to circle ring
    // 5 (rows and columns 3 to 13), taking all 56 blues of level 0.
    runRoute(world,
             {{8, 6, K::TurnLeft}, {6, 6, K::TurnLeft}, {6, 10, K::TurnLeft}, {10, 10, K::TurnLeft},
              {10, 6, K::TurnLeft}, {9, 6, K::TurnRight}, {9, 3, K::TurnRight}, {13, 3, K::TurnRight},
              {13, 13, K::TurnRight}, {3, 13, K::TurnRight}, {3, 3, K::TurnRight}});
    ASSERT_EQ(s.phase, SpecialPhase::Won);
    // Mask 1 is the lowest bit, the Red stone, the first missing when none is held.
    EXPECT_EQ(world.progress.stonesMask, 1);
    EXPECT_EQ(specialStageText(s), "You got the Red Secret Stone!\n(1 / 7)");
    // The result stays for about 240 frames: none of the next 239 asks to go back, and the two
    // after them ask once.
    PlayEvents after = frames(239);
    EXPECT_TRUE(eventsOf<ReturnToCourse>(after).empty());
    after = frames(2);
    EXPECT_EQ(eventsOf<ReturnToCourse>(after).size(), 1u);
    EXPECT_EQ(world.view, PlayView::Away);
}

TEST_F(SpecialStageTest, WinningGivesTheFirstMissingStoneOrAwakensTheDivineOne) {
    world.progress.stonesMask = 0b1011111;  // all but Blue
    runningOn({{8, 7, CellBlue}});
    PlayEvents e = step(1.f / 3.f);
    // The only clear bit, bit 5, is set, and the text names it Blue with a count of 7 of 7.
    EXPECT_EQ(world.progress.stonesMask, 127);
    EXPECT_EQ(specialStageText(s), "You got the Blue Secret Stone!\n(7 / 7)\n\nYou have all 7 Secret Stones!");
    EXPECT_EQ(soundsOf(e), std::vector<std::string>{"stone"});
    EXPECT_EQ(eventsOf<SaveProgress>(e).size(), 1u);

    runningOn({{8, 5, CellBlue}});
    // The earlier tick left the runner at row 7, so it is put on 6 to reach the blue on row 5
    // within one cell.
    s.position = {8.f, 6.f};
    step(1.f / 3.f);
    EXPECT_EQ(world.progress.stonesMask, 127) << "all held: none is given";

    world.progress.divineMask = 0b0111111;
    // Divine index 6 shows as Special Stage 14 and Divine Stone 7; in the temple, index 2 shows as
    // Stage 10 and Stone 3, so the stage is the index plus 8.
    enterDivineStage(world, 6);
    world.view = PlayView::SpecialStage;  // as the shell shows it
    EXPECT_EQ(specialStageText(s).rfind("DIVINE SPECIAL ZONE\nSpecial Stage 14\n\n", 0), 0u);
    runningOn({{8, 7, CellBlue}});
    step(1.f / 3.f);
    EXPECT_EQ(world.progress.divineMask, 127);
    EXPECT_EQ(specialStageText(s), "Divine Stone 7 has awakened!\n(7 / 7)\n\nAll 7 Divine Stones have awakened!");
}

// ---- The temple --------------------------------------------------------------

class TempleTest : public WorldTest {
protected:
    TempleState& t = world.temple;

    void SetUp() override {
        WorldTest::SetUp();
        world.progress.stonesMask = 127;
        world.progress.character = 1;
        world.progress.divineMask = 0b0000011;  // stone 3 sleeps first: slot at x 300
        // templeOpened 1 makes the temple start without its opening sequence, which the last test
        // plays by clearing it.
        world.progress.templeOpened = 1;
        world.round.gems = 17;
        openHiddenTemple(world, {777.f, 300.f});
        world.events.clear();
        world.view = PlayView::Temple;
    }
    // Puts the runner at x and plays one frame so the temple reacts there.
    PlayEvents walkTo(float x) {
        t.runner.x = x;
        return frames(1);
    }
    void jumpUntilFalling() {
        PlayInput jump;
        jump.jump = true;
        frames(1, jump);
        frames(12);
    }
};

TEST_F(TempleTest, TheWarningOpensOnlyAfterBeingAwayFromTheSlot) {
    walkTo(300.f);
    jumpUntilFalling();
    ASSERT_TRUE(t.warningOpen);
    EXPECT_EQ(templeWarning(world),
              "WARNING!\n\nYou are about to enter the\nDivine Special Zone (Special Stage 10).\nClear it to awaken "
              "Divine Stone 3.\n\nEnter: Confirm      Esc: Cancel");
    templeEscape(world);
    EXPECT_FALSE(t.warningOpen);
    EXPECT_TRUE(world.events.empty()) << "Esc on the warning only closes it";
    frames(1);
    EXPECT_FALSE(t.warningOpen) << "after a cancel the runner must leave the slot again";
    frames(60);
    // Stepping to 200 and back to 300 counts as leaving the slot.
    walkTo(200.f);
    walkTo(300.f);
    jumpUntilFalling();
    ASSERT_TRUE(t.warningOpen);
    confirmTempleWarning(world);
    ASSERT_EQ(eventsOf<EnterSpecialStage>(world.events).size(), 1u);
    EXPECT_TRUE(world.special.divine);
    EXPECT_EQ(world.special.divineIndex, 2);
}

TEST_F(TempleTest, TheDoorwayReturnsToTheSameRoundAtTheReturnPosition) {
    int zone = world.round.zone, round = world.round.round;
    // At 680 nothing happens; at 700 the runner has reached the doorway.
    EXPECT_TRUE(walkTo(680.f).empty());
    ASSERT_EQ(eventsOf<ReturnToCourse>(walkTo(700.f)).size(), 1u);
    EXPECT_EQ(world.player.body.position, sf::Vector2f(777.f, 300.f));
    EXPECT_EQ(world.round.zone, zone);
    EXPECT_EQ(world.round.round, round);
    EXPECT_EQ(world.round.gems, 17);
}

TEST_F(TempleTest, TheFirstVisitOpensWithItsSequenceAndIsSaved) {
    world.progress.templeOpened = 0;
    enterTemple(world);
    EXPECT_EQ(t.step, TempleStep::Dark);
    templeEscape(world);
    EXPECT_TRUE(world.events.empty()) << "no leaving during the opening";
    // 1.2 + 2.4 s, about 216 frames, plus one frame ends the dark steps and shows the first slot;
    // 0.7 s more shows the second.
    PlayEvents e = frames(int((1.2f + 2.4f) * 60.f) + 1);
    EXPECT_EQ(t.step, TempleStep::Slots);
    EXPECT_EQ(templeSlotsShown(t), 1);
    e = frames(int(0.7f * 60.f));
    EXPECT_EQ(templeSlotsShown(t), 2);
    EXPECT_TRUE(eventsOf<SaveProgress>(e).empty());
    // After 1.6 + 5.7 s more the runner walks, the opening is marked done, and a single save is
    // asked for.
    e = frames(int((1.6f + 5.7f) * 60.f));
    EXPECT_EQ(t.step, TempleStep::Walking);
    EXPECT_EQ(world.progress.templeOpened, 1);
    EXPECT_EQ(eventsOf<SaveProgress>(e).size(), 1u);
    // The runner stands at x 400 on the temple floor, its y the floor less the player's radius.
    EXPECT_EQ(t.runner, sf::Vector2f(400.f, kTempleFloorY - world.player.radius));
}

}  // namespace
