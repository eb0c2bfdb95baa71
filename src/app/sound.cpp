/*
 * Keeps the game's sound in AudioState. The backend may be null, which means silence. Music tracks
 * are opened or rendered only when first needed, and effects are built once per backend.
 * buildAudio resets the state and prepares only the first screen's song. While the device is
 * deferred, effects queue and music is chosen but silent. openAudioDevice then installs the
 * backend, reloads the effects, clears what was applied so updateMusic redoes it, and plays the
 * queued effects. Each frame, updateMusic applies a changed mod path and volume before selectMusic
 * picks the track.
 */
#include "app/sound.h"

#include <algorithm>
#include <utility>

#include "app/game_state.h"
#include "app/measure_hooks.h"
#include "app/screen_table.h"
#include "audio/songs.h"
#include "game/cast/zones.h"

namespace {

// For example, 150 becomes 100.0 and -5 becomes 0.0.
float volumeOf(int setting) { return static_cast<float>(std::clamp(setting, 0, 100)); }

// Names each track's file and song; they are opened or rendered on first use.
void assignTracks(AudioState& audio) {
    const auto& songs = songTable();
    for (int i = 0; i < kTrackCount; ++i) audio.tracks[i].slot = i;
    // Only the song tracks get a file and song, and never more than the song table holds.
    for (int i = 0; i < kSongTrackCount && i < static_cast<int>(songs.size()); ++i)
        audio.tracks[i].assign(trackMusicPath(i), &songs[i].song);
    // Marking the mod track loaded keeps prepareTrack from ever rendering it.
    audio.tracks[kModTrack].loaded = true;  // nothing of its own: applyModMusic opens its file
}

// Effects asked for while the device is awaited; more than this many in
// that moment are dropped.
constexpr std::size_t kMaxWaitingEffects = 16;

void playEffectAt(GameState& gs, int i) {
    AudioState& audio = gs.audio;
    if (i < 0 || i >= kEffectCount || gs.soundVolume < 1) return;
    if (audio.deviceLater) {
        // At most 16 effects wait; the 17th and later ones asked for during the wait are dropped.
        if (audio.waitingEffects.size() < kMaxWaitingEffects) audio.waitingEffects.push_back(i);
        return;
    }
    // A missing backend or an effect that failed to build plays nothing.
    if (!audio.backend || !audio.effectLoaded[i]) return;
    audio.backend->playEffect(i, volumeOf(gs.soundVolume));
}

void loadEffects(AudioState& audio) {
    if (!audio.backend) return;
    const auto& effects = effectTable();
    for (int i = 0; i < kEffectCount && i < static_cast<int>(effects.size()); ++i)
        audio.effectLoaded[i] = audio.backend->loadEffect(i, buildEffect(effects[i].tones));
}

}  // namespace

std::string trackMusicPath(int track) {
    // Zone tracks come first, with five per world: track 7 is zoneAt(1, 2). After them, the song
    // table's names apply. Any other track gives "".
    if (track >= 0 && track < kZoneTrackCount)
        return "music/" + zoneAt(track / 5, track % 5).id + ".ogg";
    const auto& songs = songTable();
    if (track >= 0 && track < static_cast<int>(songs.size())) return "music/" + songs[track].name + ".ogg";
    return "";
}

void buildAudio(GameState& gs, bool withDevice, StartupClock* clock) {
    std::unique_ptr<AudioBackend> backend = withDevice ? openDeviceBackend() : nullptr;
    if (clock && withDevice) clock->step("sound device");
    buildAudio(gs, std::move(backend), clock);
}

void buildAudio(GameState& gs, std::unique_ptr<AudioBackend> backend, StartupClock* clock) {
    const bool timed = clock && backend;
    // Moved out and back so that resetting the AudioState keeps a path the mods set earlier.
    std::string modMusic = std::move(gs.audio.modMusicPath);  // the mods may have set it already
    gs.audio = AudioState{};
    gs.audio.backend = std::move(backend);
    gs.audio.modMusicPath = std::move(modMusic);
    assignTracks(gs.audio);
    loadEffects(gs.audio);
    // This also records appliedMusicVolume, which lets prepareTrack give later tracks the volume.
    setMusicVolume(gs);
    if (timed) clock->step("effects");
    // The music of the first frame is ready before it; every other song
    // waits until the music selection first asks for it.
    prepareTrack(gs.audio, selectMusic(musicSituationOf(gs), kNoTrack));
    if (timed) clock->step("title song");
}

void awaitAudioDevice(GameState& gs) { gs.audio.deviceLater = true; }

void openAudioDevice(GameState& gs) {
    if (gs.audio.deviceLater) openAudioDevice(gs, openDeviceBackend());
}

void openAudioDevice(GameState& gs, std::unique_ptr<AudioBackend> backend) {
    AudioState& audio = gs.audio;
    // A second call does nothing and keeps the backend already installed.
    if (!audio.deviceLater) return;
    audio.deviceLater = false;
    audio.backend = std::move(backend);
    loadEffects(audio);
    // Chosen so far, but nothing was heard: start over with the device.
    audio.currentTrack = kNoTrack;
    audio.appliedModMusicPath.clear();  // the mods' music could not open without it
    audio.appliedMusicVolume = -1;
    updateMusic(gs);
    // The waiting vector is moved into a local copy, and the member is cleared because a
    // moved-from vector is only valid, not guaranteed empty. deviceLater is already false, so the
    // replayed effects play at once instead of queueing again.
    const std::vector<int> waiting = std::move(audio.waitingEffects);
    audio.waitingEffects.clear();
    for (int i : waiting) playEffectAt(gs, i);
}

void prepareTrack(AudioState& audio, int track) {
    if (track < 0 || track >= kTrackCount) return;
    MusicTrack& t = audio.tracks[track];
    if (audio.deviceLater || t.loaded || !audio.backend) return;
    t.load(audio.backend.get());
    // Volume is given only once some volume has been applied, that is, once appliedMusicVolume is
    // 0 or more.
    if (audio.appliedMusicVolume >= 0) t.setVolume(audio.backend.get(), volumeOf(audio.appliedMusicVolume));
}

void playEffect(GameState& gs, const std::string& name) { playEffectAt(gs, effectIndex(name)); }

void setMusicVolume(GameState& gs) {
    AudioState& audio = gs.audio;
    const float volume = volumeOf(gs.musicVolume);
    for (int i = 0; i < kSongTrackCount; ++i) audio.tracks[i].setVolume(audio.backend.get(), volume);
    if (audio.modMusicReady) audio.tracks[kModTrack].setVolume(audio.backend.get(), volume);
    audio.appliedMusicVolume = gs.musicVolume;
}

void switchMusic(AudioState& audio, int track) {
    // Any out-of-range track becomes kNoTrack, which means silence.
    if (track < kNoTrack || track >= kTrackCount) track = kNoTrack;
    if (track == audio.currentTrack) return;
    // The old track is stopped, and the new one starts from its beginning.
    if (audio.currentTrack != kNoTrack) audio.tracks[audio.currentTrack].stop(audio.backend.get());
    audio.currentTrack = track;
    if (track == kNoTrack) return;
    prepareTrack(audio, track);
    audio.tracks[track].play(audio.backend.get());
}

void updateMusic(GameState& gs) {
    // The mod path is applied first so that modMusicReady is current when musicSituationOf reads
    // it for selectMusic.
    if (gs.audio.modMusicPath != gs.audio.appliedModMusicPath) applyModMusic(gs, gs.audio.modMusicPath);
    if (gs.musicVolume != gs.audio.appliedMusicVolume) setMusicVolume(gs);
    switchMusic(gs.audio, selectMusic(musicSituationOf(gs), gs.audio.currentTrack));
}

void applyModMusic(GameState& gs, const std::string& path) {
    AudioState& audio = gs.audio;
    // The path counts as applied even when opening fails, so a bad file is tried once, not every
    // frame.
    audio.modMusicPath = audio.appliedModMusicPath = path;
    MusicTrack& mod = audio.tracks[kModTrack];
    // The current track is cleared so the next updateMusic picks again, possibly the freshly
    // opened mod track.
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
    // Counts as active while the form charges, not only once it is on.
    s.mysteriousForm = gs.world.round.form.active || gs.world.round.form.chargeTime > 0.f;
    s.modMusicReady = gs.audio.modMusicReady;
    s.doomsdayPhase = gs.world.doomsday.phase;
    s.doomsdayRestartIsFight = gs.world.doomsday.restartPhase == DoomFight;
    s.makerWorld = gs.world.progress.world;
    s.makerTheme = gs.maker.course.theme;
    return s;
}
