/*
 * Copies a course into the round state and derives the round's frame from the course length: the
 * boss arena, the goal and the start point. It then resets the player's movement and look for a
 * fresh start.
 */
#include "game/round/round_loader.h"

#include "game/core/world.h"
#include "game/cast/character_look.h"
#include "game/player/movement.h"

namespace {

constexpr float kArenaWidth = 800.f;
// Rounds 2 and 3 put the goal near the end of the arena.
constexpr float kBossGoalBack = 120.f;
constexpr float kBossGoalY = 472.f;

}  // namespace

void loadCourseIntoRound(World& world, const Course& course, int courseWorld, int zone, int round) {
    RoundState& r = world.round;
    r.world = courseWorld;
    r.zone = zone;
    r.round = round;
    r.course = course;
    r.courseLength = courseLength(course);
    r.waterLevel = course.waterLevel;
    // The arena is the last 800 px of the course, e.g. a 5000 px course gives arenaLeft 4200 and
    // the arena camera centred at 4600.
    r.arenaLeft = r.courseLength - kArenaWidth;
    r.arenaCameraX = r.courseLength - kArenaWidth / 2.f;
    r.arenaLocked = false;
    // Boss rounds ignore the course's own goal and set one 120 px before the end, e.g. x 4880 on a
    // 5000 px course.
    if (round == 1)
        r.goalPosition = course.goal;
    else
        r.goalPosition = {r.courseLength - kBossGoalBack, kBossGoalY};
    r.startPosition = {100.f, 495.f};

    PlayerState& p = world.player;
    // The physics settings own the size (mods may scale it).
    p.radius = world.physics.radius;
    p.body.radius = p.radius;
    placePlayer(p, r.startPosition);
    p.lastSafePosition = r.startPosition;
    p.velocityY = 0.f;
    p.dashSpeed = 0.f;
    p.momentumX = 0.f;
    p.cloudIndex = -1;
    p.onGround = false;
    // Reapplies the character's look, which also drops any colour a script set on the body.
    applyCharacterLook(world.player, world.progress.world, world.progress.character);
}
