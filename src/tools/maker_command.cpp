// zelktool maker check FILE: a course file read as the game reads it: its
// theme, its pieces by name, the built course's length and whether the
// goal can be reached (exit 1 when it cannot, 3 when the search ran out of
// its budget and could not tell).
// zelktool maker png FILE OUT.png: the whole course as one 6000 x 600 picture.
#include <SFML/Graphics/RenderTexture.hpp>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>

#include "app/game_state.h"
#include "app/screens/maker_draw.h"
#include "game/cast/zones.h"
#include "game/course/course_reach.h"
#include "maker/build_course.h"
#include "maker/course_check.h"
#include "maker/maker_file.h"
#include "platform/platform.h"
#include "tools/args.h"
#include "tools/commands.h"
#include "tools/png_output.h"

namespace {

constexpr const char* kUsage = "usage: zelktool maker check FILE\n       zelktool maker png FILE OUT.png\n";

const char* answerText(ReachAnswer answer) {
    switch (answer) {
        case ReachAnswer::Reachable: return "yes";
        case ReachAnswer::OutOfReach: return "no";
        case ReachAnswer::CouldNotTell: break;
    }
    return "couldn't tell";
}

int check(const MakerCourse& m) {
    std::cout << "theme " << m.theme << " (" << zoneAt(0, m.theme).name << ")\n";
    std::map<int, int> counts;
    for (const MakerItem& it : m.items) ++counts[it.type];
    for (const auto& [type, n] : counts) std::cout << makerPieceName(type) << " " << n << "\n";
    Course c = buildCourse(m);
    const ReachAnswer answer = checkMadeCourse(c).answer;
    std::cout << "length " << formatNumber(courseLength(c)) << "\nreachable " << answerText(answer) << "\n";
    return answer == ReachAnswer::Reachable ? 0 : answer == ReachAnswer::OutOfReach ? 1 : 3;
}

int picture(const MakerCourse& m, const std::string& out) {
    if (!displayAvailable("maker")) return 1;
    auto gs = std::make_unique<GameState>();
    enterProgramFolder();
    gs->fontLoaded = gs->font.loadFromFile(fontPath());
    gs->maker.course = m;
    sf::RenderTexture target;
    if (!target.create(6000, 600)) {
        std::cerr << "zelktool maker: cannot make a 6000 x 600 picture\n";
        return 1;
    }
    target.setView(sf::View(sf::FloatRect(0.f, 0.f, 6000.f, 600.f)));
    for (float left = 0.f; left < 6000.f; left += 800.f) {
        gs->maker.cameraX = left;
        drawMakerWorld(*gs, target);
    }
    target.display();
    if (!target.getTexture().copyToImage().saveToFile(out)) {
        std::cerr << "zelktool maker: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

int runMaker(const std::vector<std::string>& args) {
    bool png = args.size() == 3 && args[0] == "png";
    if (!(args.size() == 2 && args[0] == "check") && !png) {
        std::cerr << kUsage;
        return 2;
    }
    MakerCourse m = clearedMakerCourse();
    if (!loadMakerCourse(args[1], m)) {
        std::cerr << "zelktool maker: cannot read " << args[1] << "\n";
        return 2;
    }
    return png ? picture(m, std::filesystem::absolute(args[2]).string()) : check(m);
}

ToolRegistrar reg{{"maker", "maker check FILE | maker png FILE OUT.png   check a course-maker file, or draw it whole",
                   &runMaker}};

}  // namespace
