/*
 * Turns a dragged-file URI list into local paths line by line: trailing blanks are trimmed, '#'
 * lines and non-file lines dropped, a host accepted only when empty or localhost, and then query
 * and fragment cut and percent escapes decoded. A line that fails any step is skipped, and the
 * lines after it are still read.
 */
#include "platform/uri_list.h"

#include <cctype>
#include <sstream>

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// False for a broken escape or a NUL byte.
bool percentDecode(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        // An escape needs two characters after the '%': in "a%2" the '%' is at 1, and 1 + 2 = 3 is
        // not below the size 3, so it fails.
        if (i + 2 >= in.size()) return false;
        int hi = hexValue(in[i + 1]), lo = hexValue(in[i + 2]);
        if (hi < 0 || lo < 0) return false;
        char c = char(hi * 16 + lo);
        if (c == '\0') return false;
        out += c;
        i += 2;
    }
    return true;
}

// Only s is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower((unsigned char)s[i]) != prefix[i]) return false;
    return true;
}

}  // namespace

std::vector<std::string> localPathsFromUriList(const std::string& text) {
    std::vector<std::string> paths;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!startsWithNoCase(line, "file:")) continue;
        std::string rest = line.substr(5);
        if (rest.rfind("//", 0) == 0) {
            size_t slash = rest.find('/', 2);
            if (slash == std::string::npos) continue;
            std::string host = rest.substr(2, slash - 2);
            bool local = host.empty() || (host.size() == 9 && startsWithNoCase(host, "localhost"));
            if (!local) continue;
            rest = rest.substr(slash);
        }
        if (rest.empty() || rest[0] != '/') continue;  // file:relative is not a local path
        // Cut before decoding, so an escaped %23 stays in the name as '#'.
        size_t cut = rest.find_first_of("?#");
        if (cut != std::string::npos) rest.resize(cut);
        std::string path;
        if (!percentDecode(rest, path) || path.empty()) continue;
        paths.push_back(path);
    }
    return paths;
}
