/*
 * A smaller round flow over GameState. Its startRound only loads the course of the player's world.
 * Its hurtPlayer takes a heart behind 1.5 s of invulnerability. A play frame moves the player and
 * then checks for falling out, hurting through hurtPlayer.
 */
#include "game/round_flow.h"

#include "app/game_state.h"
#include "game/course_table.h"
#include "game/draw_round.h"
#include "game/movement.h"
#include "game/round_loader.h"

void startRound(GameState& gs, int zone, int round) {
    int world = gs.progress.world;
    loadCourseIntoRound(gs, courseAt(gs.courses, world, zone, round), world, zone, round);
}

void hurtPlayer(GameState& gs) {
    RoundState& r = gs.round;
    if (r.invulnerableTime > 0.f) return;
    r.hearts -= 1;
    r.invulnerableTime = 1.5f;
    gs.player.velocityY = -350.f;
    if (r.hearts < 1) r.dead = true;
}

void updatePlayFrame(GameState& gs) {
    updatePlayerMovement(gs, gs.dt);
    checkFallOut(gs, &hurtPlayer);
}

void drawPlayScreen(const GameState& gs, sf::RenderTarget& target) { drawRound(target, gs); }
