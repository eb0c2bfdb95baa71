#include "audio/device/music_track.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// Only plain files are handed to the sound library: it never returns from
// trying to read a folder or a pipe as music.
bool musicFileAt(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The song as the track keeps it: packed, about a third of its raw samples.
SampleLoop keep(PackedLoop packed) { return std::make_shared<const PackedLoop>(std::move(packed)); }

}  // namespace

bool MusicTrack::openFile(AudioBackend* backend, const std::string& path) {
    fileInUse = backend && musicFileAt(path) && backend->openMusicFile(slot, path);
    return fileInUse;
}

void MusicTrack::assign(const std::string& musicPath, const Song* musicSong) {
    path = musicPath;
    song = musicSong;
}

void MusicTrack::load(AudioBackend* backend) {
    if (loaded || !backend) return;
    loaded = true;
    if (!path.empty() && openFile(backend, path)) {
        loop.reset();
        return;
    }
    if (!song) return;
    loop = keep(packSong(*song));
    hasSound = backend->loadMusicLoop(slot, loop);
    if (!hasSound) loop.reset();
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
