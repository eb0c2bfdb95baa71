#pragma once
// Tar streams built byte by byte, for the headers no archive writer makes:
// a GNU dumpdir claiming tens of gigabytes, an old GNU sparse map, a folder
// with a body. Gzip members of them (a gzip stream may be many members one
// after another) make bombs of a few hundred kilobytes.
#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tar_bytes {

struct Header {
    std::string name;
    std::uint64_t size = 0;
    char type = '0';
    bool gnu = false;      // GNU magic "ustar  \0" instead of POSIX "ustar\0" "00"
    bool base256 = false;  // the size in GNU's base-256 form
    std::vector<std::pair<std::size_t, std::string>> bytes;  // more bytes at given places
};

// One 512-byte header with a good checksum.
inline std::string header(const Header& h) {
    std::string b(512, '\0');
    b.replace(0, std::min<std::size_t>(h.name.size(), 100), h.name.substr(0, 100));
    b.replace(100, 8, "0000644", 8);
    b.replace(108, 8, "0000000", 8);
    b.replace(116, 8, "0000000", 8);
    if (h.base256) {
        b[124] = char(0x80);
        for (int i = 0; i < 8; ++i) b[135 - i] = char(h.size >> (8 * i));
    } else {
        char size[13];
        std::snprintf(size, sizeof size, "%011llo", static_cast<unsigned long long>(h.size));
        b.replace(124, 11, size, 11);
    }
    b.replace(136, 11, "00000000000", 11);
    b[156] = h.type;
    b.replace(257, 8, h.gnu ? std::string("ustar  \0", 8) : std::string("ustar\0" "00", 8));
    for (const auto& [at, bytes] : h.bytes) b.replace(at, bytes.size(), bytes);
    b.replace(148, 8, "        ");
    unsigned sum = 0;
    for (char c : b) sum += static_cast<unsigned char>(c);
    char checksum[9];
    std::snprintf(checksum, sizeof checksum, "%06o", sum);
    b.replace(148, 6, checksum, 6);
    b[154] = '\0';
    return b;
}

// A body padded to whole blocks.
inline std::string body(const std::string& data) {
    return data + std::string((512 - data.size() % 512) % 512, '\0');
}

inline std::string end() { return std::string(1024, '\0'); }

// Extended header records "LENGTH KEY=VALUE\n".
inline std::string paxRecords(const std::vector<std::pair<std::string, std::string>>& records) {
    std::string out;
    for (const auto& [key, value] : records) {
        std::string rest = " " + key + "=" + value + "\n";
        std::size_t length = rest.size() + 1;
        while (std::to_string(length).size() + rest.size() != length) ++length;
        out += std::to_string(length) + rest;
    }
    return out;
}

// A file of one plain entry.
inline std::string file(const std::string& name, const std::string& data) {
    return header({name, data.size()}) + body(data);
}

struct WriteFree {
    void operator()(archive* a) const { archive_write_free(a); }
};

// `bytes`, then `zeros` zero bytes, as one gzip member.
inline std::string gzipMember(const std::string& bytes, std::uint64_t zeros = 0) {
    std::unique_ptr<archive, WriteFree> a(archive_write_new());
    archive_write_set_format_raw(a.get());
    archive_write_add_filter_gzip(a.get());
    archive_write_set_bytes_in_last_block(a.get(), 1);
    std::string out(8u << 20, '\0');
    size_t used = 0;
    if (archive_write_open_memory(a.get(), out.data(), out.size(), &used) != ARCHIVE_OK) return {};
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, "data");
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_write_header(a.get(), entry);
    archive_entry_free(entry);
    archive_write_data(a.get(), bytes.data(), bytes.size());
    static const std::string block(1 << 20, '\0');
    for (std::uint64_t left = zeros; left > 0;) {
        std::size_t n = std::size_t(std::min<std::uint64_t>(left, block.size()));
        archive_write_data(a.get(), block.data(), n);
        left -= n;
    }
    archive_write_close(a.get());
    out.resize(used);
    return out;
}

}  // namespace tar_bytes
