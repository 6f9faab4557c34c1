/*
 * Turns text into Base64 of AES-CBC blocks and back. Both directions load the same settings asset
 * and derive the key from the password in the same way, so a changed salt makes earlier results
 * unreadable.
 */
#include "core/toolkit/aes.h"

#include "platform/services/cipher.h"

namespace Game {
namespace {

// Goes into the key: with another count, texts encrypted before no longer decrypt.
constexpr int keyIterations = 1000;

class CipherSettings : public Asset {
public:
    static void Describe(TypeInfo<CipherSettings>& type)
    {
        type.Field("salt", &CipherSettings::salt).Field("vector", &CipherSettings::vector);
    }

    static const CipherSettings& Get()
    {
        const CipherSettings& settings = *Assets::Load<CipherSettings>("settings/cipher");
        if (settings.salt.size() != Cipher::blockSize || settings.vector.size() != Cipher::blockSize)
            Fail("{}: the salt and the vector must each have {} bytes", settings.Path(), Cipher::blockSize);
        return settings;
    }

    std::string KeyFor(std::string_view password) const
    {
        return Cipher::DeriveKey(password, salt, keyIterations, AES::KeyLength / 8);
    }

    std::string salt;
    std::string vector;
};

REGISTER_CLASS(CipherSettings, Asset);

} // namespace

std::string AES::Encrypt(std::string_view value, std::string_view password)
{
    const CipherSettings& settings = CipherSettings::Get();
    std::string blocks(value);
    // Rounds up to whole blocks: 20 bytes become (20 + 15) / 16 * 16 = 32, while 16 stay 16 and an
    // empty text stays empty.
    blocks.resize((value.size() + Cipher::blockSize - 1) / Cipher::blockSize * Cipher::blockSize, '\0');
    return Cipher::ToBase64(Cipher::EncryptAesCbc(blocks, settings.KeyFor(password), settings.vector));
}

std::string AES::Decrypt(std::string_view value, std::string_view password)
{
    const CipherSettings& settings = CipherSettings::Get();
    const std::string blocks =
        Cipher::DecryptAesCbc(Cipher::FromBase64(value), settings.KeyFor(password), settings.vector);
    // When nothing but zeros is left, the search gives npos, and npos + 1 wraps to 0, so the
    // result is empty.
    return blocks.substr(0, blocks.find_last_not_of('\0') + 1);
}

} // namespace Game
