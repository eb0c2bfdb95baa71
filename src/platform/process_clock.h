#pragma once

// Milliseconds since the operating system started this process (before the
// program's libraries were loaded), or a negative number where that is not
// known. The start time comes in the system's clock ticks (10 ms on Linux),
// so the figure may run up to one tick long; a launcher that sets
// ZELKLAND_LAUNCHED_AT to the moment it started the program (seconds since
// the epoch, e.g. bash's $EPOCHREALTIME) gets the time since that instead.
double msSinceProcessStart();
