/*
 * Keeps the table of zelktool commands and hands the first program argument to the matching one,
 * after handling help and version itself. Commands fill the table through ToolRegistrar objects
 * during static initialisation.
 */
#include "tools/commands.h"

#include <iostream>

#include "app/version.h"

namespace {

void printUsage(std::ostream& out) {
    out << "zelktool - helper commands for Zelkland players, modders and musicians\n\n"
           "usage: zelktool COMMAND [ARGS...]\n\ncommands:\n";
    for (const auto& c : toolCommands()) out << "  " << c.usage << "\n";
    out << "  --help                        show this text\n"
           "  --version                     print the version\n";
}

}  // namespace

std::vector<ToolCommand>& toolCommands() {
    // A function-local static, so registrars in other files can add to it during static
    // initialisation whatever the file order.
    static std::vector<ToolCommand> table;
    return table;
}

int runZelkTool(int argc, char** argv) {
    if (argc < 2) {
        printUsage(std::cerr);
        return 2;
    }
    std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "zelktool " << gameVersion() << "\n";
        return 0;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    // The first matching name wins; only the arguments after the command name are passed on.
    for (const auto& c : toolCommands())
        if (name == c.name) return c.run(args);
    std::cerr << "zelktool: unknown command '" << name << "'\n\n";
    printUsage(std::cerr);
    return 2;
}
