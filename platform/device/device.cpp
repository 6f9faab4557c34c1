/*
 * Sleeps and measures elapsed time, or imitates both while the facts say the device is simulated.
 * Sleep then returns at once and adds to a total, which TakeSimulatedSleepSeconds hands over and
 * resets.
 */
#include "platform/device/device.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Platform {
namespace {

double simulatedSleepSeconds = 0;

} // namespace

DeviceFacts& Device::Facts()
{
    static DeviceFacts facts;
    return facts;
}

void Device::Sleep(int milliseconds)
{
    // A negative sleep adds nothing, so the total cannot shrink.
    if (Facts().simulated)
        simulatedSleepSeconds += std::max(milliseconds, 0) / 1000.0;
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

double Device::TakeSimulatedSleepSeconds()
{
    return std::exchange(simulatedSleepSeconds, 0);
}

double Stopwatch::ElapsedMilliseconds() const
{
    // A fixed figure, whatever the time since start.
    if (Device::Facts().simulated)
        return Device::Facts().simulatedWorkMilliseconds;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace Platform
