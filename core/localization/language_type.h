#pragma once

#include "core/profile/stored_form.h"

namespace Game {

/// `None` leaves the choice to the system's language.
enum class LanguageType { None, En, Ru };

template <>
inline constexpr std::string_view storedTypeName<LanguageType> = "Managers.Localization.LanguageType";

} // namespace Game
