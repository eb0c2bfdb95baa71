#include "game/round/round_flow.h"

#include <algorithm>
#include <string>

#include "app/game_state.h"
#include "app/sound.h"
#include "game/objects/auto_objects.h"
#include "game/course/course_table.h"
#include "game/round/gems_air.h"
#include "game/player/movement.h"
#include "game/round/round_end.h"
#include "game/round/round_hooks.h"
#include "game/round/round_loader.h"
#include "game/round/special_hooks.h"
#include "game/cast/zones.h"
#include "game/scripting/script_events.h"

namespace {

constexpr int kStartHearts = 3;
constexpr float kInvulnerableTime = 1.5f;
constexpr float kHurtBounce = -350.f;
constexpr float kRoundTitleTime = 3.f;

void countDown(float& timer, float dt) {
    if (timer > 0.f) timer = std::max(timer - dt, 0.f);
}

void resetRoundCounters(RoundState& r) {
    r.hearts = kStartHearts;
    r.gems = 0;
    r.air = kFullAir;
    r.invulnerableTime = 0.f;
    r.dead = false;
    r.gaspTime = 0.f;
    r.dialogueTime = 0.f;
    r.goalReached = false;
    r.bossBeaten = false;
    r.coursePortalUsed = false;
    r.arenaLocked = false;
    r.bubbles.clear();
    r.ventTimers.assign(r.course.airVents.size(), 0.f);
    r.form.active = false;
    r.form.charging = false;
    r.form.chargeTime = 0.f;
    r.form.divine = false;
}

// Hurt bookkeeping and the "start" event.
void beginFrame(GameState& gs, float dt) {
    RoundState& r = gs.round;
    r.dead = false;
    countDown(r.invulnerableTime, dt);
    countDown(r.messageTime, dt);
    countDown(r.dialogueTime, dt);
    if (r.startPending) {
        r.startPending = false;
        raiseScriptEvent(gs, "start");
    }
}

// Badniks, shots, the spike pit, hazards and jets.
void runDangers(GameState& gs) {
    updateBadniks(gs);
    updateBuzzerShots(gs);
    updateSpikePit(gs);
    updateHazards(gs);
    updateJets(gs);
}

// The course's own special portal, once per round: the special stage while
// Secret Stones are missing, the hidden temple under the divine condition.
bool enterCoursePortal(GameState& gs) {
    RoundState& r = gs.round;
    const Course& c = r.course;
    if (!c.hasPortal || r.coursePortalUsed || !touchesPlayer(gs.player, c.portalPosition, 32.f)) return false;
    bool special = specialPortalOpen(gs);
    if (!special && !divinePortalOpen(gs)) return false;
    r.coursePortalUsed = true;
    sf::Vector2f back = c.portalReturn;
    if (special)
        openSpecialStage(gs, back);
    else
        openHiddenTemple(gs, back);
    return true;
}

}  // namespace

void startRound(GameState& gs, int zone, int round) {
    zone = std::clamp(zone, 0, kZonesPerWorld - 1);
    round = std::clamp(round, 1, kRoundsPerZone);
    RoundState& r = gs.round;
    int world = std::clamp(r.lobby.world >= 0 ? r.lobby.world : gs.progress.world, 0, kWorldCount - 1);
    if (gs.makerTestActive && r.makerCourse)
        loadCourseIntoRound(gs, *r.makerCourse, world, zone, round);
    else
        loadCourseIntoRound(gs, courseAt(gs.courses, world, zone, round), world, zone, round);
    resetRoundCounters(r);
    resetBoss(gs);
    resetRoundObjects(gs);
    placeRoundObjects(gs);
    r.startPending = true;
    gs.player.velocityY = 0.f;
    r.messageText = zoneAt(world, zone).name + " - Round " + std::to_string(round);
    r.messageTime = kRoundTitleTime;
}

void hurtPlayer(GameState& gs) {
    RoundState& r = gs.round;
    if (gs.screen == Screen::DebugFly) return;  // the placing screen flies untouched
    if (r.invulnerableTime > 0.f || r.form.active || r.form.charging) return;
    r.hearts -= 1;
    if (r.modRules.oneHit) r.hearts = 0;
    playEffect(gs, "hurt");
    if (r.hearts > 0) raiseScriptEvent(gs, "hurt");
    r.invulnerableTime = kInvulnerableTime;
    gs.player.velocityY = kHurtBounce;
    if (r.hearts < 1) r.dead = true;
}

void runPlaySteps(GameState& gs) {
    float dt = gs.dt;
    updatePlayerMovement(gs, dt);
    collectGems(gs);
    beginFrame(gs, dt);
    updateScripts(gs, dt);
    runDangers(gs);
    updateAir(gs, dt);
    updateLifts(gs);
    checkFallOut(gs, &hurtPlayer);
    updateBoss(gs);
    updateBombs(gs);
    updateBossShots(gs);
    if (!updatePlacedObjects(gs) && !enterCoursePortal(gs)) checkGoal(gs);
    updateParticles(gs, dt);
}

void endPlayFrame(GameState& gs) {
    endRoundIfFinished(gs);
    RoundState& r = gs.round;
    if (r.dead && gs.screen == Screen::Playing) {
        startRound(gs, r.zone, r.round);
        placePlayer(gs.player, gs.round.startPosition);
    }
}

void updatePlayFrame(GameState& gs) {
    if (gs.screen != Screen::Playing || gs.paused) return;
    runPlaySteps(gs);
    endPlayFrame(gs);
}

void updateDebugFlyFrame(GameState& gs) {
    if (gs.screen != Screen::DebugFly || gs.paused) return;
    float dt = gs.dt;
    updateDebugFlight(gs, dt);
    countDown(gs.round.invulnerableTime, dt);
    countDown(gs.round.messageTime, dt);
    updateBadniks(gs);
    updateBuzzerShots(gs);
    updateHazards(gs);
    updateJets(gs);
    updateLifts(gs);
    updateBombs(gs);
    updateParticles(gs, dt);
}
