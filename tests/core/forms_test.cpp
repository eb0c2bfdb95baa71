// The Mysterious and Divine Forms: starting one in the air, how long they
// last and refill, and what they change.
#include "world_fixture.h"

#include "achievements/achievement_ids.h"
#include "game/forms/forms.h"

namespace {

// Each test starts with stonesMask 127, which sets all seven low bits (with 63 the panel shows no
// form at all), and after 30 idle frames, so the player is on the ground.
class FormsTest : public WorldTest {
protected:
    FormState& form = world.round.form;

    void SetUp() override {
        WorldTest::SetUp();
        world.progress.stonesMask = 127;
        frames(30);  // onto the ground
    }
    // Holds jump for held frames of 1/60 s each and returns the events those frames asked for.
    PlayEvents pressJump(int held = 1) {
        PlayInput jump;
        jump.jump = true;
        return frames(held, jump);
    }
    // A jump, then a second press at the top of it.
    PlayEvents transform() {
        pressJump(1);
        frames(10);
        return pressJump(1);
    }
};

TEST_F(FormsTest, OnlyAPressInTheAirTransformsAndTheChargeTakesASecond) {
    ASSERT_TRUE(world.player.onGround);
    pressJump(1);
    EXPECT_FALSE(form.charging) << "a press on the ground is an ordinary jump";
    EXPECT_LT(world.player.velocityY, 0.f);
    frames(10);
    PlayEvents e = pressJump(1);
    ASSERT_TRUE(form.charging);
    EXPECT_EQ(soundsOf(e), std::vector<std::string>{"transform"});
    float y = world.player.body.position.y;
    // The charge takes 60 frames: after the press, 59 frames leave it charging and the 60th turns
    // the form on, one second at 60 frames a second.
    e = frames(59);
    EXPECT_TRUE(form.charging);
    EXPECT_FLOAT_EQ(world.player.body.position.y, y) << "no gravity while charging";
    e = frames(1);
    EXPECT_TRUE(form.active);
    EXPECT_FALSE(form.divine);
    ASSERT_EQ(eventsOf<UnlockAchievement>(e).size(), 1u);
    EXPECT_EQ(eventsOf<UnlockAchievement>(e)[0].id, AchMysterious);
}

TEST_F(FormsTest, WithoutFullEnergyNoFormStartsAndThePanelSaysSo) {
    form.energy = 99.9f;
    EXPECT_EQ(formPanelText(world), "MYSTERIOUS FORM charging...");
    form.energy = 99.f;  // still short of 100 at the second press
    transform();
    EXPECT_FALSE(form.charging);
    form.energy = 100.f;
    EXPECT_EQ(formPanelText(world), "MYSTERIOUS FORM READY - jump twice");
    // 63 clears the seventh stone bit, and without all seven the panel is blank.
    world.progress.stonesMask = 63;
    EXPECT_EQ(formPanelText(world), "");
}

TEST_F(FormsTest, MysteriousLastsFortySecondsDivineSixtyTwoAndAHalfRetakenAfterFifty) {
    struct Case {
        int character, divineMask;
        float lasts;
        int achievement;
    };
    for (Case c : {Case{0, 127, 40.f, AchMysterious}, Case{1, 127, 62.5f, AchDivine}}) {
        world.progress.character = c.character;
        world.progress.divineMask = c.divineMask;
        // A fresh FormState and 30 landing frames for each case keep the first case's spent form
        // from carrying into the second.
        form = FormState{};
        frames(30);
        transform();
        PlayEvents e = frames(60);
        ASSERT_TRUE(form.active);
        EXPECT_EQ(eventsOf<UnlockAchievement>(e).at(0).id, c.achievement);
        EXPECT_EQ(formPanelText(world), c.character ? "DIVINE FORM" : "MYSTERIOUS FORM");
        // Worked for 40 s: after the 60 charge frames, 2398 more leave the form on and three more
        // end it; for 62.5 s the first count is 3748.
        frames(int(c.lasts * 60.f) - 2);
        EXPECT_TRUE(form.active) << c.lasts;
        frames(3);
        EXPECT_FALSE(form.active) << c.lasts;
        // Just under 50 s of frames leaves energy below 100; eight more frames pass the 50 s mark
        // and it is exactly full.
        frames(int(49.9f * 60.f));
        EXPECT_LT(form.energy, 100.f);
        frames(8);
        EXPECT_FLOAT_EQ(form.energy, 100.f);
    }
}

TEST_F(FormsTest, ANewRoundKeepsTheEnergyButEndsTheFormAndHurtsDoNothingInAForm) {
    transform();
    // The 11 frames of transform() plus 61 more put the form past its 60-frame charge.
    frames(61);
    ASSERT_TRUE(form.active);
    int hearts = world.round.hearts;
    hurtPlayer(world);
    EXPECT_EQ(world.round.hearts, hearts);
    frames(60);
    float energy = form.energy;
    start(1, 1);
    EXPECT_FALSE(form.active);
    EXPECT_FLOAT_EQ(form.energy, energy);
}

}  // namespace
