#include "unpack/tar_check.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kBlock = 512;
// An extended header or a long name is read whole by the pack library.
constexpr std::uint64_t kMaxMetaBody = 1 << 20;
constexpr std::uint64_t kMaxMetaTotal = 16 << 20;
// An extended header, a long name and a global header or two before an entry.
constexpr int kMaxSpecials = 4;

// Where a header keeps its fields.
constexpr std::size_t kName = 0, kSize = 124, kChecksum = 148, kType = 156, kMagic = 257, kPrefix = 345;
// In a GNU header: the multi-volume offset, the old sparse map, its
// extension flag and the real size; a plain file leaves them all zero.
constexpr std::size_t kGnuExtrasStart = 369, kGnuExtrasEnd = 495;

bool allZero(const unsigned char* bytes, std::size_t size) {
    return std::all_of(bytes, bytes + size, [](unsigned char c) { return c == 0; });
}

bool isOctal(unsigned char c) { return c >= '0' && c <= '7'; }

// A number field in the only forms let through: blanks, octal digits, then
// NULs or blanks; or base-256 behind a 0x80 byte. The pack library reads
// other forms its own way, so they are refused rather than guessed at.
bool readNumber(const unsigned char* field, std::size_t size, std::uint64_t& out) {
    out = 0;
    if (field[0] == 0x80) {
        for (std::size_t i = 1; i < size; ++i) {
            if (out >> 56) return false;
            out = out << 8 | field[i];
        }
        return true;
    }
    std::size_t i = 0;
    while (i < size && field[i] == ' ') ++i;
    for (; i < size && isOctal(field[i]); ++i) out = out * 8 + (field[i] - '0');
    for (; i < size; ++i)
        if (field[i] != 0 && field[i] != ' ') return false;
    return true;
}

// The check the pack library makes: the sum of the header's bytes, the
// checksum field counted as blanks, as unsigned or (old writers) signed bytes.
bool checksumGood(const unsigned char* h) {
    for (std::size_t i = kChecksum; i < kChecksum + 8; ++i)
        if (h[i] != ' ' && h[i] != 0 && !isOctal(h[i])) return false;
    std::size_t i = kChecksum;
    while (i < kChecksum + 8 && h[i] == ' ') ++i;
    long stored = 0;
    for (; i < kChecksum + 8 && isOctal(h[i]); ++i) stored = stored * 8 + (h[i] - '0');
    long unsignedSum = 0, signedSum = 0;
    for (std::size_t j = 0; j < kBlock; ++j) {
        bool inField = j >= kChecksum && j < kChecksum + 8;
        unsignedSum += inField ? ' ' : h[j];
        signedSum += inField ? ' ' : static_cast<signed char>(h[j]);
    }
    return stored == unsignedSum || stored == signedSum;
}

std::string text(const unsigned char* field, std::size_t size) {
    const auto* end = static_cast<const unsigned char*>(std::memchr(field, 0, size));
    return std::string(reinterpret_cast<const char*>(field), end ? std::size_t(end - field) : size);
}

std::uint64_t paddingOf(std::uint64_t size) { return (kBlock - size % kBlock) % kBlock; }

bool endsInSlash(const std::string& name) { return !name.empty() && name.back() == '/'; }

std::string kindName(char type) {
    switch (type) {
        case '1': return "a hard link";
        case '2': return "a symbolic link";
        case '3': return "a character device";
        case '4': return "a block device";
        case '6': return "a FIFO";
        case 'D': return "a GNU dumpdir";
        case 'S': return "an old GNU sparse file";
        case 'M': return "a part of a multi-volume archive";
        case 'V': return "a volume label";
        case 'K': return "a long link name";
        case 'N': return "an old GNU long name";
        default: break;
    }
    std::string name = "an entry of kind ";
    unsigned char c = static_cast<unsigned char>(type);
    if (c >= 32 && c < 127) name.append({'\'', type, '\''});
    else name += std::to_string(c);
    return name;
}

// Keys of an extended header that make the entry sparse.
bool sparseKey(const std::string& key) {
    return key.rfind("GNU.sparse.", 0) == 0 || key == "SUN.holesdata" || key == "SCHILY.realsize";
}

bool readDecimal(const std::string& digits, std::uint64_t& out) {
    if (digits.empty() || digits.size() > 18) return false;
    out = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + std::uint64_t(c - '0');
    }
    return true;
}

}  // namespace

bool TarCheck::startsTar(const char* block) {
    const auto* h = reinterpret_cast<const unsigned char*>(block);
    return !allZero(h, kBlock) && checksumGood(h);
}

bool TarCheck::feed(const char* bytes, std::size_t size) {
    while (size > 0 && (stage_ == Stage::Header || stage_ == Stage::Gather || stage_ == Stage::Pass)) {
        std::size_t n = 0;
        if (stage_ == Stage::Header) {
            n = std::min(size, kBlock - block_.size());
            block_.append(bytes, n);
            if (block_.size() == kBlock) {
                onHeader(reinterpret_cast<const unsigned char*>(block_.data()));
                block_.clear();
            }
        } else {
            n = std::size_t(std::min<std::uint64_t>(size, left_));
            if (stage_ == Stage::Gather) gathered_.append(bytes, n);
            left_ -= n;
            if (left_ == 0 && stage_ == Stage::Gather) onGathered();
            else if (left_ == 0) stage_ = Stage::Header;
        }
        bytes += n;
        size -= n;
    }
    return stage_ != Stage::Refused;
}

void TarCheck::refuse(const std::string& why) {
    stage_ = Stage::Refused;
    problem_ = why;
}

void TarCheck::passOver(std::uint64_t bytes) {
    left_ = bytes;
    stage_ = bytes > 0 ? Stage::Pass : Stage::Header;
}

void TarCheck::onHeader(const unsigned char* h) {
    if (allZero(h, kBlock)) {  // the end: the library reads no further
        stage_ = Stage::Ended;
        return;
    }
    std::uint64_t size = 0;
    if (!checksumGood(h)) return refuse("a damaged header");
    std::string name = text(h + kName, 100);
    if (!readNumber(h + kSize, 12, size)) return refuse("a damaged size: " + name);
    const char type = char(h[kType]);
    bool gnu = std::memcmp(h + kMagic, "ustar  \0", 8) == 0;
    if (gnu && !allZero(h + kGnuExtrasStart, kGnuExtrasEnd - kGnuExtrasStart))
        return refuse("an old GNU sparse file or volume part: " + name);
    if (++pending_.specials > kMaxSpecials) return refuse("too many extended headers: " + name);
    switch (type) {
        case 'x':
            if (pending_.extended) return refuse("two extended headers for one entry");
            return startGathering(type, size);
        case 'L':
            if (pending_.longName) return refuse("two long names for one entry");
            return startGathering(type, size);
        case 'g': return startGathering(type, size);
        case '0': case '\0': case '7': return onEntry(h, size, false);
        case '5': return onEntry(h, size, true);
        default: return refuse(kindName(type) + ": " + name);
    }
}

void TarCheck::startGathering(char kind, std::uint64_t size) {
    if (size > kMaxMetaBody || (metaBytes_ += size) > kMaxMetaTotal)
        return refuse("an extended header or long name that is too long");
    gatherKind_ = kind;
    gathered_.clear();
    left_ = size;
    padding_ = paddingOf(size);
    stage_ = Stage::Gather;
    if (size == 0) onGathered();
}

void TarCheck::onGathered() {
    if (gatherKind_ == 'L') {
        pending_.longName = true;
        pending_.name = gathered_.substr(0, gathered_.find('\0'));
    } else if (!readExtended(gatherKind_ == 'x')) {
        return;
    }
    passOver(padding_);
}

// Reads the records "LENGTH KEY=VALUE\n" of an extended header; a global
// one (not for the next entry) may not set a size, a path or sparseness.
bool TarCheck::readExtended(bool forNextEntry) {
    if (forNextEntry) pending_.extended = true;
    const std::string& body = gathered_;
    for (std::size_t at = 0; at < body.size();) {
        std::size_t space = body.find(' ', at);
        std::uint64_t length = 0;
        if (space == std::string::npos || !readDecimal(body.substr(at, space - at), length) ||
            length > body.size() - at || at + length <= space + 1 || body[at + length - 1] != '\n') {
            refuse("a damaged extended header");
            return false;
        }
        std::string record = body.substr(space + 1, at + length - space - 2);
        at += length;
        std::size_t equals = record.find('=');
        if (equals == std::string::npos || equals == 0) {
            refuse("a damaged extended header");
            return false;
        }
        std::string key = record.substr(0, equals), value = record.substr(equals + 1);
        if (sparseKey(key)) {
            refuse("a sparse file");
            return false;
        }
        if ((key == "size" || key == "path") && !forNextEntry) {
            refuse("a global extended header that sets " + key);
            return false;
        }
        std::uint64_t number = 0;
        if (key == "size" && !readDecimal(value, number)) {
            refuse("a damaged size in an extended header");
            return false;
        }
        if (key == "size") pending_.size = number;
        if (key == "path") pending_.path = value;
    }
    return true;
}

void TarCheck::onEntry(const unsigned char* h, std::uint64_t size, bool folder) {
    std::string name = text(h + kName, 100);
    if (std::memcmp(h + kMagic, "ustar\0", 6) == 0 && h[kPrefix] != 0 && !pending_.longName)
        name = text(h + kPrefix, 155) + "/" + name;
    if (!pending_.path.empty()) name = pending_.path;
    else if (pending_.longName) name = pending_.name;
    // The library's reading of such sizes differs from the header's, so
    // the next header's place would be in doubt.
    if (pending_.size && *pending_.size != size)
        return refuse("an extended header whose size differs from the header's: " + name);
    // A folder, or a file whose name ends in "/" (read as a folder), has
    // no body for the library: the bytes after it are read as headers.
    if (size > 0 && (folder || endsInSlash(name) || endsInSlash(text(h + kName, 100)) ||
                     endsInSlash(pending_.name) || endsInSlash(pending_.path)))
        return refuse("a folder with data: " + name);
    if (++entries_ > limits_.maxEntries) return refuse("it holds too many files");
    if (size > limits_.maxBytes || (claimed_ += size) > limits_.maxBytes)
        return refuse("it claims more than the size limit: " + name);
    pending_ = {};
    passOver(size + paddingOf(size));
}
