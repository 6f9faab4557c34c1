/*
 * Collects the commands as they are constructed and hands out the list in the order of
 * registration.
 */
#include "tools/content/command.h"

namespace Content {
namespace {

std::vector<const Command*>& Registry()
{
    // Local to the function, so the list exists before the first command is added, whichever
    // source file's globals are initialised first.
    static std::vector<const Command*> commands;
    return commands;
}

} // namespace

Command::Command(std::string name, std::string usage, Function run)
    : name(std::move(name)), usage(std::move(usage)), run(std::move(run))
{
    Registry().push_back(this);
}

const std::vector<const Command*>& Command::All()
{
    return Registry();
}

} // namespace Content
