/*
 * Runs the hidden temple. enterTemple resets the hall; templeFrame then either plays the timed
 * opening sequence or lets the runner walk and jump, checking the glowing slot and the doorway.
 * Touching the slot of the first sleeping Divine Stone opens a warning. confirmTempleWarning turns
 * it into the divine stage; templeEscape closes it. The sequence plays only until
 * progress.templeOpened is set and saved.
 */
#include "game/special/temple.h"

#include <algorithm>
#include <cmath>

#include "game/cast/zones.h"
#include "game/core/world.h"
#include "game/special/stage_entry.h"

namespace {

float distance(sf::Vector2f a, sf::Vector2f b) { return std::hypot(a.x - b.x, a.y - b.y); }

void advanceSequence(World& world) {
    TempleState& t = world.temple;
    t.sequenceTime += world.dt;
    t.stepTime += world.dt;
    // Leftover time carries into the next step, so a long frame can pass several. For example, 1.5
    // s in Dark (1.2) leaves 0.3 s in Title.
    while (t.step != TempleStep::Walking && t.stepTime >= kTempleStepSeconds[int(t.step)]) {
        t.stepTime -= kTempleStepSeconds[int(t.step)];
        t.step = TempleStep(int(t.step) + 1);
    }
    // Reached only in the frame the sequence ends, because templeFrame stops calling this once the
    // step is Walking.
    if (t.step == TempleStep::Walking) {
        t.stepTime = 0.f;
        world.progress.templeOpened = 1;
        emit(world, SaveProgress{});
    }
}

void walk(World& world) {
    TempleState& t = world.temple;
    const PlayInput& in = world.input;
    float dt = world.dt, radius = world.player.radius;
    float dir = float(int(in.right) - int(in.left));
    // x is held between the hall walls; y changes only while airborne.
    t.runner.x = std::clamp(t.runner.x + dir * world.physics.runSpeed * dt, kTempleLeft, kTempleRight);
    if (in.jump && t.onFloor) {
        t.velocityY = world.physics.jumpVelocity;
        t.onFloor = false;
    }
    if (!t.onFloor) {
        t.velocityY += world.physics.gravity * dt;
        t.runner.y += t.velocityY * dt;
        // On landing, the runner's centre rests one radius above the floor line.
        if (t.runner.y >= kTempleFloorY - radius) {
            t.runner.y = kTempleFloorY - radius;
            t.velocityY = 0.f;
            t.onFloor = true;
        }
    }
}

void checkSlotAndDoorway(World& world) {
    TempleState& t = world.temple;
    int k = firstSleepingStone(world.progress.divineMask);
    if (k >= 0) {
        // A touch opens the warning only after the runner has been off the slot. A runner who
        // enters or cancels while standing on it must step away first.
        bool touching = distance(t.runner, templeSlotPosition(k)) < world.player.radius + 20.f;
        if (!touching) t.awayFromSlot = true;
        else if (t.awayFromSlot) t.warningOpen = true;
    }
    // The doorway is ignored while the warning shows.
    if (!t.warningOpen && distance(t.runner, {kTempleDoorwayX, kTempleDoorwayY}) < kTempleDoorwayReach) returnToCourse(world);
}

}  // namespace

sf::Vector2f templeSlotPosition(int k) { return {150.f + 75.f * float(k), 405.f}; }

int firstSleepingStone(int divineMask) {
    for (int k = 0; k < kStoneCount; ++k)
        if (!(divineMask & (1 << k))) return k;
    return -1;
}

int templeSlotsShown(const TempleState& t) {
    if (t.step == TempleStep::Walking) return kStoneCount;
    if (int(t.step) < int(TempleStep::Slots)) return 0;
    float since = t.sequenceTime - kTempleStepSeconds[0] - kTempleStepSeconds[1];
    // Time in the Slots step: one slot shows at once, then one more every 0.7 s. For example, 1.5
    // s in gives 3.
    return std::clamp(int(std::floor(since / kTempleSlotPace)) + 1, 0, kStoneCount);
}

void enterTemple(World& world) {
    TempleState& t = world.temple;
    t = TempleState{};
    t.runner = {400.f, kTempleFloorY - world.player.radius};
    // The sequence plays only on a first visit; later visits start walking.
    t.step = world.progress.templeOpened ? TempleStep::Walking : TempleStep::Dark;
}

void templeFrame(World& world) {
    TempleState& t = world.temple;
    t.time += world.dt;
    if (t.step != TempleStep::Walking) {
        advanceSequence(world);
        return;
    }
    // While the warning shows, the runner stays still.
    if (t.warningOpen) return;
    walk(world);
    checkSlotAndDoorway(world);
}

void confirmTempleWarning(World& world) {
    TempleState& t = world.temple;
    int k = firstSleepingStone(world.progress.divineMask);
    // Does nothing unless the warning shows and some stone still sleeps.
    if (!t.warningOpen || k < 0) return;
    t.warningOpen = false;
    enterDivineStage(world, k);
}

void templeEscape(World& world) {
    TempleState& t = world.temple;
    if (t.warningOpen) {
        t.warningOpen = false;
        // Clearing awayFromSlot makes the runner step off the slot before the warning can reopen.
        t.awayFromSlot = false;
    } else if (t.step == TempleStep::Walking) {
        returnToCourse(world);
    }
}

std::string templeTitle(const World& world) {
    if (firstSleepingStone(world.progress.divineMask) < 0)
        return "HIDDEN TEMPLE\nAll 7 Divine Stones have awakened!\nEsc or the doorway: leave";
    return "HIDDEN TEMPLE\nJump into the glowing carved slot to enter the Divine Special Zone.\nEsc or the doorway: "
           "leave";
}

std::string templeWarning(const World& world) {
    // Kept at 0 or above so the text still forms when every stone is awake.
    int k = std::max(firstSleepingStone(world.progress.divineMask), 0);
    return "WARNING!\n\nYou are about to enter the\nDivine Special Zone (Special Stage " + std::to_string(k + 8) +
           ").\nClear it to awaken Divine Stone " + std::to_string(k + 1) + ".\n\nEnter: Confirm      Esc: Cancel";
}
