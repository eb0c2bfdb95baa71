#pragma once
#include <string>

#include "audio/device/backend.h"
#include "audio/synth.h"

// One piece of music: a file next to the program streamed in a loop, or
// else its song rendered once into a looping sound. Tracks live for the
// whole run; the backend holds the playable objects under `slot`.
struct MusicTrack {
    int slot = -1;
    bool fileInUse = false;  // plays the streamed file
    bool hasSound = false;   // the rendered song was accepted

    // Streams the file at path when one exists and opens; otherwise renders
    // the song. Without a backend nothing is rendered: nothing could play it.
    void load(AudioBackend* backend, const std::string& path, const Song& song);
    // Opens path as the track's looping stream; false (and no file in use)
    // when there is no such file or it does not open as music.
    bool openFile(AudioBackend* backend, const std::string& path);

    // Each acts on the file when one is in use, else on the rendered sound
    // when there is one, else does nothing.
    void play(AudioBackend* backend) const;  // from the beginning
    void stop(AudioBackend* backend) const;
    void setVolume(AudioBackend* backend, float volume) const;
};
