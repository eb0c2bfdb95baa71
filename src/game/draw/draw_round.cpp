/*
 * Draws a round back to front: the background through a screen view built from the camera, then
 * the ground, course objects, player and water through the camera, restoring the caller's view
 * afterwards.
 */
#include "game/draw/draw_round.h"

#include "game/draw/play_scene.h"
#include "game/draw/draw_round_util.h"

void drawRound(sf::RenderTarget& target, const PlayScene& scene) {
    sf::View previous = target.getView();
    target.setView(rounddraw::screenView(scene.view));
    drawRoundBackground(target, scene);
    target.setView(scene.view);
    drawRoundGround(target, scene);
    drawRoundCourseObjects(target, scene);
    drawRoundPlayer(target, scene);
    drawRoundWater(target, scene);
    target.setView(previous);
}
