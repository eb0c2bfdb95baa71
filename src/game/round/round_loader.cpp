#include "game/round/round_loader.h"

#include "app/game_state.h"
#include "game/cast/character_look.h"
#include "game/player/movement.h"

namespace {

constexpr float kArenaWidth = 800.f;
// Rounds 2 and 3 put the goal near the end of the arena.
constexpr float kBossGoalBack = 120.f;
constexpr float kBossGoalY = 472.f;

}  // namespace

void loadCourseIntoRound(GameState& gs, const Course& course, int world, int zone, int round) {
    RoundState& r = gs.round;
    r.world = world;
    r.zone = zone;
    r.round = round;
    r.course = course;
    r.courseLength = courseLength(course);
    r.waterLevel = course.waterLevel;
    r.arenaLeft = r.courseLength - kArenaWidth;
    r.arenaCameraX = r.courseLength - kArenaWidth / 2.f;
    r.arenaLocked = false;
    if (round == 1)
        r.goalPosition = course.goal;
    else
        r.goalPosition = {r.courseLength - kBossGoalBack, kBossGoalY};
    r.startPosition = {100.f, 495.f};

    PlayerState& p = gs.player;
    // The physics settings own the size (mods may scale it).
    p.radius = gs.physics.radius;
    p.body.setRadius(p.radius);
    p.body.setOrigin(p.radius, p.radius);
    placePlayer(p, r.startPosition);
    p.lastSafePosition = r.startPosition;
    p.velocityY = 0.f;
    p.dashSpeed = 0.f;
    p.momentumX = 0.f;
    p.cloudIndex = -1;
    p.onGround = false;
    applyCharacterLook(gs, gs.progress.world, gs.progress.character);
    updateCamera(gs);
}
