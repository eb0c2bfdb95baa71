/*
 * Shows a full-screen text card and decides where Enter, a click or Esc lead from it. A pending
 * doomsday flag comes first, then whether the round can continue, and otherwise the title screen.
 */
#include "app/message_card.h"

#include "app/game_state.h"
#include "app/screen_hooks.h"
#include "app/sound.h"
#include "game/draw/message_card_draw.h"

void showMessageCard(GameState& gs, const std::string& text, bool canContinue) {
    playEffect(gs, "clear");
    gs.card.text = text;
    gs.card.canContinue = canContinue;
    gs.screen = Screen::MessageCard;
    gs.view.setCenter(kScreenWidth / 2.f, kScreenHeight / 2.f);
}

void confirmMessageCard(GameState& gs) {
    // The flag is checked before canContinue and cleared before the zone starts, so the doomsday
    // zone starts only once; Esc clears it as well.
    if (gs.card.doomsdayPending) {
        gs.card.doomsdayPending = false;
        startDoomsdayZone(gs);
    } else if (gs.card.canContinue) {
        gs.world.round.messageTime = 3.0f;
        gs.screen = Screen::Playing;
    } else {
        gs.screen = Screen::Title;
    }
}

void escapeMessageCard(GameState& gs) {
    gs.card.doomsdayPending = false;
    gs.screen = Screen::Title;
}

void drawMessageCard(const GameState& gs, sf::RenderTarget& target) {
    drawMessageCardText(target, gs.fontLoaded ? &gs.font : nullptr, gs.card.text);
}
