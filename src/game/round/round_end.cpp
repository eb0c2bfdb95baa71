/*
 * Decides what happens once a round's goal is reached. checkGoal opens the goal only in round 1 or
 * after the boss is beaten, and reachGoal sets goalReached. endRoundIfFinished consumes that flag
 * once and sends the round one of three ways: a course-maker test ends with a clear card, a lobby
 * round reports its finish, and a normal round awards achievements, loads the next round and shows
 * its card before saving. roundAdvance is a pure mapping from zone and round to the next round and
 * its card text.
 */
#include "game/round/round_end.h"

#include "achievements/achievement_ids.h"
#include "game/core/world.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/boss/boss.h"
#include "game/cast/zones.h"
#include "game/scripting/script_events.h"

namespace {

constexpr float kGoalRadius = 35.f;
constexpr int kLastZone = kZonesPerWorld - 1;

const char* const kToMenu = "\nPress Esc to return to the menu.";


void finishLobbyRound(World& world) {
    LobbyRoundLink& link = world.round.lobby;
    // The sound and the finish report happen once per lobby round. With stayInCourse the player
    // keeps playing; otherwise the form ends and play returns to the lobby.
    if (!link.goalReported) {
        link.goalReported = true;
        playSound(world, "clear");
        emit(world, LobbyFinished{link.roundTime});
    }
    if (link.stayInCourse) return;
    endForm(world.round.form);
    leavePlay(world, BackToLobby{});
}

void advanceRound(World& world) {
    RoundState& r = world.round;
    if (r.round <= 2) reportAchievement(world, AchFirstSteps);
    if (r.round == 3) reportAchievement(world, AchBossBreaker);
    if (r.round == 3 && r.zone >= kLastZone) reportAchievement(world, AchSaviour);
    // The divine condition matters only after the last zone's boss round.
    RoundAdvance next = roundAdvance(r.world, r.zone, r.round, divineConditionHolds(world));
    startRound(world, next.nextZone, next.nextRound);
    // startRound has loaded the next round; the player is placed on its start before the card
    // shows.
    placePlayer(world.player, world.round.startPosition);
    leavePlay(world, ShowRoundCard{next.text, next.canContinue, next.doomsday});
    emit(world, SaveProgress{});
}

}  // namespace

// Every Divine Stone bit must be set, and the character must be able to go divine.
bool divineConditionHolds(const World& world) {
    const Progress& p = world.progress;
    return (p.divineMask & kAllStones) == kAllStones && characterCanGoDivine(p.world, p.character);
}

// Each zone runs round 1, round 2 (mini boss) and round 3 (boss); after round 3 the next zone
// starts at round 1, until the last zone.
RoundAdvance roundAdvance(int world, int zone, int round, bool divine) {
    const std::string z = zoneAt(world, zone).name;
    RoundAdvance a;
    a.nextZone = zone;
    if (round == 1) {
        a.text = z + " - Round 1 Complete!\n\nPress Enter or click to start Round 2 (Mini Boss)." + kToMenu;
        a.nextRound = 2;
        return a;
    }
    if (round == 2) {
        a.text = "Mini Boss defeated!\n" + z + " - Round 2 Complete!\n\nPress Enter or click to start Round 3 (Boss)." +
                 kToMenu;
        a.nextRound = 3;
        return a;
    }
    CharacterRef boss = bossCharacter(world);
    const std::string v = characterName(boss.world, boss.index);
    const std::string saved = v + " got away... but " + z + " is saved!\n" + z + " - Round 3 Complete!\n\n";
    if (zone < kLastZone) {
        a.text = saved + "Press Enter or click to go to " + zoneAt(world, zone + 1).name + "." + kToMenu;
        a.nextZone = zone + 1;
        a.nextRound = 1;
        return a;
    }
    a.nextRound = 3;  // the last boss round stays loaded behind the card
    // After the last zone the divine condition leads to the doomsday card; otherwise the card ends
    // play and canContinue is false.
    if (divine) {
        a.text = saved + "The Divine Stones are glowing... " + v +
                 " is heading into space!\n\nPress Enter or click to go to the DOOMSDAY ZONE." + kToMenu;
        a.doomsday = true;
        return a;
    }
    a.text = saved +
             "You've cleared every zone - congratulations!\n(Awaken all 7 Divine Stones to unlock a secret "
             "zone...)\n\nPress Enter or click to return to the menu.";
    a.canContinue = false;
    return a;
}

void reachGoal(World& world) {
    RoundState& r = world.round;
    // Outside the Course view a touch is ignored, and goalReached stops a second touch from
    // raising the event again.
    if (world.view != PlayView::Course || r.goalReached) return;
    r.goalReached = true;
    // In a lobby round whose finish was already reported, touching the goal still sets goalReached
    // but raises no finish event.
    bool raceFinished = r.lobby.world >= 0 && r.lobby.goalReported;
    if (!raceFinished) raiseScriptEvent(world, "finish");
}

void checkGoal(World& world) {
    const RoundState& r = world.round;
    // The goal stays shut in boss rounds until bossBeaten is set.
    if (r.round != 1 && !r.bossBeaten) return;
    if (touchesPlayer(world.player, r.goalPosition, kGoalRadius)) reachGoal(world);
}

void endRoundIfFinished(World& world) {
    if (!world.round.goalReached) return;
    // Cleared before branching, so the round ends once even though every branch leaves play or
    // restarts the round.
    world.round.goalReached = false;
    if (world.makerTestActive) {
        reportAchievement(world, AchZelkMaker);
        playSound(world, "clear");
        leavePlay(world, MakerTestCleared{"COURSE CLEAR! Nice one!"});
    } else if (world.round.lobby.world >= 0) {
        finishLobbyRound(world);
    } else {
        advanceRound(world);
    }
}
