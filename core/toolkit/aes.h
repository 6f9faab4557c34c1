#pragma once

#include "core/game.h"

namespace Game {

/// A password cipher for texts. Its salt and its initialisation vector, 16 bytes each, are settings.
class AES {
public:
    static constexpr int KeyLength = 128; ///< bits

    /// Gives Base64. Zeros fill the last block, so a value that ends in zero bytes does not come back whole.
    static std::string Encrypt(std::string_view value, std::string_view password);
    /// Throws when `value` is not Base64 of whole blocks.
    static std::string Decrypt(std::string_view value, std::string_view password);
};

} // namespace Game
