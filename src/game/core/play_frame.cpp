/*
 * Runs one frame of the play core in a fixed call order. tickWorld stores dt and input on the
 * World, handles the wing flap and the player's timers even when paused, then dispatches on the
 * view to the course, placing, special stage, temple or Doomsday frame. A course frame runs every
 * update in runPlaySteps and then endPlayFrame, so the round end and the restart after death see
 * everything that happened this frame.
 */
#include "game/core/play_frame.h"

#include "game/boss/boss.h"
#include "game/core/world.h"
#include "game/doomsday/doomsday.h"
#include "game/forms/forms.h"
#include "game/objects/objects.h"
#include "game/player/movement.h"
#include "game/round/gems_air.h"
#include "game/round/round_end.h"
#include "game/round/round_flow.h"
#include "game/scripting/script_events.h"
#include "game/special/special_stage.h"
#include "game/special/temple.h"

void runPlaySteps(World& world) {
    float dt = world.dt;
    beginScriptFrame(world);
    updateForms(world, dt);
    updatePlayerMovement(world, dt);
    collectGems(world);
    beginRoundFrame(world, dt);
    updateScripts(world, dt);  // "every" timers, then the damage scripts asked for
    // Dangers: badniks, their shots, the spike pit, hazards and jets.
    updateBadniks(world);
    updateBuzzerShots(world);
    updateSpikePit(world);
    updateHazards(world);
    updateJets(world);
    updateAir(world, dt);
    updateLifts(world);
    // The fall check is handed hurtPlayer as the damage to apply.
    checkFallOut(world, &hurtPlayer);
    updateBoss(world);
    updateBombs(world);
    updateBossShots(world);
    // An object that ends the round or opens a stage skips the portal and goal.
    armPortals(world);
    if (!updatePlacedObjects(world) && !enterCoursePortal(world)) checkGoal(world);
    updateParticles(world, dt);
}

void endPlayFrame(World& world) {
    endRoundIfFinished(world);
    restartAfterDeath(world);
}

void playFrame(World& world) {
    runPlaySteps(world);
    endPlayFrame(world);
}

void placingFrame(World& world) {
    float dt = world.dt;
    updateDebugFlight(world, dt);
    // The placing screen counts down the invulnerability and message timers but runs no player
    // movement, gems, boss, placed objects or goal.
    countDown(world.round.invulnerableTime, dt);
    countDown(world.round.messageTime, dt);
    updateBadniks(world);
    updateBuzzerShots(world);
    updateHazards(world);
    updateJets(world);
    updateLifts(world);
    updateBombs(world);
    updateParticles(world, dt);
}

void tickWorld(World& world, float dt, const PlayInput& input) {
    world.dt = dt;
    world.input = input;
    // The flap is taken before the pause check, but only on an unpaused course view; the player's
    // timers then run even while paused.
    if (input.flap && world.view == PlayView::Course && !world.paused) flapWings(world);
    updatePlayerTimers(world, dt);
    // A paused frame stops here; Away matches no branch below, so it runs nothing either.
    if (world.paused) return;
    if (world.view == PlayView::Course)
        playFrame(world);
    else if (world.view == PlayView::Placing)
        placingFrame(world);
    else if (world.view == PlayView::SpecialStage)
        specialStageFrame(world);
    else if (world.view == PlayView::Temple)
        templeFrame(world);
    else if (world.view == PlayView::Doomsday)
        doomsdayFrame(world);
}
