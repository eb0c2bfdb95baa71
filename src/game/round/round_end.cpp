#include "game/round/round_end.h"

#include "achievements/achievements.h"
#include "app/game_state.h"
#include "app/message_card.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/sound.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/round/round_hooks.h"
#include "game/cast/zones.h"
#include "game/scripting/script_events.h"

namespace {

constexpr float kGoalRadius = 35.f;
constexpr int kLastZone = kZonesPerWorld - 1;

const char* const kToMenu = "\nPress Esc to return to the menu.";

void endForm(GameState& gs) {
    FormState& f = gs.round.form;
    f.active = false;
    f.charging = false;
    f.chargeTime = 0.f;
    f.divine = false;
}

void finishLobbyRound(GameState& gs) {
    LobbyRoundLink& link = gs.round.lobby;
    if (!link.goalReported) {
        link.goalReported = true;
        playEffect(gs, "clear");
        reportLobbyFinish(gs, link.roundTime);
    }
    if (link.stayInCourse) return;
    endForm(gs);
    returnToLobby(gs);
    gs.view.setCenter(400.f, 300.f);
}

void advanceRound(GameState& gs) {
    RoundState& r = gs.round;
    if (r.round <= 2) unlockAchievement(gs, AchFirstSteps);
    if (r.round == 3) unlockAchievement(gs, AchBossBreaker);
    if (r.round == 3 && r.zone >= kLastZone) unlockAchievement(gs, AchSaviour);
    RoundAdvance next = roundAdvance(r.world, r.zone, r.round, divineConditionHolds(gs));
    startRound(gs, next.nextZone, next.nextRound);
    placePlayer(gs.player, gs.round.startPosition);
    if (next.doomsday) gs.card.doomsdayPending = true;
    showMessageCard(gs, next.text, next.canContinue);
    saveProgress(gs);
}

}  // namespace

bool divineConditionHolds(const GameState& gs) {
    const Progress& p = gs.progress;
    return (p.divineMask & kAllStones) == kAllStones && p.world == 0 && p.character != 0;
}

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

void reachGoal(GameState& gs) {
    RoundState& r = gs.round;
    if (gs.screen != Screen::Playing || r.goalReached) return;
    r.goalReached = true;
    bool raceFinished = r.lobby.world >= 0 && r.lobby.goalReported;
    if (!raceFinished) raiseScriptEvent(gs, "finish");
}

void checkGoal(GameState& gs) {
    const RoundState& r = gs.round;
    if (r.round != 1 && !r.bossBeaten) return;
    if (touchesPlayer(gs.player, r.goalPosition, kGoalRadius)) reachGoal(gs);
}

void endRoundIfFinished(GameState& gs) {
    if (!gs.round.goalReached) return;
    gs.round.goalReached = false;
    if (gs.makerTestActive) {
        unlockAchievement(gs, AchZelkMaker);
        playEffect(gs, "clear");
        finishMakerTest(gs, "COURSE CLEAR! Nice one!");
    } else if (gs.round.lobby.world >= 0) {
        finishLobbyRound(gs);
    } else {
        advanceRound(gs);
    }
}
