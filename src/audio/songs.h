#pragma once
#include <string>
#include <vector>

#include "audio/synth.h"

// The game's eighteen songs: the ten zone songs in zone order (world 0 zones
// 0-4, then world 1), then the eight special songs. The position in this
// table is also the song's track number (see audio/tracks.h).
struct NamedSong {
    std::string name;
    Song song;
};

const std::vector<NamedSong>& songTable();

// The song of that name, or null.
const Song* findSong(const std::string& name);
