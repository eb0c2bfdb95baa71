#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "audio/device/backend.h"
#include "audio/effects.h"
#include "audio/music_select.h"
#include "audio/device/music_track.h"
#include "audio/tracks.h"

// Sound and music entry points used by the rest of the game.
struct GameState;
class StartupClock;

struct AudioState {
    std::unique_ptr<AudioBackend> backend;  // null: the game is silent
    std::array<MusicTrack, kTrackCount> tracks;  // the song tracks, then the mod track
    std::array<bool, kEffectCount> effectLoaded{};
    int currentTrack = kNoTrack;   // the track now playing
    bool modMusicReady = false;    // the mod track holds an opened mod music file
    // The enabled mods' music file ("" for none), set by the mods; updateMusic
    // opens it (applyModMusic) on the first frame after it changes.
    std::string modMusicPath;
    std::string appliedModMusicPath;  // the path applyModMusic last took
    int appliedMusicVolume = -1;   // the music volume the tracks last got
    // The game's start: the sound device opens once the first frame is on
    // screen (awaitAudioDevice). Until then the music is chosen but silent
    // (its song rendered only then), and the effects played wait for it.
    bool deviceLater = false;
    std::vector<int> waitingEffects;
};

// Start-up: builds every effect, and prepares the music the current screen
// calls for, on the real sound device when withDevice is set and a device
// exists; otherwise the game stays silent. The other songs are rendered (or
// their music files opened) when they are first played, and kept.
// With a clock, the device, the effects and the song are timed as its steps.
void buildAudio(GameState& gs, bool withDevice, StartupClock* clock = nullptr);
// The same into the given backend (null: silent, nothing is rendered).
void buildAudio(GameState& gs, std::unique_ptr<AudioBackend> backend, StartupClock* clock = nullptr);

// The game's own start, after buildAudio(gs, false): nothing is heard
// before the first frame is on screen, so the sound device is opened (and
// the effects built) only then, by openAudioDevice, which also renders the
// song of the music chosen meanwhile: rendered before, it would only make
// the first frame later, for music that cannot be heard before the device.
void awaitAudioDevice(GameState& gs);
// Opens the awaited sound device (when there is one), builds the effects,
// starts the music the game is at and plays the effects asked for meanwhile.
// Does nothing when no device is awaited.
void openAudioDevice(GameState& gs);
// The same with the given backend (null: silent).
void openAudioDevice(GameState& gs, std::unique_ptr<AudioBackend> backend);

// Opens the track's music file or renders its song, once, and gives it the
// music volume; switchMusic does this before a track first plays. While the
// device is awaited it does nothing: the device's opening does it.
void prepareTrack(AudioState& audio, int track);

// Plays the named effect at gs.soundVolume; unknown names, effects that did
// not load and a volume below 1 play nothing.
void playEffect(GameState& gs, const std::string& name);

// The loop's music step: opens a changed mod music file, applies a changed
// music volume, picks the track for the current situation and switches to it
// when it differs.
void updateMusic(GameState& gs);

// The enabled mods' music file changed: path of the new one, empty for none.
// Stops the mod music if it plays; the next updateMusic picks again.
void applyModMusic(GameState& gs, const std::string& path);

// Gives every track gs.musicVolume (0-100). updateMusic does this by itself
// when the setting changed; the volume buttons may call it at once.
void setMusicVolume(GameState& gs);

// The situation the music depends on, read from the game state.
MusicSituation musicSituationOf(const GameState& gs);

// Stops the current track and starts `track` from its beginning (preparing
// it first when it never played), unless it is already the current one.
void switchMusic(AudioState& audio, int track);

// Where a track's music file would be: "music/" + zone id or song name + ".ogg".
std::string trackMusicPath(int track);
