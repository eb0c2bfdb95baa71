/*
 * Turns the situation gathered each frame into a track number: selectMusic dispatches on the
 * screen's rule, and the Doomsday and Play rules go through helpers that test their conditions in
 * order of priority.
 */
#include "audio/music_select.h"

#include "audio/tracks.h"

namespace {

// Phases 3 to 5, 6, 7 and 8 have their own tracks; phases 0 to 2 and any other value get the
// Doomsday track.
int doomsdayMusic(const MusicSituation& s) {
    switch (s.doomsdayPhase) {
        case 3:
        case 4:
        case 5:
            return kHiddenTempleTrack;
        case 6:
            return kFinalBossTrack;
        case 7:
            return kSpecialZoneTrack;
        case 8:
            return s.doomsdayRestartIsFight ? kFinalBossTrack : kDoomsdayTrack;
        default:
            return kDoomsdayTrack;
    }
}

int playMusic(const MusicSituation& s) {
    // Drowning outranks everything, even a boss; an unbeaten boss comes next, round 3 in zone 4
    // giving the final boss and round 2 in any zone the mini boss; then the form, mod music and
    // the zone's own track.
    if (s.onCourse && s.air < 12.f) return kDrowningTrack;
    if (s.round >= 2 && !s.bossBeaten) {
        if (s.round == 3) return s.zone == 4 ? kFinalBossTrack : kBossLtTrack;
        return kMiniBossTrack;
    }
    if (s.mysteriousForm) return kMysteriousFormTrack;
    if (s.modMusicReady) return kModTrack;
    return zoneTrack(s.world, s.zone);
}

}  // namespace

int selectMusic(const MusicSituation& s, int currentTrack) {
    switch (s.rule) {
        case MusicRule::KeepCurrent: return currentTrack;
        case MusicRule::Maker: return zoneTrack(s.makerWorld, s.makerTheme);
        case MusicRule::Menu: return zoneTrack(0, 0);
        case MusicRule::SpecialStage: return kSpecialZoneTrack;
        case MusicRule::HiddenTemple: return kHiddenTempleTrack;
        case MusicRule::Doomsday: return doomsdayMusic(s);
        case MusicRule::Play: return playMusic(s);
        // Silence leaves the switch, as any value outside the enum would, and gets kNoTrack.
        case MusicRule::Silence: break;
    }
    return kNoTrack;
}
