#include "game/draw/draw_round.h"

#include "app/game_state.h"
#include "game/draw/draw_round_util.h"

void drawRound(sf::RenderTarget& target, const GameState& gs) {
    sf::View previous = target.getView();
    target.setView(rounddraw::screenView(gs.view));
    drawRoundBackground(target, gs);
    target.setView(gs.view);
    drawRoundGround(target, gs);
    drawRoundCourseObjects(target, gs);
    drawRoundPlayer(target, gs);
    drawRoundWater(target, gs);
    target.setView(previous);
}
