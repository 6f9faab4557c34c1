/*
 * Reads the kernel's TracerPid line, which is zero while nothing traces the process, so that Break
 * raises SIGTRAP only under a tracer.
 */
#include "platform/base/debugger.h"

#include <csignal>
#include <fstream>
#include <string>

namespace Platform::Debugger {

bool Attached()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("TracerPid:"))
            return std::stoi(line.substr(10)) != 0;
    return false;
}

void Break()
{
    if (Attached())
        std::raise(SIGTRAP);
}

} // namespace Platform::Debugger
