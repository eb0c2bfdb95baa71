#pragma once
#include <string>

struct GameState;

// Raises a script event ("start", "jump", "gem", "hurt", "stomp",
// "bosshit", "finish") for every enabled mod's script.
void raiseScriptEvent(GameState& gs, const std::string& event);
