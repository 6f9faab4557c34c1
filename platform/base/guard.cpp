/*
 * Logs a caught exception, under the culprit's own name if a culprit is given.
 */
#include "platform/base/guard.h"

#include "platform/base/log.h"

namespace Platform {

void LogFault(const Tracked* culprit, const std::exception& fault)
{
    if (culprit)
        Log::Error("{}: {}", culprit->LogName(), fault.what());
    else
        Log::Error("{}", fault.what());
}

} // namespace Platform
