#pragma once
#include <string>

struct World;

// The end of a round: the goal, the round-complete card and the walk from
// Act 1 through the Mini Boss and the Boss to the next zone.

// All seven Divine Stones awakened, with a character of world 0 other than
// its first: the last boss opens the way to the Doomsday Zone.
bool divineConditionHolds(const World& world);

// What follows a cleared round in single play.
struct RoundAdvance {
    std::string text;  // the round-complete card
    bool canContinue = true;
    int nextZone = 0;
    int nextRound = 1;
    bool doomsday = false;  // Enter starts the Doomsday Zone
};
RoundAdvance roundAdvance(int world, int zone, int round, bool divine);

// Marks the goal as reached (the goal post or an End Portal) and raises
// "finish". Only on the play screen, once per round; the round ends at the
// end of the frame (endRoundIfFinished).
void reachGoal(World& world);

// Touch test of the goal post: round 1 at any time, rounds 2 and 3 once the
// boss is beaten.
void checkGoal(World& world);

// The last step of a frame of play: the goal reached this frame ends the
// round (maker test, lobby round, or the round-complete card).
void endRoundIfFinished(World& world);
