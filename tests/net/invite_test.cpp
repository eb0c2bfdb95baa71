/*
 * Checks the invite-code helpers. encodeInvite packs an IPv4 address, a two-bit port index and a
 * global flag into 35 bits, masks them and writes seven alphabet characters behind a fixed prefix.
 * decodeInvite must read those back from loosely typed or pasted text. The worked example builds
 * the characters by hand from the packed value, so a packing fault and a decoding fault show up
 * separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/invite.h"

namespace {

constexpr std::uint32_t kExampleAddress = 0xCB007105;  // 203.0.113.5
constexpr std::uint64_t kExamplePacked = 0x658038829;   // address * 8 + port 0 * 2 + Global

// The seven code characters of a masked 35-bit value, worked out here
// independently of the game's encoder.
std::string groupsOf(std::uint64_t masked) {
    std::string chars;
    // Reads seven 5-bit groups from the top down: k = 0 takes bits 30 to 34 and k = 6 takes bits 0
    // to 4. Each group picks one of 32 alphabet characters, and 7 × 5 = 35 bits fill the code
    // exactly.
    for (int k = 0; k < 7; ++k) chars += kInviteAlphabet[(masked >> (30 - 5 * k)) & 31];
    return chars;
}

// ASSERT_TRUE returns from this helper only, not from the calling test, so the field checks never
// read an invalid result while later cases still run.
void expectDecodesTo(const std::string& text, std::uint32_t address, int port, bool global) {
    SCOPED_TRACE("text: \"" + text + "\"");
    InviteCode code = decodeInvite(text);
    ASSERT_TRUE(code.valid);
    EXPECT_EQ(code.address, address);
    EXPECT_EQ(code.port, port);
    EXPECT_EQ(code.global, global);
}

}  // namespace

TEST(InviteCodeFormat, WorkedExamplePacksAddressPortAndFlag) {
    // The fixed value XORed here is the mask the encoder is expected to apply. The characters are
    // made without calling the encoder.
    std::string chars = groupsOf(kExamplePacked ^ 0x3A94C1E27);
    std::string code = encodeInvite(kExampleAddress, 0, true);
    EXPECT_EQ(code, "ZELK-Z2W-9FSQ");
    EXPECT_EQ(code, "ZELK-" + chars.substr(0, 3) + "-" + chars.substr(3));
    // Decoding the hand-made characters checks the unpacking on its own.
    expectDecodesTo(chars, kExampleAddress, 47777, true);
    expectDecodesTo(code, kExampleAddress, 47777, true);
}

TEST(InviteCodeFormat, EveryCodeIsThirteenCharactersTheFieldAccepts) {
    for (std::uint32_t address : {0u, 0xFFFFFFFFu, kExampleAddress}) {
        std::string code = encodeInvite(address, 3, false);
        // The prefix's 5 characters, three characters, a dash and four characters make 13 for the
        // lowest, the highest and the example address alike.
        EXPECT_EQ(code.size(), kInviteFieldLimit);
        EXPECT_EQ(code.substr(0, 5), "ZELK-");
        EXPECT_EQ(code[8], '-');
        for (char c : code.substr(5)) EXPECT_TRUE(isInviteCharacter(c)) << code;
    }
}

// Only index & 3 reaches the code. 5 and 1 share the bits 01, 4 and 0 share 00, and -1 in two's
// complement ends in 11 like 3.
TEST(InviteCodeFormat, PortIndexCountsOnlyItsTwoLowBits) {
    EXPECT_EQ(encodeInvite(kExampleAddress, 5, true), encodeInvite(kExampleAddress, 1, true));
    EXPECT_EQ(encodeInvite(kExampleAddress, 4, false), encodeInvite(kExampleAddress, 0, false));
    EXPECT_EQ(encodeInvite(kExampleAddress, -1, false), encodeInvite(kExampleAddress, 3, false));
}

TEST(InviteCodeRoundTrip, AddressPortAndFlagComeBack) {
    const std::uint32_t addresses[] = {0x00000000, 0xFFFFFFFF, 0x0A000007, kExampleAddress,
                                       0xC0A80164, 0x7F000001, 0x80000000, 0x00000001};
    for (std::uint32_t address : addresses)
        for (int index = 0; index < 4; ++index)
            for (bool global : {false, true})
                expectDecodesTo(encodeInvite(address, index, global), address, 47777 + index,
                                global);
}

// Every text must decode to the example lobby, with port 47777 and global set. The other code in
// the two-codes case differs in address, index and flag, so picking it fails.
TEST(InviteCodeDecode, FindsTheCodeInWhateverWasTypedOrPasted) {
    const std::string code = encodeInvite(kExampleAddress, 0, true);  // ZELK-Z2W-9FSQ
    const std::string other = encodeInvite(0x0A000007, 2, false);
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"canonical", code},
        {"lower case", "zelk-z2w-9fsq"},
        {"mixed case", "Zelk-Z2w-9FsQ"},
        {"no prefix, no separators", "Z2W9FSQ"},
        {"no prefix, with dash", "Z2W-9FSQ"},
        {"no prefix, with spaces and dashes", " Z2W - 9F SQ "},
        {"two codes: the last prefix wins", other + " " + code},
        {"whole copy text", inviteCopyText(code)},
        {"other characters before a code without prefix", "(Z2W-9FSQ)"},
        {"text after the seventh character", code + "ABC and more text!"},
        {"punctuation right after the code", code + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectDecodesTo(c.text, kExampleAddress, 47777, true);
    }
}

TEST(InviteCodeDecode, TextsWithoutSevenCodeCharactersAreNotValid) {
    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"only the prefix", "ZELK-"},
        {"six characters then the end", "ZELK-Z2W-9FS"},
        {"six without prefix", "Z2W9FS"},
        {"a zero inside", "ZELK-Z2W-0FSQ"},
        {"a one inside", "ZELK-Z21-9FSQ"},
        {"an I inside", "ZELK-Z2I-9FSQ"},
        {"an O inside", "ZELK-Z2W-9FOQ"},
        {"a lower-case o inside", "zelk-z2w-9foq"},
        {"a comma inside", "Z2W,9FSQ"},
        // Without the prefix, letters of a leading word are taken as the code.
        {"a word before a code without prefix", "code Z2W-9FSQ"},
        {"only separators and other text", "--  -- !!"},
        {"a code before the last prefix, nothing after it", "ZELK-Z2W-9FSQ ZELK-"},
    };
    for (const Case& c : cases) EXPECT_FALSE(decodeInvite(c.text).valid) << c.what;
}

// Nothing checks the characters against each other, so any seven alphabet characters are accepted;
// the port only has to land in 47777 to 47780.
TEST(InviteCodeDecode, AnySevenAlphabetCharactersDecodeToSomeLobby) {
    InviteCode code = decodeInvite("9999999");
    ASSERT_TRUE(code.valid);
    EXPECT_GE(code.port, 47777);
    EXPECT_LE(code.port, 47780);
}

TEST(InviteShellHelpers, FieldAcceptsOnlyTheAlphabetAndDash) {
    for (char c : kInviteAlphabet) EXPECT_TRUE(isInviteCharacter(c)) << c;
    EXPECT_TRUE(isInviteCharacter('-'));
    // Lower case is refused by the field although decodeInvite accepts it, and char(0xC9) checks a
    // byte above 127.
    for (char c : {'0', '1', 'I', 'O', 'a', 'z', ' ', '_', '\0', char(0xC9)})
        EXPECT_FALSE(isInviteCharacter(c)) << int(c);
}

// Ports map to port − 47777, clamped: anything below 47777 gives index 0 and anything above 47780
// gives 3.
TEST(InviteShellHelpers, PortsOutsideTheLobbyRangeGoToTheNearestEnd) {
    const struct {
        int port;
        int index;
    } cases[] = {{47777, 0}, {47778, 1}, {47780, 3}, {47776, 0}, {0, 0}, {47781, 3}, {65535, 3}};
    for (const auto& c : cases) EXPECT_EQ(invitePortIndex(c.port), c.index) << c.port;
}

TEST(InviteShellHelpers, CopyTextEndsWithASpaceAndTheCode) {
    EXPECT_EQ(inviteCopyText("ZELK-Z2W-9FSQ"),
              "Join my Zelkland lobby! Open Multiplayer, press Join and type the code: "
              "ZELK-Z2W-9FSQ");
}
