// One fuzz target a program: `FUZZ_TARGET(text) { ... }` is called with every input as a string view. Built with a
// coverage-guided fuzzer's compiler it is that fuzzer's entry point; otherwise `replay.cpp` feeds it the corpus and
// seeded variations of it, for a short run among the tests.
#pragma once

#include "platform/base/log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

/// A fault the target found: printed, and the run stops as a crash does, so that the fuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

/// Warnings about bad input are expected and dropped; a logged error is a fault.
inline void QuietLog()
{
    Platform::Log::Redirect([](Platform::Log::Level level, std::string_view line) {
        if (level == Platform::Log::Level::Error) {
            std::fprintf(stderr, "logged an error: %.*s\n", static_cast<int>(line.size()), line.data());
            std::abort();
        }
    });
}

#define FUZZ_TARGET(text)                                                                                              \
    static void FuzzOne(std::string_view text);                                                                        \
    static const bool quietLog = (QuietLog(), true);                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)                                            \
    {                                                                                                                  \
        FuzzOne(std::string_view(reinterpret_cast<const char*>(data), size));                                          \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void FuzzOne(std::string_view text)
