#pragma once

#include <string>
#include <string_view>

/// Standard ciphers and encodings. Strings hold raw bytes here, and input of the wrong form throws.
namespace Platform::Cipher {

inline constexpr size_t blockSize = 16;

/// PBKDF2 with HMAC-SHA-1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, int size);

/// AES in CBC mode without padding, so the data is whole blocks. The key has 16, 24 or 32 bytes and the vector 16.
std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view vector);
std::string DecryptAesCbc(std::string_view encrypted, std::string_view key, std::string_view vector);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

} // namespace Platform::Cipher
