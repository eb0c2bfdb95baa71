#pragma once

struct World;
struct FormState;

// Starts round `round` (1-3) of zone `zone`: loads its course (the lobby's
// world in a lobby round, else the player's; the maker's course during a
// maker test) into the live lists, adds the round's automatic objects and
// resets the per-round state. The caller then puts the player at the start
// position (world.round.startPosition).
void startRound(World& world, int zone, int round);

// The single hurt operation: one heart (all of them with the one-hit mod),
// then 1.5 s of invulnerability. Does nothing while invulnerable, in a form
// or charging one, or on the debug placing screen.
void hurtPlayer(World& world);

// Any form or its charge ends (a cleared round in a lobby, leaving play).
void endForm(FormState& form);

// The round's part of the start of a frame: hurt bookkeeping, the round's
// timers and, once after a round start, the "start" script event.
void beginRoundFrame(World& world, float dt);

// The course's own special portal, once per round: the special stage while
// Secret Stones are missing, the hidden temple under the divine condition.
// True when the player went through.
bool enterCoursePortal(World& world);
// Arms the portals once the player stands clear of all of them (they stay
// shut for a player who starts the round on one).
void armPortals(World& world);

// After a death on the play screen: the round starts again.
void restartAfterDeath(World& world);

// Counts a timer down to 0 (never below).
void countDown(float& timer, float dt);
