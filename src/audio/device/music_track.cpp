#include "audio/device/music_track.h"

#include <filesystem>
#include <system_error>

namespace {

// Only plain files are handed to the sound library: it never returns from
// trying to read a folder or a pipe as music.
bool musicFileAt(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

bool MusicTrack::openFile(AudioBackend* backend, const std::string& path) {
    fileInUse = backend && musicFileAt(path) && backend->openMusicFile(slot, path);
    return fileInUse;
}

void MusicTrack::load(AudioBackend* backend, const std::string& path, const Song& song) {
    if (openFile(backend, path)) return;
    hasSound = backend && backend->loadMusicSamples(slot, renderSong(song));
}

void MusicTrack::play(AudioBackend* backend) const {
    if (backend && (fileInUse || hasSound)) backend->startMusic(slot, fileInUse);
}

void MusicTrack::stop(AudioBackend* backend) const {
    if (backend && (fileInUse || hasSound)) backend->stopMusic(slot, fileInUse);
}

void MusicTrack::setVolume(AudioBackend* backend, float volume) const {
    if (backend && (fileInUse || hasSound)) backend->setMusicVolume(slot, fileInUse, volume);
}
