#pragma once

// What the player asks of a frame of play, as actions. The shell fills it
// from the keyboard and the pads; the boss autoplayer and the tools fill it
// themselves. The core never looks at a key.
struct PlayInput {
    bool left = false;   // run left
    bool right = false;  // run right
    bool jump = false;   // jump, swim stroke, transform (held)
    bool flap = false;   // the winged characters' flap, pressed this frame
    bool dash = false;   // the Doomsday fight's dash (held; the core takes the press)
    // Free flight on the debug placing screen: each direction's own action,
    // the arrow keys included.
    bool flyLeft = false;
    bool flyRight = false;
    bool flyUp = false;
    bool flyDown = false;
};
