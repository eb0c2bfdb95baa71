#include "audio/music_select.h"

#include "audio/tracks.h"

namespace {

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
    if (s.screen == Screen::Playing && s.air < 12.f) return kDrowningTrack;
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
    switch (s.screen) {
        case Screen::ActSelect:
            return currentTrack;
        case Screen::Maker:
            return zoneTrack(s.makerWorld, s.makerTheme);
        case Screen::Title:
        case Screen::Options:
        case Screen::Extras:
        case Screen::Achievements:
        case Screen::SaveSlots:
        case Screen::NewGame:
        case Screen::Mods:
        case Screen::Multiplayer:
            return zoneTrack(0, 0);
        case Screen::SpecialStage:
            return kSpecialZoneTrack;
        case Screen::HiddenTemple:
            return kHiddenTempleTrack;
        case Screen::DoomsdayZone:
            return doomsdayMusic(s);
        case Screen::Playing:
        case Screen::DebugFly:
            return playMusic(s);
        default:
            return kNoTrack;  // MessageCard, TrueZelk
    }
}
