/*
 * Runs the command named by the first word and returns its exit code, or 1 if it throws; without a
 * match it lists every usage and returns 2.
 */
#include "tools/content/command.h"

#include <fmt/format.h>

using Content::Command;

int main(int argc, char** argv)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    for (const Command* command : Command::All()) {
        if (words.empty() || words.front() != command->name)
            continue;
        try {
            // The command's own name is dropped: "bake a b" passes on only "a" and "b".
            return command->run(std::span(words).subspan(1));
        } catch (const std::exception& error) {
            fmt::print(stderr, "vigil-content {}: {}\n", command->name, error.what());
            return 1;
        }
    }
    for (const Command* command : Command::All())
        fmt::print(stderr, "vigil-content {} {}\n", command->name, command->usage);
    return 2;
}
