#pragma once

#include "core/profile/stored_form.h"

namespace Game {

/// Questions to the device's clock. A start time is a file time (`DateTime::ToFileTime`), a cooldown whole seconds.
class TimeManager {
public:
    static constexpr std::string_view DateOfTheFirstGameKey = "RetentionDateOfTheFirstGame";

    /// The first call on a device stores the present.
    static DateTime GetDateOfTheFirstGame();
    static void SaveDateOfTheFirstGame(DateTime date);
    static DateTime LoadDateOfTheFirstGame();
    static int GetHoursFromFirstGame();

    static bool OnCoolDown(int64_t cdStartTime, int64_t cooldown);
    /// Whole seconds left; negative once it is over.
    static int RemainingCooldawn(int64_t cdStartTime, int64_t cooldown);
    /// Whether today's local date is later than that of `cdStartTime`.
    static bool AnotherDay(int64_t cdStartTime);
};

/// The reply of the network time service.
struct RequestPrototype {
    void Store(auto& member)
    {
        member("code", code);
        member("message", message);
    }

    int code = 0;
    int64_t message = 0; ///< milliseconds since 1970, universal time
};

template <>
inline constexpr std::string_view storedTypeName<RequestPrototype> = "RequestPrototype";

} // namespace Game
