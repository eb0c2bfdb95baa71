#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "unpack/pack_limits.h"

// Reads a tar stream's headers as the bytes go by, before the pack library
// sees them. The library passes over some entries' bodies inside its own
// header reader (a GNU dumpdir's listing, an old GNU sparse map, a folder
// whose header claims data), where none of our size or time caps is asked:
// a 47 KB pack claiming 60 GiB kept it busy for minutes. So every header is
// judged here first, from its bytes alone, and only plain files and folders
// pass, each with a size within the limits and one sure place for the next
// header; anything the library could read another way is refused.
class TarCheck {
public:
    explicit TarCheck(const PackLimits& limits) : limits_(limits) {}

    // Looks at the next bytes of the decompressed stream. False once the
    // stream is refused (and from then on); problem() says why.
    bool feed(const char* bytes, std::size_t size);
    const std::string& problem() const { return problem_; }

    // Whether a stream starting with these 512 bytes is read as a tar: a
    // header with a good checksum (all zeros is no tar).
    static bool startsTar(const char* block);

private:
    enum class Stage { Header, Gather, Pass, Ended, Refused };
    // What the extended header and the long name before an entry said.
    struct Pending {
        bool extended = false, longName = false;
        int specials = 0;
        std::optional<std::uint64_t> size;
        std::string path, name;
    };

    void onHeader(const unsigned char* h);
    void startGathering(char kind, std::uint64_t size);
    void onGathered();
    bool readExtended(bool forNextEntry);
    void onEntry(const unsigned char* h, std::uint64_t size, bool folder);
    void passOver(std::uint64_t bytes);
    void refuse(const std::string& why);

    PackLimits limits_;
    Stage stage_ = Stage::Header;
    std::string block_;     // the header being gathered
    std::string gathered_;  // the extended header or long name being gathered
    char gatherKind_ = 0;
    std::uint64_t left_ = 0;     // bytes still to gather or pass over
    std::uint64_t padding_ = 0;  // after the gathered body
    Pending pending_;
    std::uint64_t claimed_ = 0, metaBytes_ = 0;
    std::size_t entries_ = 0;
    std::string problem_;
};
