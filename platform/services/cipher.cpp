/*
 * Wraps OpenSSL's EVP functions so that callers pass and get whole strings. Both AES directions
 * run through RunAes, which checks the lengths first because OpenSSL gets bare pointers for the
 * key and the vector. DeriveKey can make the key for them when its size is 16, 24 or 32. Failures
 * leave through Fail.
 */
#include "platform/services/cipher.h"

#include "platform/base/error.h"

#include <openssl/evp.h>

#include <memory>

namespace Platform::Cipher {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes)
{
    return static_cast<int>(bytes.size());
}

const EVP_CIPHER* AesFor(std::string_view key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        Fail("an AES key cannot have {} bytes", key.size());
    }
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view vector)
{
    if (vector.size() != blockSize)
        Fail("an AES vector cannot have {} bytes", vector.size());
    if (input.size() % blockSize != 0)
        Fail("{} bytes are not whole AES blocks", input.size());

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(input.size(), '\0');
    int written = 0;
    // Without padding, whole blocks come straight out of the update, 32 bytes in giving 32 out, so
    // no final call is needed. Padding is turned off after the init, because the setting belongs
    // to a context that is already set up.
    if (!EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, In(key), In(vector), direction == Direction::Encrypt) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), false) ||
        !EVP_CipherUpdate(context.get(), Out(output), &written, In(input), Size(input)))
        Fail("AES failed");
    return output;
}

} // namespace

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, int size)
{
    std::string key(static_cast<size_t>(size), '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), In(salt), Size(salt), iterations, size, Out(key)))
        Fail("deriving a key failed");
    return key;
}

std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view vector)
{
    return RunAes(Direction::Encrypt, plain, key, vector);
}

std::string DecryptAesCbc(std::string_view encrypted, std::string_view key, std::string_view vector)
{
    return RunAes(Direction::Decrypt, encrypted, key, vector);
}

std::string ToBase64(std::string_view bytes)
{
    // 4 bytes give (4 + 2) / 3 * 4 = 8 characters. The zero that EVP_EncodeBlock adds at the end
    // lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Size(bytes));
    return text;
}

std::string FromBase64(std::string_view text)
{
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character that is not a digit has to be "", "=" or "==". So "TQ=A"
    // is refused, and so is text with line breaks.
    const std::string_view fill = text.substr(std::min(text.find_first_not_of(digits), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(fill))
        Fail("the text is not Base64");

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(text), Size(text));
    // EVP_DecodeBlock writes 3 bytes for 4 characters and counts the fill as zero bits. "TQ=="
    // gives 3 bytes, and cutting the 2 that stand for fill leaves "M".
    return bytes.substr(0, bytes.size() - fill.size());
}

} // namespace Platform::Cipher
