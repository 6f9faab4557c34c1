#pragma once

#include "platform/base/ref.h"

#include <exception>

namespace Platform {

void LogFault(const Tracked* culprit, const std::exception& fault);

/// Calls into game code. An exception ends only this call and is logged under the culprit's name.
template <class Call>
void Guarded(Ref<const Tracked> culprit, Call&& call)
{
    try {
        call();
    } catch (const std::exception& fault) {
        LogFault(culprit.Get(), fault);
    }
}

} // namespace Platform
