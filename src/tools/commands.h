#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// One zelktool command: its name, a one-line usage text, and its handler,
// given the arguments after the command name. Returns the exit code.
struct ToolCommand {
    const char* name;
    const char* usage;
    int (*run)(const std::vector<std::string>& args);
};

// Commands register themselves from their own file in src/tools/:
//   static ToolRegistrar reg{{"song", "song NAME OUT.wav  ...", &runSong}};
std::vector<ToolCommand>& toolCommands();
struct ToolRegistrar {
    explicit ToolRegistrar(ToolCommand c) { toolCommands().push_back(c); }
};
int runZelkTool(int argc, char** argv);
