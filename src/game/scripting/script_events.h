#pragma once
#include <string>

struct World;

// Raises a script event ("start", "jump", "gem", "hurt", "stomp",
// "bosshit", "finish") for every enabled mod's script. Does nothing unless
// the play screen is shown.
void raiseScriptEvent(World& world, const std::string& event);

// A new frame of play: all scripts together get the frame's work budget.
void beginScriptFrame(World& world);

// One frame of play for the scripts: advances every "every" timer of the
// enabled scripts by dt (running the handlers that are due), then applies
// the damage and death the scripts asked for.
void updateScripts(World& world, float dt);

// Death request first (hearts 0, hurt effect, dead); else queued damage n
// is one ordinary hit and, only if that hit took a heart, n - 1 more hearts.
void applyScriptDamage(World& world);
