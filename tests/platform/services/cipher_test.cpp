/*
 * Checks key derivation, AES-CBC and Base64 against known results, in both directions where there
 * are two, and checks that malformed input throws Error. FromHex turns the written values into the
 * raw byte strings that Cipher takes and returns.
 */
#include "platform/base/error.h"
#include "platform/services/cipher.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

std::string FromHex(std::string_view hex)
{
    std::string bytes;
    // Two digits make one byte, so the input must have an even number of them to be read as meant.
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// The expected values are the published test vectors of the two standards.
TEST(Cipher, AgreesWithTheStandards)
{
    EXPECT_EQ(Cipher::DeriveKey("password", "salt", 4096, 20), FromHex("4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"));

    const std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string vector = FromHex("000102030405060708090a0b0c0d0e0f");
    // The text is 32 bytes, two AES blocks, so the second block also checks the chaining. The
    // result is 32 bytes too: no padding is added.
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::string encrypted = FromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    EXPECT_EQ(Cipher::EncryptAesCbc(plain, key, vector), encrypted);
    EXPECT_EQ(Cipher::DecryptAesCbc(encrypted, key, vector), plain);

    // Five bytes are neither whole blocks, nor an AES key, nor an initial vector; each is refused
    // by itself.
    EXPECT_THROW(Cipher::DecryptAesCbc("short", key, vector), Error);
    EXPECT_THROW(Cipher::DecryptAesCbc(encrypted, "short", vector), Error);
    EXPECT_THROW(Cipher::DecryptAesCbc(encrypted, key, "short"), Error);
}

TEST(Cipher, Base64ComesBackAndRefusesOtherText)
{
    const std::pair<std::string, std::string> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Cipher::ToBase64(bytes), text);
        EXPECT_EQ(Cipher::FromBase64(text), bytes);
    }
    // In turn: a length not divisible by four, too much padding, nothing but padding, a letter
    // after padding, a character outside the alphabet, and more text after a padded end.
    for (const char* text : {"Zg=", "Z===", "====", "Zg=a", "Z!9v", "Zg==Zm9v"})
        EXPECT_THROW(Cipher::FromBase64(text), Error) << text;
}

} // namespace
