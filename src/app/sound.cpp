#include "app/sound.h"

#include <algorithm>

#include "app/game_state.h"
#include "app/screen_table.h"
#include "audio/songs.h"
#include "game/cast/zones.h"

namespace {

float volumeOf(int setting) { return static_cast<float>(std::clamp(setting, 0, 100)); }

void loadTracks(AudioState& audio) {
    const auto& songs = songTable();
    for (int i = 0; i < kTrackCount; ++i) audio.tracks[i].slot = i;
    for (int i = 0; i < kSongTrackCount && i < static_cast<int>(songs.size()); ++i)
        audio.tracks[i].load(audio.backend.get(), trackMusicPath(i), songs[i].song);
}

void loadEffects(AudioState& audio) {
    if (!audio.backend) return;
    const auto& effects = effectTable();
    for (int i = 0; i < kEffectCount && i < static_cast<int>(effects.size()); ++i)
        audio.effectLoaded[i] = audio.backend->loadEffect(i, buildEffect(effects[i].tones));
}

}  // namespace

std::string trackMusicPath(int track) {
    if (track >= 0 && track < kZoneTrackCount)
        return "music/" + zoneAt(track / 5, track % 5).id + ".ogg";
    const auto& songs = songTable();
    if (track >= 0 && track < static_cast<int>(songs.size())) return "music/" + songs[track].name + ".ogg";
    return "";
}

void buildAudio(GameState& gs, bool withDevice) {
    buildAudio(gs, withDevice ? openDeviceBackend() : nullptr);
}

void buildAudio(GameState& gs, std::unique_ptr<AudioBackend> backend) {
    gs.audio = AudioState{};
    gs.audio.backend = std::move(backend);
    loadTracks(gs.audio);
    loadEffects(gs.audio);
    setMusicVolume(gs);
}

void playEffect(GameState& gs, const std::string& name) {
    AudioState& audio = gs.audio;
    const int i = effectIndex(name);
    if (i < 0 || i >= kEffectCount || !audio.backend || !audio.effectLoaded[i]) return;
    if (gs.soundVolume < 1) return;
    audio.backend->playEffect(i, volumeOf(gs.soundVolume));
}

void setMusicVolume(GameState& gs) {
    AudioState& audio = gs.audio;
    const float volume = volumeOf(gs.musicVolume);
    for (int i = 0; i < kSongTrackCount; ++i) audio.tracks[i].setVolume(audio.backend.get(), volume);
    if (audio.modMusicReady) audio.tracks[kModTrack].setVolume(audio.backend.get(), volume);
    audio.appliedMusicVolume = gs.musicVolume;
}

void switchMusic(AudioState& audio, int track) {
    if (track < kNoTrack || track >= kTrackCount) track = kNoTrack;
    if (track == audio.currentTrack) return;
    if (audio.currentTrack != kNoTrack) audio.tracks[audio.currentTrack].stop(audio.backend.get());
    audio.currentTrack = track;
    if (track != kNoTrack) audio.tracks[track].play(audio.backend.get());
}

void updateMusic(GameState& gs) {
    if (gs.audio.modMusicPath != gs.audio.appliedModMusicPath) applyModMusic(gs, gs.audio.modMusicPath);
    if (gs.musicVolume != gs.audio.appliedMusicVolume) setMusicVolume(gs);
    switchMusic(gs.audio, selectMusic(musicSituationOf(gs), gs.audio.currentTrack));
}

void applyModMusic(GameState& gs, const std::string& path) {
    AudioState& audio = gs.audio;
    audio.modMusicPath = audio.appliedModMusicPath = path;
    MusicTrack& mod = audio.tracks[kModTrack];
    if (audio.currentTrack == kModTrack) {
        mod.stop(audio.backend.get());
        audio.currentTrack = kNoTrack;
    }
    audio.modMusicReady = mod.openFile(audio.backend.get(), path);
    if (audio.modMusicReady) mod.setVolume(audio.backend.get(), volumeOf(gs.musicVolume));
}

MusicSituation musicSituationOf(const GameState& gs) {
    MusicSituation s;
    s.rule = screenRow(gs.screen).music;
    s.onCourse = gs.screen == Screen::Playing;
    s.world = gs.world.round.world;
    s.zone = gs.world.round.zone;
    s.round = gs.world.round.round;
    s.air = gs.world.round.air;
    s.bossBeaten = gs.world.round.bossBeaten;
    s.mysteriousForm = gs.world.round.form.active || gs.world.round.form.chargeTime > 0.f;
    s.modMusicReady = gs.audio.modMusicReady;
    s.doomsdayPhase = gs.world.doomsday.phase;
    s.doomsdayRestartIsFight = gs.world.doomsday.restartPhase == DoomFight;
    s.makerWorld = gs.world.progress.world;
    s.makerTheme = gs.maker.course.theme;
    return s;
}
