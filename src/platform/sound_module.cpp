// Loads the sound module (the sound library and the backend on it) when the
// sound device is first opened: see openDeviceBackend in backend.h.
#include <dlfcn.h>

#include <iostream>

#include "audio/device/backend.h"
#include "platform/platform.h"

namespace {

using OpenSoundDevice = AudioBackend* (*)();

// Beside the program, then in the install's library folder (see
// shippedProgramFile). The module stays loaded for the rest of the run:
// the backend's code lives in it.
OpenSoundDevice loadSoundModule() {
    const std::string path = shippedProgramFile(kSoundModuleFile);
    if (path.empty()) return nullptr;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::cerr << "Zelkland could not load its sound module: " << dlerror() << "\n";
        return nullptr;
    }
    return reinterpret_cast<OpenSoundDevice>(dlsym(module, kSoundModuleEntry));
}

}  // namespace

std::unique_ptr<AudioBackend> openDeviceBackend() {
    const OpenSoundDevice open = loadSoundModule();
    std::unique_ptr<AudioBackend> backend(open ? open() : nullptr);
    if (!backend) std::cerr << "No audio device found; Zelkland runs without sound.\n";
    return backend;
}
