/*
 * Builds the detail text: the script error alone, or the description followed by its marks. The
 * text is then cut to 70 or 54 characters; 80 characters with room 54 keep 51 plus "...".
 */
#include "mods/mod_detail.h"

ModDetail modDetailLine(const ModRecord& mod) {
    ModDetail d;
    if (!mod.scriptError.empty()) {
        d.codeProblem = true;
        d.text = "Code problem, " + mod.scriptError;
    } else {
        d.text = mod.description;
        if (!mod.picturePath.empty()) d.text += "  [picture]";
        if (!mod.musicPath.empty()) d.text += "  [music]";
        if (!mod.coursePath.empty()) d.text += "  [course]";
        if (mod.script) d.text += "  [code]";
    }
    std::size_t room = mod.coursePath.empty() ? 70 : 54;
    if (d.text.size() > room) d.text = d.text.substr(0, room - 3) + "...";
    return d;
}
