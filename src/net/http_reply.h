#pragma once
#include <cstddef>
#include <optional>
#include <string>

// Reads an HTTP answer as its bytes arrive and never holds more than its
// limits: a status line and header fields of at most kHttpHeadLimit bytes
// together, and a body of at most `bodyLimit`. The body comes by
// Content-Length, in chunks ("Transfer-Encoding: chunked"), or up to the
// close of the connection, whichever the answer uses. Header names are
// matched in any case; the status line is "HTTP/d.d CODE ...".

constexpr std::size_t kHttpHeadLimit = 16 * 1024;

enum class ReplyStage { Head, Sized, ChunkSize, ChunkData, ChunkEnd, Trailers, ToClose, Done, Failed };

struct HttpReplyReader {
    std::size_t bodyLimit = 0;
    ReplyStage stage = ReplyStage::Head;
    int status = 0;        // 0 until the status line has been read
    std::string pending;   // received bytes not yet taken: part of a line
    std::size_t headBytes = 0;
    bool chunked = false;
    std::optional<std::size_t> length;  // Content-Length
    std::size_t remaining = 0;          // of the sized body or the current chunk
    std::string body;
};

// Header names are matched in any case and values taken without the blanks
// around them (spaces, tabs, line ends); the router client reads the rest
// of its answers the same way.
std::string lowerCased(std::string text);
std::string trimBlanks(const std::string& text);

void feedReply(HttpReplyReader& reader, const char* data, std::size_t size);
// The server closed the connection: the end of a body read up to the close,
// a cut-off answer for every other stage.
void endReply(HttpReplyReader& reader);
bool replyFinished(const HttpReplyReader& reader);
// The body of a whole answer with status 200; nothing for anything else (an
// answer with another status is finished as soon as its status line is read).
std::optional<std::string> replyBody(const HttpReplyReader& reader);
