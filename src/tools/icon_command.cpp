// zelktool icon SIZE OUT.png: the window icon's design at any size (the
// desktop's icons are made with it).
// zelktool icon --svg OUT.svg: the same design as a scalable picture.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/window.h"
#include "tools/commands.h"

namespace {

// Formats an RGB triple as "#rrggbb". Callers pass 0-255, so the text is exactly seven characters
// plus the terminator that the 8-byte buffer holds.
std::string colour(int r, int g, int b) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    return text;
}

// Coordinates here are the icon's 64 x 64 grid with pixel i spanning
// [i, i + 1], so every shape of the pixel design is shifted by half a pixel.
std::string iconSvg() {
    // The whole SVG is built in memory. The defs (clip square, sky and rainbow gradients, letter
    // path) come first, then the drawing in paint order: sky, star dots, hills, gems, letter
    // shadows and the letter. Each later element covers the earlier ones.
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
         "width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n<defs>\n"
      << "<clipPath id=\"square\"><rect x=\"0\" y=\"0\" width=\"64\" height=\"64\" rx=\"12\"/></clipPath>\n"
      << "<linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"64\" gradientUnits=\"userSpaceOnUse\">"
      << "<stop offset=\"0\" stop-color=\"" << colour(30, 10, 70) << "\"/><stop offset=\"1\" stop-color=\""
      << colour(70, 30, 130) << "\"/></linearGradient>\n"
      << "<linearGradient id=\"rainbow\" x1=\"0\" y1=\"14.5\" x2=\"0\" y2=\"45.5\" gradientUnits=\"userSpaceOnUse\">";
    // Seven stops spread evenly down the letter's height, at offsets i / 6: 0, 0.1667, ..., 1.
    static const int stops[7][3] = {{255, 60, 60}, {255, 150, 40}, {255, 230, 50}, {80, 220, 90},
                                    {60, 210, 240}, {70, 110, 255}, {180, 80, 255}};
    for (int i = 0; i < 7; ++i)
        s << "<stop offset=\"" << float(i) / 6.f << "\" stop-color=\""
          << colour(stops[i][0], stops[i][1], stops[i][2]) << "\"/>";
    s << "</linearGradient>\n";
    // The letter: two bars and the diagonal band between them.
    auto diagonal = [](float y) { return 46.f - (y - 0.5f - 19.f) * (29.f / 21.f) + 0.5f; };
    // diagonal gives the band's centre x for a row. For example, diagonal(20) = 46 - 0.5 * 29/21 +
    // 0.5 ≈ 45.81 and diagonal(40) = 46 - 20.5 * 29/21 + 0.5 ≈ 18.19. The band, 7 units wide,
    // therefore runs from about 42.3-49.3 under the top bar to 14.7-21.7 above the bottom bar.
    s << "<path id=\"letter\" d=\"M17 14H47V20H17Z M17 40H47V46H17Z M" << diagonal(20.f) - 3.5f << " 20H"
      << diagonal(20.f) + 3.5f << "L" << diagonal(40.f) + 3.5f << " 40H" << diagonal(40.f) - 3.5f << "Z\"/>\n"
      << "</defs>\n<g clip-path=\"url(#square)\">\n"
      << "<rect x=\"0\" y=\"0\" width=\"64\" height=\"64\" fill=\"url(#sky)\"/>\n";
    // Star dots are the pixels where (x * 37 + y * 91) is a multiple of 53. This gives a fixed
    // scatter that is the same on every run; pixel (0, 0) is one of them.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x * 37 + y * 91) % 53 == 0)
                s << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"1\" height=\"1\" fill=\""
                  << colour(255, 255, 230) << "\"/>\n";
    // Two hill bands, each a path from the bottom-left corner along a sine ridge sampled every 2
    // units, closed at the bottom-right. The second band is darker, sits 2 units lower and is
    // drawn over the first. At x = 32 the ridge is at about 48.5 for band 0 and 50.5 for band 1;
    // at x = 0 it is about 54.65 for band 0.
    for (int band = 0; band < 2; ++band) {
        s << "<path fill=\"" << (band == 0 ? colour(120, 230, 90) : colour(60, 160, 60)) << "\" d=\"M0 64";
        for (int x = 0; x <= 64; x += 2) {
            float y = 54.5f - 6.f * std::sin((float(x) - 0.5f) / 64.f * 3.14159f) + 2.f * float(band);
            s << "L" << x << " " << y;
        }
        s << "L64 64Z\"/>\n";
    }
    static const int gems[7][3] = {{255, 60, 60}, {255, 150, 40}, {255, 230, 50}, {80, 220, 90},
                                   {60, 220, 240}, {70, 110, 255}, {190, 90, 255}};
    // Gems sit on an arc, with angles from 0.15π to 0.85π. For g = 0: angle ≈ 0.471, so gx ≈ 32.5
    // - 25 * 0.891 ≈ 10.2 and gy ≈ 30.5 - 24 * 0.454 ≈ 19.6. For g = 3 the gem is at (32.5, 6.5),
    // the top. Each gem is a diamond reaching 3.5 units from its centre.
    for (int g = 0; g < 7; ++g) {
        float angle = 3.14159f * (0.15f + 0.7f * float(g) / 6.f);
        float gx = 32.5f - 25.f * std::cos(angle), gy = 30.5f - 24.f * std::sin(angle);
        s << "<path fill=\"" << colour(gems[g][0], gems[g][1], gems[g][2]) << "\" d=\"M" << gx << " "
          << gy - 3.5f << "L" << gx + 3.5f << " " << gy << "L" << gx << " " << gy + 3.5f << "L" << gx - 3.5f
          << " " << gy << "Z\"/>\n";
    }
    // The two dark copies, shifted one unit right and one unit down, must come before the rainbow
    // letter so that they only show as a shadow at its edges.
    s << "<use xlink:href=\"#letter\" x=\"1\" fill=\"" << colour(20, 10, 40) << "\"/>\n"
      << "<use xlink:href=\"#letter\" y=\"1\" fill=\"" << colour(20, 10, 40) << "\"/>\n"
      << "<use xlink:href=\"#letter\" fill=\"url(#rainbow)\"/>\n</g>\n</svg>\n";
    return s.str();
}

// "--svg OUT.svg" writes the scalable design. Otherwise exactly SIZE and OUT are expected. Exit
// codes: 0 written, 1 write failed, 2 bad arguments.
int runIcon(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "--svg") {
        std::ofstream out(args[1], std::ios::binary);
        out << iconSvg();
        // If the file could not be opened, the stream's failbit is set and flush reports it, so
        // one check covers both opening and writing.
        if (!out.flush()) {
            std::cerr << "zelktool: could not write " << args[1] << "\n";
            return 1;
        }
        return 0;
    }
    char* end = nullptr;
    // end stays null when there are not two arguments, and *end rejects trailing text such as
    // "64px". An empty SIZE leaves end at its terminator but parses as 0, which the range check
    // below refuses.
    long size = args.size() == 2 ? std::strtol(args[0].c_str(), &end, 10) : 0;
    if (args.size() != 2 || !end || *end || size < 16 || size > 1024) {
        std::cerr << "usage: zelktool icon SIZE OUT.png   (SIZE 16-1024)\n       zelktool icon --svg OUT.svg\n";
        return 2;
    }
    if (!drawIcon(unsigned(size)).saveToFile(args[1])) {
        std::cerr << "zelktool: could not write " << args[1] << "\n";
        return 1;
    }
    return 0;
}

// Registers the command when the program starts, before main runs.
ToolRegistrar reg{{"icon", "icon SIZE OUT.png | --svg OUT.svg   the game's icon at any size, or as SVG", &runIcon}};

}  // namespace
