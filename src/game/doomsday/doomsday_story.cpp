// The cut-scene between the flight and the fight, the won fight's end and
// failing: every line and change happens once, when the phase's clock
// passes its moment.
#include <cmath>

#include "achievements/achievement_ids.h"
#include "game/core/world.h"
#include "game/doomsday/doomsday_internal.h"

namespace doom {

namespace {

// What a moment does when it fires. act() turns each value into its change of dialogue, look,
// sound, fight or phase.
enum class Act { Line, RivalLine, LoseDivineLook, Flash, StartFight, NormalLook, Ending, NextPhase };

// A story beat: the phase it belongs to, the second on that phase's clock when it fires, and its
// act. Its index in kMoments is also its bit in d.linesSaid, so the table can hold no more entries
// than an unsigned has bits (13 now).
struct Moment {
    int phase;
    float at;
    Act act;
    const char* text;  // the line, or nothing
};

// In the order they happen within each phase.
const Moment kMoments[] = {
    {DoomRivalArrives, 1.4f, Act::RivalLine, ": So you awakened the Divine Stones...\nThank you! Now their power is MINE!"},
    {DoomRivalArrives, 5.0f, Act::NextPhase, nullptr},
    {DoomStonesTaken, 0.2f, Act::RivalLine, ": Divine Stones... give me your power!"},
    {DoomStonesTaken, 0.8f, Act::LoseDivineLook, nullptr},
    {DoomStonesTaken, 5.5f, Act::NextPhase, nullptr},
    {DoomStonesTurned, 1.6f, Act::RivalLine, ": They turned back into Secret Stones?!\nNo matter... these will do just fine!"},
    {DoomStonesTurned, 4.0f, Act::NextPhase, nullptr},
    {DoomOneOnOne, 0.2f, Act::Line, "Then let's settle this - one on one!"},
    {DoomOneOnOne, 2.6f, Act::Flash, nullptr},
    {DoomOneOnOne, 3.8f, Act::StartFight, ": Let's see whose Mysterious Form is stronger!"},
    {DoomWon, 0.6f, Act::RivalLine, ": No... how?! Even with all that power..."},
    {DoomWon, 3.2f, Act::NormalLook, nullptr},
    {DoomWon, 6.5f, Act::Ending, nullptr},
};

// The round card's text after the won fight, with the rival's name set into its second line.
std::string endingText(const DoomsdayState& d) {
    return "DOOMSDAY ZONE CLEARED!\n\n" + d.rivalName +
           " has been beaten for good,\nand the Secret Stones are safe with you.\n\nTHE END - thanks for "
           "playing!\n\nPress Enter or click to return to the menu.";
}

void act(World& world, const Moment& m) {
    DoomsdayState& d = world.doomsday;
    switch (m.act) {
        case Act::Line: say(world, m.text, false); break;
        case Act::RivalLine: say(world, m.text, true); break;
        case Act::LoseDivineLook: d.look = DoomsdayLook::Normal; break;
        case Act::Flash:
            d.flashTime = 0.6f;
            playSound(world, "transform");
            d.look = DoomsdayLook::Mysterious;
            break;
        case Act::StartFight:
            startDoomsdayFight(world);
            say(world, m.text, true);
            break;
        case Act::NormalLook: d.look = DoomsdayLook::Normal; break;
        case Act::Ending:
            leavePlay(world, ShowRoundCard{endingText(d), false, false});
            break;
        // Goes to the phase numbered one higher, so the order of the phase constants is the order
        // of the story.
        case Act::NextPhase: enterPhase(d, d.phase + 1); break;
    }
}

// The two flyers glide to their places while the rival speaks.
void glide(World& world, float dt) {
    DoomsdayState& d = world.doomsday;
    // Both targets sit at fixed screen offsets from scrollX, so they keep pace with the scroll.
    // moveTowards caps each step: at dt = 1/60 the player moves at most about 3.7 px and the rival
    // 5 px.
    moveTowards(d.player, {d.scrollX + 220.f, 300.f}, 220.f * dt);
    moveTowards(d.rival, {d.scrollX + 580.f, 300.f}, 300.f * dt);
}

}  // namespace

// Clearing linesSaid with the clock lets every moment of the new phase fire once from zero. The
// current dialogue line is left as it is.
void enterPhase(DoomsdayState& d, int phase) {
    d.phase = phase;
    d.phaseTime = 0.f;
    d.linesSaid = 0;
}

// The rival's texts begin with ": ", so prefixing his name gives "Name: ...". Each call restarts
// the line's timer, so a newer line replaces an older one.
void say(World& world, const std::string& text, bool rival) {
    DoomsdayState& d = world.doomsday;
    d.line = rival ? d.rivalName + text : text;
    d.lineTime = kDoomLineSeconds;
}

// Fires every moment of the current phase whose time has come and whose bit is still clear, in
// table order. runStory does not advance phaseTime itself. If the clock has passed several
// moments, they all fire in one call. For example, at phaseTime 0.85 in DoomStonesTaken, the 0.2 s
// line fires and then the 0.8 s look change.
void runStory(World& world) {
    DoomsdayState& d = world.doomsday;
    if (d.phase == DoomRivalArrives) glide(world, world.dt);
    // 40 px per second downwards, for as long as the phase is DoomWon.
    if (d.phase == DoomWon) d.rival.y += 40.f * world.dt;  // he sinks
    int phase = d.phase;
    for (unsigned i = 0; i < std::size(kMoments); ++i) {
        const Moment& m = kMoments[i];
        if (m.phase != phase || d.phaseTime < m.at || (d.linesSaid & (1u << i))) continue;
        d.linesSaid |= 1u << i;
        act(world, m);
        // enterPhase has cleared linesSaid, so the loop stops rather than keep testing the old
        // phase's entries against the cleared bits.
        if (d.phase != phase) return;  // a new phase starts its own clock
    }
}

// Stores the phase to restart from and stops any dash. The line gets the rival's name only when
// the restart is the fight; otherwise it is shown without a speaker.
void fail(World& world, int restartPhase, const std::string& line) {
    DoomsdayState& d = world.doomsday;
    enterPhase(d, DoomFailed);
    d.restartPhase = restartPhase;
    d.dashTime = 0.f;
    say(world, line, restartPhase == DoomFight);
}

// Clearing the shots leaves none flying through the DoomWon scene. Entering DoomWon starts its
// clock for the moments at 0.6, 3.2 and 6.5 s.
void winFight(World& world) {
    DoomsdayState& d = world.doomsday;
    playSound(world, "explosion");
    reportAchievement(world, AchDoomsday);
    d.shots.clear();
    d.dashTime = 0.f;
    enterPhase(d, DoomWon);
}

}  // namespace doom
