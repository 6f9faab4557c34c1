// The time service's reply: any text gives a time within the years 1970 to 9999, or none.
#include "tests/fuzz/fuzz_target.h"

#include "items/properties/time_service.h"

FUZZ_TARGET(text)
{
    if (const std::optional<int64_t> milliseconds = Game::ParseTimeReply(text))
        FUZZ_CHECK(*milliseconds >= 0 && *milliseconds <= 253'402'300'799'000);
}
