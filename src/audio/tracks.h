#pragma once
#include <algorithm>

// Track numbers: one per song of the song table (same order), then the mod
// music track. kNoTrack means silence.
constexpr int kNoTrack = -1;
constexpr int kZoneTrackCount = 10;  // two worlds of five zones
constexpr int kDrowningTrack = 10;
constexpr int kSpecialZoneTrack = 11;
constexpr int kHiddenTempleTrack = 12;
constexpr int kMysteriousFormTrack = 13;
constexpr int kMiniBossTrack = 14;
constexpr int kBossLtTrack = 15;
constexpr int kFinalBossTrack = 16;
constexpr int kDoomsdayTrack = 17;
constexpr int kSongTrackCount = 18;
constexpr int kModTrack = 18;
constexpr int kTrackCount = 19;

// The zone song of (world, zone); out-of-range values are clamped.
inline int zoneTrack(int world, int zone) {
    return std::clamp(world, 0, 1) * 5 + std::clamp(zone, 0, 4);
}
