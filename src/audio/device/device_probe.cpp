#include "audio/device/backend.h"

#if defined(__linux__)
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Silences the error stream of the whole process while alive: the sound
// system's own libraries write several lines there when no card exists.
class MutedStderr {
public:
    MutedStderr() {
        std::fflush(stderr);
        saved_ = dup(2);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
    }
    ~MutedStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, 2);
            close(saved_);
        }
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

// Asks the sound library that the audio classes use for the default device,
// the same way they will. Without one every audio call would fail loudly.
bool audioDeviceAvailable() {
    void* lib = dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;
    using OpenDevice = void* (*)(const char*);
    using CloseDevice = char (*)(void*);
    auto openDevice = reinterpret_cast<OpenDevice>(dlsym(lib, "alcOpenDevice"));
    auto closeDevice = reinterpret_cast<CloseDevice>(dlsym(lib, "alcCloseDevice"));
    bool found = false;
    if (openDevice && closeDevice) {
        MutedStderr mute;
        if (void* device = openDevice(nullptr)) {
            closeDevice(device);
            found = true;
        }
    }
    dlclose(lib);
    return found;
}

#else

bool audioDeviceAvailable() { return true; }

#endif
