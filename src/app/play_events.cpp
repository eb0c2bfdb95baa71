/*
 * Runs one frame of the play core for the shell. prepareWorldFrame turns the current screen into a
 * play view and copies the pause, dt and input actions into the world. tickWorld then advances the
 * world, and applyPlayEvents sends each recorded event to the EventHandler overload for its type.
 * The handlers turn the core's requests into shell actions: sounds, achievements, saves, the
 * message card, screen switches and lobby reports.
 */
#include "app/play_events.h"

#include <algorithm>
#include <limits>

#include "achievements/achievements.h"
#include "app/unlocks.h"
#include "app/game_state.h"
#include "app/input.h"
#include "app/message_card.h"
#include "app/multiplayer.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/sound.h"
#include "game/core/play_frame.h"

namespace {

PlayView playViewOf(Screen screen) {
    switch (screen) {
        case Screen::Playing: return PlayView::Course;
        case Screen::DebugFly: return PlayView::Placing;
        case Screen::SpecialStage: return PlayView::SpecialStage;
        case Screen::HiddenTemple: return PlayView::Temple;
        case Screen::DoomsdayZone: return PlayView::Doomsday;
        // Any other screen tells the core the player is away from play.
        default: return PlayView::Away;
    }
}

// One handler per kind of event; the variant makes a forgotten kind a
// compile error.
struct EventHandler {
    GameState& gs;

    void operator()(const PlaySound& e) { playEffect(gs, e.name); }
    void operator()(const UnlockAchievement& e) {
        // During a lobby round, achievements that mark progress are not unlocked; all others still
        // are.
        if (!(playingForLobby(gs) && marksProgress(e.id))) unlockAchievement(gs, e.id);
    }
    void operator()(const BadniksStomped& e) {
        // A lifetime count stops at its largest value rather than wrapping.
        gs.achievements.stomps = int(std::min<long long>(std::numeric_limits<int>::max(),
                                                         (long long)gs.achievements.stomps + std::max(e.count, 0)));
        saveAchievements(gs);  // one write for the frame, however many broke
        if (gs.achievements.stomps >= kBadnikBusterStomps) unlockAchievement(gs, AchBadnikBuster);
    }
    void operator()(const ShowRoundCard& e) {
        if (e.doomsday) gs.card.doomsdayPending = true;
        showMessageCard(gs, e.text, e.canContinue);
    }
    void operator()(const SaveProgress&) { saveProgress(gs); }
    void operator()(const MakerTestCleared& e) { finishMakerTest(gs, e.message); }
    void operator()(const LobbyFinished& e) { reportLobbyFinish(gs, e.roundTime); }
    void operator()(const BackToLobby&) {
        returnToLobby(gs);
        gs.view.setCenter(kScreenWidth / 2.f, kScreenHeight / 2.f);
    }
    void operator()(const EnterSpecialStage&) { gs.screen = Screen::SpecialStage; }
    void operator()(const EnterHiddenTemple&) { gs.screen = Screen::HiddenTemple; }
    void operator()(const ReturnToCourse&) { gs.screen = Screen::Playing; }
};

}  // namespace

void prepareWorldFrame(GameState& gs) {
    World& world = gs.world;
    world.view = playViewOf(gs.screen);
    world.paused = gs.paused;
    world.dt = gs.dt;
    world.input = playInputFrom(gs.input, gs.controls);
}

void runWorldFrame(GameState& gs) {
    prepareWorldFrame(gs);
    tickWorld(gs.world, gs.dt, gs.world.input);
    applyPlayEvents(gs);
}

void applyPlayEvents(GameState& gs) {
    // Handlers may start things that add events of their own; take the list first.
    PlayEvents events;
    // Swapping leaves world.events empty before any handler runs, so events a handler adds are
    // kept for the next call instead of being lost or visited here.
    events.swap(gs.world.events);
    EventHandler handler{gs};
    for (const PlayEvent& e : events) std::visit(handler, e);
}
