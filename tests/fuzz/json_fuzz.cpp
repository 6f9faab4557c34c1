// The JSON facade: any text either parses, prints and parses again to the same value, or is refused with an error.
#include "tests/fuzz/fuzz_target.h"

#include "platform/data/json.h"

FUZZ_TARGET(text)
{
    Platform::Value value;
    try {
        value = Platform::ParseJson(text, "fuzz.json");
    } catch (const std::exception&) {
        return;
    }
    const std::string printed = Platform::PrintJson(value);
    FUZZ_CHECK(Platform::PrintJson(Platform::ParseJson(printed)) == printed);
}
