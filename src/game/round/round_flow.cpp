/*
 * Runs a round's life cycle. startRound loads a course and resets the per-round counters, the boss
 * and the round's objects; it also queues the "start" event and sets the title card.
 * beginRoundFrame then ticks the round's timers each frame and raises that queued event once.
 * hurtPlayer takes hearts and sets dead. beginRoundFrame clears dead at the start of every frame,
 * so restartAfterDeath has to see it within the frame of the death. armPortals and
 * enterCoursePortal share the portalsArmed and coursePortalUsed flags, which every round start
 * clears.
 */
#include "game/round/round_flow.h"

#include <algorithm>
#include <string>

#include "game/core/world.h"
#include "game/objects/auto_objects.h"
#include "game/objects/objects.h"
#include "game/course/course_table.h"
#include "game/round/gems_air.h"
#include "game/player/movement.h"
#include "game/round/round_end.h"
#include "game/boss/boss.h"
#include "game/round/round_loader.h"
#include "game/special/stage_entry.h"
#include "game/cast/zones.h"
#include "game/scripting/script_events.h"

namespace {

constexpr int kStartHearts = 3;
constexpr float kInvulnerableTime = 1.5f;
constexpr float kHurtBounce = -350.f;
constexpr float kRoundTitleTime = 3.f;

// Clears everything a round carries, so a restart after death begins fresh. ventTimers gets one
// entry per air vent of r.course, so the new course must already be loaded when this runs.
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
    r.portalsArmed = false;
    r.arenaLocked = false;
    r.bubbles.clear();
    r.ventTimers.assign(r.course.airVents.size(), 0.f);
    endForm(r.form);
}

}  // namespace

void countDown(float& timer, float dt) {
    if (timer > 0.f) timer = std::max(timer - dt, 0.f);
}

void endForm(FormState& form) {
    form.active = form.charging = form.divine = false;
    form.chargeTime = 0.f;
}

void startRound(World& world, int zone, int round) {
    zone = std::clamp(zone, 0, kZonesPerWorld - 1);
    round = std::clamp(round, 1, kRoundsPerZone);
    RoundState& r = world.round;
    // The lobby's world wins whenever it is 0 or more; the clamp keeps any world value on a real
    // course. For example, lobby.world -1 with progress.world 2 gives 2.
    int courseWorld = std::clamp(r.lobby.world >= 0 ? r.lobby.world : world.progress.world, 0, kWorldCount - 1);
    if (world.makerTestActive && r.makerCourse)
        loadCourseIntoRound(world, *r.makerCourse, courseWorld, zone, round);
    else
        loadCourseIntoRound(world, courseAt(world.courses, courseWorld, zone, round), courseWorld, zone, round);
    // Must follow the course load, since the vent timers are sized from the course just copied in.
    resetRoundCounters(r);
    resetBoss(world);
    resetRoundObjects(world);
    placeRoundObjects(world);
    // Only a flag: the "start" event itself fires at the next beginRoundFrame.
    r.startPending = true;
    world.player.velocityY = 0.f;
    r.messageText = zoneAt(courseWorld, zone).name + " - Round " + std::to_string(round);
    r.messageTime = kRoundTitleTime;
}

void hurtPlayer(World& world) {
    RoundState& r = world.round;
    if (world.view == PlayView::Placing) return;  // the placing screen flies untouched
    // A blocked hit changes nothing at all: no heart, no sound, no event, no bounce.
    if (r.invulnerableTime > 0.f || r.form.active || r.form.charging) return;
    r.hearts -= 1;
    // With the one-hit mod any single hit kills, e.g. 3 hearts go to 2 and are then forced to 0,
    // which sets dead below.
    if (r.modRules.oneHit) r.hearts = 0;
    playSound(world, "hurt");
    if (r.hearts > 0) raiseScriptEvent(world, "hurt");
    r.invulnerableTime = kInvulnerableTime;
    world.player.velocityY = kHurtBounce;
    if (r.hearts < 1) r.dead = true;
}

// Hurt bookkeeping and the "start" event.
void beginRoundFrame(World& world, float dt) {
    RoundState& r = world.round;
    // dead only lasts from a hit to the start of the next frame; anything that reacts to a death
    // must run in that same frame.
    r.dead = false;
    countDown(r.invulnerableTime, dt);
    countDown(r.messageTime, dt);
    countDown(r.dialogueTime, dt);
    if (r.startPending) {
        r.startPending = false;
        raiseScriptEvent(world, "start");
    }
}

// The course's own special portal, once per round: the special stage while
// Secret Stones are missing, the hidden temple under the divine condition.
bool enterCoursePortal(World& world) {
    RoundState& r = world.round;
    const Course& c = r.course;
    // Touch radius is 32 px. The portal stays shut until armPortals has seen the player clear of
    // every portal.
    if (!c.hasPortal || r.coursePortalUsed || !r.portalsArmed || !touchesPlayer(world.player, c.portalPosition, 32.f))
        return false;
    bool special = specialPortalOpen(world);
    // When neither portal condition holds, touching does nothing and coursePortalUsed stays false,
    // so the portal can still work later in the round.
    if (!special && !divinePortalOpen(world)) return false;
    r.coursePortalUsed = true;
    sf::Vector2f back = c.portalReturn;
    if (special)
        openSpecialStage(world, back);
    else
        openHiddenTemple(world, back);
    return true;
}

void armPortals(World& world) {
    RoundState& r = world.round;
    if (r.portalsArmed) return;
    bool onPortal = r.course.hasPortal && touchesPlayer(world.player, r.course.portalPosition, 32.f);
    // Rechecked on every call until it turns true, so the portals arm on the first frame the
    // player stands off both the course portal and any placed portal.
    r.portalsArmed = !onPortal && !touchesPlacedPortal(world);
}

void restartAfterDeath(World& world) {
    RoundState& r = world.round;
    if (!r.dead || world.view != PlayView::Course) return;
    // startRound leaves placing the player to its caller, so the restart puts the player back at
    // the new round's start.
    startRound(world, r.zone, r.round);
    placePlayer(world.player, world.round.startPosition);
}
