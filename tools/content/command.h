#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Content {

/// A sub-command of vigil-content. It registers itself by being defined at namespace scope.
class Command {
public:
    using Arguments = std::span<const std::string>;
    /// Gets the words after the command's name and returns the exit code. An exception is reported as a failure.
    using Function = std::function<int(Arguments)>;

    Command(std::string name, std::string usage, Function run);
    Command(const Command&) = delete;

    static const std::vector<const Command*>& All();

    const std::string name;
    const std::string usage; ///< its arguments, and what it does
    const Function run;
};

} // namespace Content
