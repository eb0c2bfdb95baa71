#pragma once
#include <string>
#include <vector>

// The local paths of a text/uri-list (RFC 2483), as a file manager hands
// over dragged files: one URI a line (CRLF or LF), '#' lines are comments,
// only file: URIs with an empty or "localhost" host are kept, and their
// percent escapes are decoded (UTF-8 names arrive as %XX bytes). URIs that
// are not local files, and ones decoding to an empty path or a NUL byte,
// are skipped.
std::vector<std::string> localPathsFromUriList(const std::string& text);
