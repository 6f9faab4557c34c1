#pragma once

#include <string>

namespace Platform::Host {

struct Options {
    bool development = false;
    std::string scene; ///< to start in, instead of the application's first
};

/// Plays the game in a window until it quits, and returns the exit status of the process. When the game cannot start,
/// the log says why.
int Run(const Options& options);

} // namespace Platform::Host
