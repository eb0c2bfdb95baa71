#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/packed_loop.h"

// A rendered song loop in its packed form, shared between its track and the
// stream playing it: it exists once, however many hold it.
using SampleLoop = std::shared_ptr<const PackedLoop>;

// Everything that reaches the sound device goes through this interface, so
// the game runs (and is tested) without one. Effects and music tracks are
// numbered slots; rendering happens before anything is handed over.
struct AudioBackend {
    virtual ~AudioBackend() = default;

    // Takes an effect's samples (mono, 44100 Hz). False: the effect stays silent.
    virtual bool loadEffect(int effect, const std::vector<std::int16_t>& samples) = 0;
    // Starts the effect from its beginning at volume 0-100 (a playing one restarts).
    virtual void playEffect(int effect, float volume) = 0;

    // Opens a music file as a looping stream for the track. False when it
    // cannot be opened; the track's stream is then unusable.
    virtual bool openMusicFile(int track, const std::string& path) = 0;
    // Makes a track's rendered loop its sound at volume 70, replacing any
    // earlier one: a stream that plays the loop over and over, unpacking it
    // a chunk at a time from `loop`, which it keeps (no copy is made). False
    // (for an empty loop): the track has no sound.
    virtual bool loadMusicLoop(int track, SampleLoop loop) = 0;

    // Music calls act on the track's stream (fromFile) or on its sound.
    virtual void startMusic(int track, bool fromFile) = 0;  // from the beginning
    virtual void stopMusic(int track, bool fromFile) = 0;
    virtual void setMusicVolume(int track, bool fromFile, float volume) = 0;
};

// The real backend on the default sound device, or null (after one warning on
// the error stream) when there is no usable device. The sound library is
// not linked into the game: it lives, with the backend, in the sound module
// ("zelkland-sound.so", beside the program or in the install's library
// folder), which this loads the first time, after the first frame is shown,
// so the game's start does not wait for the sound libraries to load.
std::unique_ptr<AudioBackend> openDeviceBackend();

// The file name of the sound module and the name of its one entry, a
// function taking nothing and returning a new AudioBackend* (or null).
constexpr const char* kSoundModuleFile = "zelkland-sound.so";
constexpr const char* kSoundModuleEntry = "zelklandOpenSoundDevice";

// In the sound module: the backend on the default device, or null when
// there is none (quietly: openDeviceBackend warns).
std::unique_ptr<AudioBackend> openSfmlBackend();

// In the sound module: true when the sound library can open a playback device.
bool audioDeviceAvailable();
