#pragma once
#include <string>

#include "audio/device/backend.h"
#include "audio/synth.h"

// One piece of music: a file next to the program streamed in a loop, or
// else its song rendered once into a packed loop that a stream plays from
// memory. Nothing is opened or rendered until the track is first wanted
// (load); after that the track keeps what it got for the whole run. The
// backend holds the playable objects under `slot`.
struct MusicTrack {
    int slot = -1;
    std::string path;            // the music file tried first ("" for none)
    const Song* song = nullptr;  // rendered when no file plays; outlives the track
    bool loaded = false;         // load has run: nothing more will be opened or rendered
    bool fileInUse = false;      // plays the streamed file
    bool hasSound = false;       // the rendered song was accepted
    SampleLoop loop;             // the rendered song, packed and kept for the run

    // Names what load will play; nothing is opened or rendered yet.
    void assign(const std::string& musicPath, const Song* musicSong);
    // The first call with a backend streams the file at path when one exists
    // and opens, otherwise renders the song and hands its packed loop to the
    // backend; later calls do nothing. Without a backend nothing happens:
    // nothing could play it.
    void load(AudioBackend* backend);
    // Opens path as the track's looping stream; false (and no file in use)
    // when there is no such file or it does not open as music.
    bool openFile(AudioBackend* backend, const std::string& path);

    // Each acts on the file when one is in use, else on the rendered sound
    // when there is one, else does nothing.
    void play(AudioBackend* backend) const;  // from the beginning
    void stop(AudioBackend* backend) const;
    void setVolume(AudioBackend* backend, float volume) const;
};
