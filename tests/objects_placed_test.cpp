/*
 * Tests objects placed in a round: Secret and Divine Stones, the end, special and divine portals,
 * and placed spikes, plus how resetRoundObjects rebuilds the placed list. PlacedTest puts the
 * player at (1000, 495) with portals armed, and its saves go to save1.txt. Each test fills placed,
 * calls updatePlacedObjects and reads its return value, the progress masks, messages, hearts and
 * what is left in placed. In these tests updatePlacedObjects returns true when a portal is entered
 * or the goal is reached, and a portal ends the pass over the list.
 */
#include "app/saved_files.h"
#include "game/special/stage_entry.h"
#include "game/cast/zones.h"
#include "objects_fixture.h"

namespace {

// Saves go to slot 1 of the fixture's own player files.
class PlacedTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // Slot 0 writes save1.txt, which saved() reads back.
        gs.currentSlot = 0;
        put({1000.f, 495.f});
        gs.world.round.portalsArmed = true;  // the player walked up to what is placed
    }
    void place(int kind, sf::Vector2f at) { gs.world.objects.placed.push_back({kind, at}); }
    SaveSlot saved() const { return parseSlot(appData.read("save1.txt")); }
};

struct StoneCase {
    // Holds the stone's kind, whether it is Divine, the mask bit it sets and the message it shows.
    int kind;
    bool divine;
    int bit;
    std::string message;
};

class StoneTest : public PlacedTest, public ::testing::WithParamInterface<StoneCase> {};

TEST_P(StoneTest, SetsItsBitShowsItsMessageAndSaves) {
    const StoneCase& c = GetParam();
    place(c.kind, {1000.f, 480.f});
    bool ended = updatePlacedObjects(gs.world);
    // The stone only requests the save; applyPlayEvents writes it, so save1.txt is read after this
    // call.
    applyPlayEvents(gs);  // the save the stone asks for
    EXPECT_FALSE(ended);
    int mask = c.divine ? gs.world.progress.divineMask : gs.world.progress.stonesMask;
    EXPECT_EQ(mask, 1 << c.bit);
    EXPECT_EQ(gs.world.round.messageText, c.message);
    EXPECT_FLOAT_EQ(gs.world.round.messageTime, 2.5f);
    EXPECT_TRUE(gs.world.objects.placed.empty());
    EXPECT_FALSE(gs.world.objects.particles.empty());
    SaveSlot s = saved();
    EXPECT_EQ(c.divine ? s.divineMask : s.stonesMask, 1 << c.bit);

    // The same stone placed and collected again leaves the set as it was.
    gs.world.round.messageTime = 0.f;
    // messageTime was zeroed first, so finding 2.5 again shows that the second pickup reshows the
    // message while the mask keeps its single bit.
    place(c.kind, {1000.f, 480.f});
    updatePlacedObjects(gs.world);
    EXPECT_EQ(c.divine ? gs.world.progress.divineMask : gs.world.progress.stonesMask, 1 << c.bit);
    EXPECT_EQ(gs.world.round.messageText, c.message);
    EXPECT_FLOAT_EQ(gs.world.round.messageTime, 2.5f);
    EXPECT_TRUE(gs.world.objects.placed.empty());
}

// Kinds 5 to 11 are Secret Stones and 13 to 19 Divine Stones. Each pair sets the same bit, 0 to 6,
// in its own mask.
std::vector<StoneCase> allStones() {
    std::vector<StoneCase> cases;
    const char* names[] = {"Red", "Orange", "Yellow", "Green", "Cyan", "Blue", "Purple"};
    for (int i = 0; i < 7; ++i) {
        cases.push_back({5 + i, false, i, std::string("You got the ") + names[i] + " Secret Stone!"});
        cases.push_back({13 + i, true, i, "Divine Stone " + std::to_string(i + 1) + " has awakened!"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllFourteen, StoneTest, ::testing::ValuesIn(allStones()),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(PlacedTest, StonesHaveTheirOwnReach) {
    // Secret Stones 14 + 25, Divine Stones 18 + 25.
    place(5, {1000.f, 495.f - 39.5f});
    // 39.5 and 43.5 px above the player's centre lie just beyond the reaches of 39 and 43. Moving
    // the player up 1 px brings both within reach. Kinds 5 and 13 set bit 0, so each mask becomes
    // 1.
    place(13, {1000.f, 495.f - 43.5f});
    updatePlacedObjects(gs.world);
    EXPECT_EQ(gs.world.progress.stonesMask, 0);
    EXPECT_EQ(gs.world.progress.divineMask, 0);
    EXPECT_EQ(gs.world.objects.placed.size(), 2u);
    put({1000.f, 494.f});
    updatePlacedObjects(gs.world);
    EXPECT_EQ(gs.world.progress.stonesMask, 1);
    EXPECT_EQ(gs.world.progress.divineMask, 1);
}

TEST_F(PlacedTest, EndPortalReachesTheGoalAndStays) {
    // 59 px beside the player is within the end portal's reach and 61 px is not. Entering it sets
    // goalReached and returns true but leaves the portal in place.
    place(kPlacedEndPortal, {1000.f + 59.f, 495.f});
    EXPECT_TRUE(updatePlacedObjects(gs.world));
    EXPECT_TRUE(gs.world.round.goalReached);
    EXPECT_EQ(gs.world.objects.placed.size(), 1u);
}

TEST_F(PlacedTest, EndPortalOutOfReachDoesNothing) {
    place(kPlacedEndPortal, {1000.f + 61.f, 495.f});
    EXPECT_FALSE(updatePlacedObjects(gs.world));
    EXPECT_FALSE(gs.world.round.goalReached);
}

// kAllStones stands for all seven stones. Clearing bit 3 leaves six, so the portal opens, returns
// true and is removed.
TEST_F(PlacedTest, SpecialPortalOpensOnlyWithFewerThanSevenStones) {
    place(kPlacedSpecialPortal, {1000.f, 470.f});
    gs.world.progress.stonesMask = kAllStones;
    EXPECT_FALSE(updatePlacedObjects(gs.world));
    EXPECT_EQ(gs.world.objects.placed.size(), 1u);
    gs.world.progress.stonesMask = kAllStones & ~(1 << 3);
    EXPECT_TRUE(updatePlacedObjects(gs.world));
    EXPECT_TRUE(gs.world.objects.placed.empty());
}

// The portal is first in the list and ends the pass when entered, so the stone after it, also in
// reach, stays uncollected.
TEST_F(PlacedTest, TheLoopStopsAtThePortal) {
    place(kPlacedSpecialPortal, {1000.f, 470.f});
    place(6, {1000.f, 480.f});
    EXPECT_TRUE(updatePlacedObjects(gs.world));
    ASSERT_EQ(gs.world.objects.placed.size(), 1u);
    EXPECT_EQ(gs.world.objects.placed[0].kind, 6);
    EXPECT_EQ(gs.world.progress.stonesMask, 0);
}

struct DivineCase {
    const char* name;
    int stones, world, character, divine;
    bool open;
};

class DivinePortalTest : public PlacedTest, public ::testing::WithParamInterface<DivineCase> {};

// In these cases the portal opens with all seven stones (127), world 0, character 1 or 4 and
// divine mask 0 or 63. Six stones, character 0, world 1, or all seven Divine Stones awake keep it
// shut. divinePortalOpen and entering the placed portal agree on every case.
TEST_P(DivinePortalTest, OpensUnderTheDivinePortalCondition) {
    const DivineCase& c = GetParam();
    gs.world.progress.stonesMask = c.stones;
    gs.world.progress.world = c.world;
    gs.world.progress.character = c.character;
    gs.world.progress.divineMask = c.divine;
    EXPECT_EQ(divinePortalOpen(gs.world), c.open);
    place(kPlacedDivinePortal, {1000.f, 470.f});
    EXPECT_EQ(updatePlacedObjects(gs.world), c.open);
    EXPECT_EQ(gs.world.objects.placed.empty(), c.open);
}

INSTANTIATE_TEST_SUITE_P(Condition, DivinePortalTest,
                         ::testing::Values(DivineCase{"AllStonesSecondCharacter", 127, 0, 1, 0, true},
                                           DivineCase{"SixDivineAwake", 127, 0, 4, 63, true},
                                           DivineCase{"SixSecretStones", 63, 0, 1, 0, false},
                                           DivineCase{"FirstCharacter", 127, 0, 0, 0, false},
                                           DivineCase{"OtherWorld", 127, 1, 2, 0, false},
                                           DivineCase{"AllDivineAwake", 127, 0, 2, 127, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpikeCase {
    const char* name;
    sf::Vector2f player;  // spikes at (1000, 520): box 976 ... 1024, 504 ... 520
    bool hurt;
};

class PlacedSpikesTest : public PlacedTest, public ::testing::WithParamInterface<SpikeCase> {};

// The player is hurt when the nearest point of the spike box is within about 25 px of the player's
// centre. 24 px straight above (480) and 24.9 px past the right end hurt, but 25.1 px does not.
// Off the corner, (1043, 485) is about 26.9 px away and unhurt, while (1040, 490) is about 21.3 px
// away and hurt. The spikes stay, and the call returns false.
TEST_P(PlacedSpikesTest, HurtWhenTheBoxIsWithinTheRadius) {
    const SpikeCase& c = GetParam();
    place(kPlacedSpikes, {1000.f, 520.f});
    put(c.player);
    EXPECT_FALSE(updatePlacedObjects(gs.world));
    EXPECT_EQ(hearts(), c.hurt ? 2 : 3);
    EXPECT_EQ(gs.world.objects.placed.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Box, PlacedSpikesTest,
                         ::testing::Values(SpikeCase{"StandingOnTop", {1000.f, 480.f}, true},
                                           SpikeCase{"JustAboveTheTop", {1000.f, 478.9f}, false},
                                           SpikeCase{"BesideTheRightEnd", {1048.9f, 512.f}, true},
                                           SpikeCase{"BeyondTheRightEnd", {1049.1f, 512.f}, false},
                                           SpikeCase{"OffTheCornerDiagonally", {1043.f, 485.f}, false},
                                           SpikeCase{"NearTheCorner", {1040.f, 490.f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// resetRoundObjects clears shots, bombs and particles and drops what was placed before. It then
// adds one kPlacedSpikes entry for each course spike, in course order, at that spike's position.
TEST_F(ObjectsTest, RoundStartTurnsCourseSpikesIntoPlacedSpikesAndClearsTheRest) {
    gs.world.objects.shots.push_back({});
    gs.world.objects.bombs.push_back({});
    gs.world.objects.particles.push_back({});
    gs.world.objects.placed.push_back({9, {1.f, 2.f}});
    gs.world.round.course.spikes = {{300.f, 520.f}, {900.f, 480.f}};
    resetRoundObjects(gs.world);
    EXPECT_TRUE(gs.world.objects.shots.empty());
    EXPECT_TRUE(gs.world.objects.bombs.empty());
    EXPECT_TRUE(gs.world.objects.particles.empty());
    ASSERT_EQ(gs.world.objects.placed.size(), 2u);
    EXPECT_EQ(gs.world.objects.placed[0].kind, kPlacedSpikes);
    EXPECT_EQ(gs.world.objects.placed[1].position, sf::Vector2f(900.f, 480.f));
}

}  // namespace
