// Loads the sound module (the sound library and the backend on it) when the
// sound device is first opened: see openDeviceBackend in backend.h.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>

#include "audio/device/backend.h"
#include "platform/platform.h"

#ifndef ZELK_INSTALL_LIBDIR
#define ZELK_INSTALL_LIBDIR "lib"
#endif

namespace fs = std::filesystem;

namespace {

using OpenSoundDevice = AudioBackend* (*)();

// Beside the program (a build, or a copy of the game folder), then the
// install's own library folder (<prefix>/lib/zelkland/). The module stays
// loaded for the rest of the run: the backend's code lives in it.
OpenSoundDevice loadSoundModule() {
    const fs::path program = programFolder();
    if (program.empty()) return nullptr;
    std::error_code ec;
    for (const fs::path& candidate : {program / kSoundModuleFile,
                                      program.parent_path() / ZELK_INSTALL_LIBDIR / "zelkland" / kSoundModuleFile}) {
        if (!fs::is_regular_file(candidate, ec)) continue;
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            std::cerr << "Zelkland could not load its sound module: " << dlerror() << "\n";
            return nullptr;
        }
        return reinterpret_cast<OpenSoundDevice>(dlsym(module, kSoundModuleEntry));
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<AudioBackend> openDeviceBackend() {
    const OpenSoundDevice open = loadSoundModule();
    std::unique_ptr<AudioBackend> backend(open ? open() : nullptr);
    if (!backend) std::cerr << "No audio device found; Zelkland runs without sound.\n";
    return backend;
}
