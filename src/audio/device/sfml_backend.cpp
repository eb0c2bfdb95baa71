/*
 * Implements AudioBackend on SFML, keeping effects and music tracks in two slot vectors indexed by
 * the caller's numbers, each slot made on first use. An effect slot pairs a sample buffer with a
 * sound that plays from it; a track slot can hold a streamed file, a loop stream over a packed
 * song, or both, and the start, stop and volume calls take fromFile to pick which one they act on.
 * openSfmlBackend gives null when no audio device is available, so callers must handle a missing
 * backend.
 */
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>
#include <algorithm>
#include <filesystem>

#include "audio/device/backend.h"
#include "audio/device/loop_stream.h"

namespace {

// Valid slot numbers are 0 to 63; any other number finds no slot, so the call fails or does
// nothing.
constexpr int kMaxSlots = 64;

// Runs fn with the sound library's error stream muted: an unreadable music
// file falls back to the song without a word.
template <class Fn>
bool quietly(Fn&& fn) {
    // With a null buffer the error stream writes nothing; clear() afterwards resets the failure
    // state those muted writes set, so later messages still appear.
    std::streambuf* old = sf::err().rdbuf(nullptr);
    const bool ok = fn();
    sf::err().rdbuf(old);
    sf::err().clear();
    return ok;
}

// SFML volumes run from 0 to 100.
float clampVolume(float v) { return std::clamp(v, 0.f, 100.f); }

// The sound plays from buffer, so it must be dropped before buffer is refilled.
struct EffectSlot {
    sf::SoundBuffer buffer;
    std::unique_ptr<sf::Sound> sound;
};

struct TrackSlot {
    std::unique_ptr<sf::Music> music;   // present while a file is open
    std::unique_ptr<LoopStream> sound;  // present after a successful synthesis
};

template <class T>
T* slotAt(std::vector<std::unique_ptr<T>>& slots, int index) {
    if (index < 0 || index >= kMaxSlots) return nullptr;
    // Grows the vector up to the index and creates the slot on first touch: index 5 on an empty
    // vector makes six entries with only the last one filled.
    if (static_cast<std::size_t>(index) >= slots.size()) slots.resize(index + 1);
    if (!slots[index]) slots[index] = std::make_unique<T>();
    return slots[index].get();
}

// An empty effect fails without reaching the library; samples are one channel at 44100 Hz.
bool loadBuffer(sf::SoundBuffer& buffer, const std::vector<std::int16_t>& samples) {
    if (samples.empty()) return false;
    return quietly([&] { return buffer.loadFromSamples(samples.data(), samples.size(), 1, 44100); });
}

class SfmlBackend final : public AudioBackend {
public:
    bool loadEffect(int effect, const std::vector<std::int16_t>& samples) override {
        EffectSlot* e = slotAt(effects_, effect);
        if (!e) return false;
        // If loading fails the slot is left with no sound, and playEffect then does nothing for
        // it.
        e->sound.reset();
        if (!loadBuffer(e->buffer, samples)) return false;
        e->sound = std::make_unique<sf::Sound>(e->buffer);
        return true;
    }

    void playEffect(int effect, float volume) override {
        EffectSlot* e = slotAt(effects_, effect);
        if (!e || !e->sound) return;
        e->sound->setVolume(clampVolume(volume));
        // Stopping first makes a sound that is already playing start again from the beginning.
        e->sound->stop();
        e->sound->play();
    }

    bool openMusicFile(int track, const std::string& path) override {
        TrackSlot* t = slotAt(tracks_, track);
        std::error_code ec;
        if (!t || !std::filesystem::is_regular_file(path, ec)) return false;  // a folder would hang it
        if (!t->music) t->music = std::make_unique<sf::Music>();
        // On failure the music object is dropped, so source() finds nothing for fromFile and later
        // calls do nothing.
        if (!quietly([&] { return t->music->openFromFile(path); })) {
            t->music.reset();
            return false;
        }
        t->music->setLoop(true);
        return true;
    }

    bool loadMusicLoop(int track, SampleLoop loop) override {
        TrackSlot* t = slotAt(tracks_, track);
        if (!t) return false;
        // The old loop stream goes even when the new loop is rejected.
        t->sound.reset();
        if (!loop || loop->empty()) return false;
        t->sound = std::make_unique<LoopStream>(std::move(loop));
        // Songs start at 70 until setMusicVolume is called.
        t->sound->setVolume(70.f);
        return true;
    }

    void startMusic(int track, bool fromFile) override {
        if (sf::SoundSource* s = source(track, fromFile)) {
            s->stop();
            s->play();
        }
    }

    void stopMusic(int track, bool fromFile) override {
        if (sf::SoundSource* s = source(track, fromFile)) s->stop();
    }

    void setMusicVolume(int track, bool fromFile, float volume) override {
        if (sf::SoundSource* s = source(track, fromFile)) s->setVolume(clampVolume(volume));
    }

private:
    // The track's stream or its sound, when that exists.
    sf::SoundSource* source(int track, bool fromFile) {
        TrackSlot* t = slotAt(tracks_, track);
        if (!t) return nullptr;
        // The flag alone decides: a track with only a file is silent to calls made with fromFile
        // false.
        if (fromFile) return t->music.get();
        return t->sound.get();
    }

    std::vector<std::unique_ptr<EffectSlot>> effects_;
    std::vector<std::unique_ptr<TrackSlot>> tracks_;
};

}  // namespace

std::unique_ptr<AudioBackend> openSfmlBackend() {
    if (!audioDeviceAvailable()) return nullptr;
    return std::make_unique<SfmlBackend>();
}

// The sound module's entry (see kSoundModuleEntry); the game owns what it returns.
extern "C" __attribute__((visibility("default"))) AudioBackend* zelklandOpenSoundDevice() {
    return openSfmlBackend().release();
}
