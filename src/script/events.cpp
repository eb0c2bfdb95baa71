#include "script/events.h"

void raiseScriptEvent(GameState&, const std::string&) {}
