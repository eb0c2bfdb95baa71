#pragma once

struct GameState;

// A simple stand-in player for boss fights, used by `zelktool boss` and the
// fight tests: it holds A, D and W the way a careful player would — keeping
// away from the boss while it attacks, jumping over what runs along the
// floor, and bouncing on the boss whenever it comes down to rest. Once the
// boss is beaten it walks to the goal. Sets the held keys of this frame.
void steerBossAutoplay(GameState& gs);
