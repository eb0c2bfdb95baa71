#pragma once
#include <SFML/System/Vector2.hpp>
#include <string>
#include <variant>
#include <vector>

// What a frame of play wants done outside the core. The core records them
// in order; the shell carries them out right after the frame.

struct PlaySound {  // a sound effect by name
    std::string name;
};
struct UnlockAchievement {
    int id = 0;
};
struct BadniksStomped {  // broken by stomping this frame; they count toward an achievement
    int count = 0;
};
struct ShowRoundCard {    // a round was cleared: the round-complete card
    std::string text;
    bool canContinue = true;
    bool doomsday = false;  // Enter starts the Doomsday Zone
};
struct SaveProgress {};
struct MakerTestCleared {  // the goal of a course-maker test
    std::string message;
};
struct LobbyFinished {  // this player reached the goal of a lobby round
    float roundTime = 0.f;
};
struct BackToLobby {};
struct EnterSpecialStage {
    sf::Vector2f returnAt;
};
struct EnterHiddenTemple {
    sf::Vector2f returnAt;
};
struct ReturnToCourse {};  // from the special stage or the temple, to the play screen

using PlayEvent = std::variant<PlaySound, UnlockAchievement, BadniksStomped, ShowRoundCard, SaveProgress,
                               MakerTestCleared, LobbyFinished, BackToLobby, EnterSpecialStage,
                               EnterHiddenTemple, ReturnToCourse>;
using PlayEvents = std::vector<PlayEvent>;
