/*
 * Parses an HTTP answer as its bytes arrive: feedReply appends them to `pending` and calls step
 * until it makes no progress, and step hands the bytes to the reader for the current stage. A
 * stage takes only whole lines or counted bytes, so an answer split at any byte gives the same
 * result. The stages run Head, then Sized, ChunkSize/ChunkData/ChunkEnd ending in Trailers, or
 * ToClose, and finish in Done or Failed. Head and trailer lines share one byte budget, chunk-size
 * lines have their own small one, and body bytes are checked against bodyLimit before they are
 * appended.
 */
#include "net/http_reply.h"

#include <cctype>
#include <sstream>

namespace {

// A chunk's size line (with any extension) is short.
constexpr std::size_t kChunkLineLimit = 256;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The next whole line without its line end; false while none is complete.
// A line longer than `limit` fails the answer.
bool takeLine(HttpReplyReader& r, std::string& line, std::size_t limit) {
    std::size_t end = r.pending.find('\n');
    // The count is the line with its '\n', or everything pending while no '\n' has come. With a
    // limit of 256, 300 pending bytes and no line end fail at once rather than waiting for more.
    if ((end == std::string::npos ? r.pending.size() : end + 1) > limit) r.stage = ReplyStage::Failed;
    if (end == std::string::npos || r.stage == ReplyStage::Failed) return false;
    line = r.pending.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    r.pending.erase(0, end + 1);
    return true;
}

// A line of the head or of the trailers, all of them counted together.
bool takeHeadLine(HttpReplyReader& r, std::string& line) {
    // A taken line is at most the remaining budget and adds no more than it consumed, so headBytes
    // never passes kHttpHeadLimit and this subtraction cannot wrap.
    if (!takeLine(r, line, kHttpHeadLimit - r.headBytes)) return false;
    r.headBytes += line.size() + 1;
    return true;
}

// "HTTP/1.1 200 OK": the version in any case, then the code; -1 for anything else.
int statusOf(const std::string& line) {
    // "HTTP/1.1 200 OK" gives 200 and "http/1.0 404" gives 404. Digits stop at the first non-digit
    // ("200x" gives 200), and a code of seven or more digits gives -1.
    std::istringstream in(line);
    std::string version, code;
    in >> version >> code;
    bool versionOk = version.size() >= 8 && lowerCased(version.substr(0, 5)) == "http/" && isDigit(version[5]) &&
                     version[6] == '.' && isDigit(version[7]);
    if (!versionOk || code.empty() || !isDigit(code[0])) return -1;
    int status = 0;
    for (std::size_t i = 0; i < code.size() && isDigit(code[i]); ++i) {
        if (i >= 6) return -1;
        status = status * 10 + (code[i] - '0');
    }
    return status;
}

bool parseDecimal(const std::string& text, std::size_t& value) {
    // Empty text and more than 18 digits are refused. Any character that is not a digit refuses
    // the whole value.
    if (text.empty() || text.size() > 18) return false;
    value = 0;
    for (char c : text) {
        if (!isDigit(c)) return false;
        value = value * 10 + std::size_t(c - '0');
    }
    return true;
}

int hexDigit(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The size of a chunk in hex, any extension after ';' ignored.
bool parseChunkSize(const std::string& line, std::size_t& size) {
    // "1a;name=x" is trimmed to "1a", which gives 26. More than 15 hex digits are refused.
    std::string text = trimBlanks(line.substr(0, line.find(';')));
    if (text.empty() || text.size() > 15) return false;
    size = 0;
    for (char c : text) {
        if (hexDigit(c) < 0) return false;
        size = size * 16 + std::size_t(hexDigit(c));
    }
    return true;
}

void takeField(HttpReplyReader& r, const std::string& line) {
    // Lines without a colon are skipped. A repeated field overwrites the earlier one.
    // Transfer-Encoding counts only when it is exactly "chunked" in any case, and a Content-Length
    // that does not parse fails the answer.
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) return;
    std::string name = lowerCased(trimBlanks(line.substr(0, colon)));
    std::string value = trimBlanks(line.substr(colon + 1));
    std::size_t length = 0;
    if (name == "transfer-encoding") r.chunked = lowerCased(value) == "chunked";
    else if (name == "content-length" && parseDecimal(value, length)) r.length = length;
    else if (name == "content-length") r.stage = ReplyStage::Failed;
}

void startBody(HttpReplyReader& r) {
    // Chunked wins over Content-Length. A declared length above bodyLimit fails before any body
    // byte arrives, and a length of 0 finishes at once. With neither field, the body runs until
    // the server closes.
    if (r.chunked) {
        r.stage = ReplyStage::ChunkSize;
    } else if (r.length) {
        r.remaining = *r.length;
        r.stage = *r.length > r.bodyLimit ? ReplyStage::Failed : *r.length == 0 ? ReplyStage::Done : ReplyStage::Sized;
    } else {
        r.stage = ReplyStage::ToClose;
    }
}

void readHead(HttpReplyReader& r) {
    std::string line;
    while (r.stage == ReplyStage::Head && takeHeadLine(r, line)) {
        // The first line is the status line. Any code other than 200 finishes the reader with no
        // body, and a line that does not parse fails it.
        if (r.status == 0) {
            r.status = statusOf(line);
            // Only a 200 is worth its body.
            if (r.status != 200) r.stage = r.status < 0 ? ReplyStage::Failed : ReplyStage::Done;
        } else if (line.empty()) {
            startBody(r);
        } else {
            takeField(r, line);
        }
    }
}

// Sized bodies and chunks: as much of the rest as has come.
void readCounted(HttpReplyReader& r, ReplyStage next) {
    // With 10 bytes still due and 4 pending, 4 are taken and the stage stays until the other 6
    // come.
    std::size_t take = std::min(r.remaining, r.pending.size());
    r.body.append(r.pending, 0, take);
    r.pending.erase(0, take);
    r.remaining -= take;
    if (r.remaining == 0) r.stage = next;
}

void readChunkSize(HttpReplyReader& r) {
    std::string line;
    if (!takeLine(r, line, kChunkLineLimit)) return;
    std::size_t size = 0;
    // body never exceeds bodyLimit, so the room left is exact. With a limit of 100 and 90 bytes
    // held, a chunk of "10" (16 bytes) fails.
    if (!parseChunkSize(line, size) || size > r.bodyLimit - r.body.size()) {
        r.stage = ReplyStage::Failed;
        return;
    }
    r.remaining = size;
    // A zero-size chunk ends the data. The trailers follow.
    r.stage = size == 0 ? ReplyStage::Trailers : ReplyStage::ChunkData;
}

void readChunkEnd(HttpReplyReader& r) {
    std::string line;
    // The chunk's data must be followed by an empty line. Anything else there fails the answer.
    if (takeLine(r, line, kChunkLineLimit)) r.stage = line.empty() ? ReplyStage::ChunkSize : ReplyStage::Failed;
}

void readTrailers(HttpReplyReader& r) {
    std::string line;
    // Trailer lines count against the head budget and are otherwise thrown away. An empty line
    // ends the answer.
    while (r.stage == ReplyStage::Trailers && takeHeadLine(r, line))
        if (line.empty()) r.stage = ReplyStage::Done;
}

void readToClose(HttpReplyReader& r) {
    // Everything pending is taken at once, or the answer fails if it would push the body over
    // bodyLimit.
    if (r.pending.size() > r.bodyLimit - r.body.size()) {
        r.stage = ReplyStage::Failed;
        return;
    }
    r.body += r.pending;
    r.pending.clear();
}

// Takes what it can from the pending bytes; false once it needs more.
bool step(HttpReplyReader& r) {
    ReplyStage before = r.stage;
    std::size_t had = r.pending.size();
    switch (r.stage) {
        case ReplyStage::Head: readHead(r); break;
        case ReplyStage::Sized: readCounted(r, ReplyStage::Done); break;
        case ReplyStage::ChunkSize: readChunkSize(r); break;
        case ReplyStage::ChunkData: readCounted(r, ReplyStage::ChunkEnd); break;
        case ReplyStage::ChunkEnd: readChunkEnd(r); break;
        case ReplyStage::Trailers: readTrailers(r); break;
        case ReplyStage::ToClose: readToClose(r); break;
        case ReplyStage::Done:
        case ReplyStage::Failed: return false;
    }
    // Progress means a new stage or fewer pending bytes. Without it feedReply's loop stops and
    // waits for more input.
    return r.stage != before || r.pending.size() != had;
}

}  // namespace

std::string lowerCased(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimBlanks(const std::string& text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void feedReply(HttpReplyReader& reader, const char* data, std::size_t size) {
    // Bytes that arrive after the end are ignored.
    if (replyFinished(reader)) return;
    reader.pending.append(data, size);
    while (step(reader)) {
    }
    if (replyFinished(reader)) reader.pending.clear();
}

void endReply(HttpReplyReader& reader) {
    // Only a body read up to the close ends well here. A close in the head, in a sized body or
    // inside chunking fails the answer.
    if (reader.stage == ReplyStage::ToClose) reader.stage = ReplyStage::Done;
    if (reader.stage != ReplyStage::Done) reader.stage = ReplyStage::Failed;
}

bool replyFinished(const HttpReplyReader& reader) {
    return reader.stage == ReplyStage::Done || reader.stage == ReplyStage::Failed;
}

std::optional<std::string> replyBody(const HttpReplyReader& reader) {
    if (reader.stage != ReplyStage::Done || reader.status != 200) return std::nullopt;
    return reader.body;
}
