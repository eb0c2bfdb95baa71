// zelktool song / sfx: write the game's own music and sound effects as WAV
// files, exactly as the game plays them: a song is rendered, packed as the
// game keeps it and unpacked again (music files next to the program are not
// looked at).
#include <iostream>

#include "audio/effects.h"
#include "audio/packed_loop.h"
#include "audio/songs.h"
#include "audio/wav.h"
#include "tools/commands.h"

namespace {

using Renderer = std::vector<std::int16_t> (*)(const std::string& name, bool& found);

// Renders a song by packing and then unpacking it, so the output is what the packed form yields;
// an unknown name gives no samples and found false.
std::vector<std::int16_t> renderNamedSong(const std::string& name, bool& found) {
    const Song* song = findSong(name);
    found = song != nullptr;
    return song ? packSong(*song).unpack() : std::vector<std::int16_t>{};
}

// A negative index means the name is not in the effect table, and no samples are built.
std::vector<std::int16_t> renderNamedEffect(const std::string& name, bool& found) {
    const int i = effectIndex(name);
    found = i >= 0;
    return found ? buildEffect(effectTable()[i].tones) : std::vector<std::int16_t>{};
}

// Shared driver of both commands: --list prints the names, otherwise NAME and OUT.wav go through
// `render` and then into a WAV file.
int run(const char* command, const std::vector<std::string>& args, const std::vector<std::string>& names,
        Renderer render) {
    if (args.size() == 1 && args[0] == "--list") {
        for (const std::string& n : names) std::cout << n << "\n";
        return 0;
    }
    // Exactly two arguments are needed, and a name starting with '-' is taken as a misplaced
    // option rather than a name.
    if (args.size() != 2 || args[0].empty() || args[0][0] == '-') {
        std::cerr << "usage: zelktool " << command << " NAME OUT.wav | zelktool " << command << " --list\n";
        return 2;
    }
    bool found = false;
    const std::vector<std::int16_t> samples = render(args[0], found);
    // Exit code 2 for usage errors and unknown names, 1 for a failed write.
    if (!found) {
        std::cerr << "zelktool: no " << command << " named '" << args[0] << "' (zelktool " << command
                  << " --list shows the names)\n";
        return 2;
    }
    if (!writeWavFile(args[1], samples)) {
        std::cerr << "zelktool: cannot write '" << args[1] << "'\n";
        return 1;
    }
    return 0;
}

int runSong(const std::vector<std::string>& args) {
    std::vector<std::string> names;
    for (const NamedSong& s : songTable()) names.push_back(s.name);
    return run("song", args, names, &renderNamedSong);
}

int runSfx(const std::vector<std::string>& args) {
    std::vector<std::string> names;
    for (const EffectDef& e : effectTable()) names.push_back(e.name);
    return run("sfx", args, names, &renderNamedEffect);
}

// These objects add both commands to toolCommands when this file's statics are initialised.
ToolRegistrar songReg{{"song", "song NAME OUT.wav | --list    one loop of a game song as a 16-bit mono WAV", &runSong}};
ToolRegistrar sfxReg{{"sfx", "sfx NAME OUT.wav | --list     a sound effect as a 16-bit mono WAV", &runSfx}};

}  // namespace
