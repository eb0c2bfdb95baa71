// The unpacking worker reads a tar's headers before the pack library does:
// a header the library would read another way than its bytes say, or whose
// body it would pass over or gather inside its own header reader, is
// refused from the header alone, whatever the pieces the stream comes in.
#include "unpack/tar_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tar_bytes.h"

namespace {

namespace tb = tar_bytes;

// limits default to PackLimits' own values unless a case needs tighter ones.
struct Case {
    const char* what;
    std::string stream;
    const char* refusal;  // a part of the reason; nullptr: let through
    PackLimits limits = {};
};

// The header claims a 512-byte body, so one data block would follow. Because the type is a
// parameter, the same map can sit in an S header or a plain 0 header, and both must be refused.
std::string withSparseMap(char type) {
    // One sparse piece (offset 0, 1 byte) and "more map blocks follow".
    return tb::header({"s.bin", 512, type, true, false,
                       {{386, std::string("00000000000\0" "00000000001\0", 24)}, {482, "\1"}}});
}

// The header size is the record text's length, and the body is padded to a block. Type x describes
// the next file, while g is global.
std::string pax(const std::vector<std::pair<std::string, std::string>>& records, char type = 'x') {
    std::string body = tb::paxRecords(records);
    return tb::header({"PaxHeaders/x", body.size(), type}) + tb::body(body);
}

// The first five streams must pass. For the dumpdir after tb::end, the two zero blocks end the
// archive, so its 60 GiB header is never parsed.
std::vector<Case> cases() {
    const std::string mod = tb::file("mod.txt", "name: Fine\n");
    std::string brokenChecksum = tb::header({"a.txt", 0});
    // The name is changed after header() computed the checksum, so the stored sum no longer
    // matches.
    brokenChecksum[0] = 'b';
    PackLimits fewEntries;
    // Three mod.txt entries exceed this limit of 2.
    fewEntries.maxEntries = 2;
    return {
        {"files and a folder", mod + tb::header({"d/", 0, '5'}) + tb::file("d/x.png", "png") + tb::end(), nullptr},
        {"an extended header naming the next file", pax({{"path", "long/name.txt"}, {"size", "3"}}) +
                                                        tb::file("x", "abc") + tb::end(), nullptr},
        {"a long name", tb::header({"././@LongLink", 9, 'L', true}) + tb::body("long.txt") +
                            tb::header({"long.tx", 2, '0', true}) + tb::body("hi") + tb::end(), nullptr},
        {"a global header with a comment", pax({{"comment", "made by a script"}}, 'g') + mod + tb::end(), nullptr},
        {"a dumpdir after the end is never read", mod + tb::end() + tb::header({"d/", 60ull << 30, 'D', true, true}),
         nullptr},
        {"a GNU dumpdir claiming 60 GiB", mod + tb::header({"d/", 60ull << 30, 'D', true, true}), "a GNU dumpdir"},
        {"an old GNU sparse file", mod + withSparseMap('S'), "an old GNU sparse file"},
        {"a plain file with an old sparse map", mod + withSparseMap('0'), "an old GNU sparse file"},
        {"a sparse file in an extended header", pax({{"GNU.sparse.major", "1"}, {"GNU.sparse.minor", "0"}}) +
                                                     tb::file("s", "x"), "a sparse file"},
        {"a folder with a body read as headers", tb::header({"d/", 1024, '5'}) + mod + mod, "a folder with data"},
        {"a file named as a folder with a body", tb::header({"dir/", 1024, '0'}) + mod + mod, "a folder with data"},
        {"an extended size unlike the header's", pax({{"size", "1024"}}) + tb::header({"f", 0}) + mod + mod,
         "differs"},
        {"a damaged checksum", mod + brokenChecksum, "a damaged header"},
        {"a size with letters in it", tb::header({"a", 0, '0', false, false, {{124, "0000000001x"}}}),
         "a damaged size"},
        {"a symbolic link", mod + tb::header({"l", 0, '2'}), "a symbolic link"},
        {"a hard link", mod + tb::header({"h", 0, '1'}), "a hard link"},
        {"a FIFO", tb::header({"f", 0, '6'}), "a FIFO"},
        {"a character device", tb::header({"c", 0, '3'}), "a character device"},
        {"a volume label", tb::header({"v", 0, 'V', true}), "a volume label"},
        {"two extended headers for one file", pax({{"path", "a"}}) + pax({{"path", "b"}}) + mod, "two extended"},
        {"a global header that sets a size", pax({{"size", "5"}}, 'g') + mod, "sets size"},
        {"a damaged extended header", tb::header({"x", 9, 'x'}) + tb::body("99 path=\n") + mod,
         "a damaged extended header"},
        {"a file claiming 2 GiB, its data never sent", tb::header({"big.bin", 2ull << 30}), "size limit"},
        {"more files than allowed", mod + mod + mod + tb::end(), "too many files", fewEntries},
    };
}

// A fresh TarCheck is made per piece size, so no state carries over. Piece 0 feeds the whole
// stream at once; 1, 7 and 512 split it so headers straddle calls. Feeding stops at the first
// false, and problem() must contain the case's refusal text.
TEST(TarCheck, RefusesFromTheHeaderAloneWhateverThePieces) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        for (std::size_t piece : {std::size_t(0), std::size_t(1), std::size_t(7), std::size_t(512)}) {
            TarCheck check(c.limits);
            bool fine = true;
            if (piece == 0) {
                fine = check.feed(c.stream.data(), c.stream.size());
            } else {
                for (std::size_t at = 0; at < c.stream.size() && fine; at += piece)
                    fine = check.feed(c.stream.data() + at, std::min(piece, c.stream.size() - at));
            }
            if (c.refusal == nullptr) {
                EXPECT_TRUE(fine) << "in pieces of " << piece << ": " << check.problem();
            } else {
                EXPECT_FALSE(fine) << "in pieces of " << piece;
                EXPECT_NE(check.problem().find(c.refusal), std::string::npos) << check.problem();
            }
        }
    }
}

// startsTar looks at one 512-byte block: a valid tar header passes, while zip magic and an
// all-zero block do not.
TEST(TarCheck, ATarIsToldFromOtherPacksByItsFirstHeader) {
    EXPECT_TRUE(TarCheck::startsTar(tb::header({"mod.txt", 3}).data()));
    std::string zip = "PK\3\4" + std::string(508, '\0');
    EXPECT_FALSE(TarCheck::startsTar(zip.data()));
    EXPECT_FALSE(TarCheck::startsTar(std::string(512, '\0').data()));  // an ISO image starts so
}

}  // namespace
