/*
 * Moves the player between the course and the sphere stage or hidden temple. Each way in stores
 * the return position, sets up the destination, then passes a request to leavePlay; returnToCourse
 * puts the player back at the stored spot. The two portal checks split on whether all Secret
 * Stones are held, so both are never true at once.
 */
#include "game/special/stage_entry.h"

#include "game/cast/character_look.h"
#include "game/cast/zones.h"
#include "game/core/world.h"
#include "game/round/round_flow.h"
#include "game/special/special_stage.h"
#include "game/special/temple.h"

namespace {

// The player waits at the return position, still, in the normal form.
void leaveCourseAt(World& world, sf::Vector2f returnAt) {
    // Stored first so that returnToCourse, and enterDivineStage reached later from the temple,
    // both use it.
    world.stageReturn = returnAt;
    world.player.body.position = returnAt;
    world.player.velocityY = 0.f;
    endForm(world.round.form);
    applyCharacterLook(world.player, world.progress.world, world.progress.character);
}

}  // namespace

void openSpecialStage(World& world, sf::Vector2f returnAt) {
    leaveCourseAt(world, returnAt);
    // The stage level is the number of stones held, counted only within the kAllStones bits.
    startSpecialStage(world.special, stonesIn(world.progress.stonesMask & kAllStones));
    playSound(world, "portal");
    leavePlay(world, EnterSpecialStage{returnAt});
}

void openHiddenTemple(World& world, sf::Vector2f returnAt) {
    leaveCourseAt(world, returnAt);
    enterTemple(world);
    playSound(world, "portal");
    leavePlay(world, EnterHiddenTemple{returnAt});
}

void enterDivineStage(World& world, int k) {
    startSpecialStage(world.special, kFirstDivineLevel + k);
    playSound(world, "portal");
    // Reuses the return position saved when the temple was entered.
    leavePlay(world, EnterSpecialStage{world.stageReturn});
}

void returnToCourse(World& world) {
    // Only the position and vertical speed are reset here; the form and look were already reset on
    // the way in.
    world.player.body.position = world.stageReturn;
    world.player.velocityY = 0.f;
    leavePlay(world, ReturnToCourse{});
}

bool specialPortalOpen(const World& world) { return (world.progress.stonesMask & kAllStones) != kAllStones; }

bool divinePortalOpen(const World& world) {
    const Progress& p = world.progress;
    return (p.stonesMask & kAllStones) == kAllStones && characterCanGoDivine(p.world, p.character) &&
           (p.divineMask & kAllStones) != kAllStones;
}
