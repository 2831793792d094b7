// The hashing and base64 helpers against published test vectors.
#include <gtest/gtest.h>

#include "save/SecurityController.h"

namespace {

// Feeds fixed tables of inputs to the static hash and base64 helpers and compares the exact
// results.
TEST(SecurityController, Sha256OfKnownTexts) {
    struct Case {
        std::string text, hex;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // Multi-byte characters are hashed as their UTF-8 bytes.
        {"\xc3\xa9", "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SecurityController::SHAEncrypt(c.text), c.hex);
    }
}

TEST(SecurityController, Base64FollowsRfc4648AndReadsBack) {
    struct Case {
        std::string text, encoded;
    };
    // Lengths 0 to 6 reach each remainder by three: one byte left over gives two '=', two give
    // one, none gives none. The last text states its length 2, since a string made from the bare
    // literal would end at the NUL.
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},       {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff", 2), "AP8="}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(SecurityController::Base64Encode(c.text), c.encoded);
        // Decoding returns an optional, so "" has to come back as an empty text that is present,
        // not as nothing.
        EXPECT_EQ(SecurityController::Base64Decode(c.encoded), c.text);
    }
}

TEST(SecurityController, TextThatIsNotBase64GivesNothing) {
    // In turn: a length that is no multiple of four, a character outside the alphabet, padding
    // alone, and a single character, whose 6 bits are too few for a byte.
    for (const char* bad : {"Zm9", "Zm9v!A==", "====", "Z==="}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SecurityController::Base64Decode(bad).has_value());
    }
}

} // namespace
