#pragma once

#include <chrono>
#include <string>

namespace Platform {

/// What the game may know about the machine it runs on. The defaults are the phone that tests run on.
struct DeviceFacts {
    std::string model = "Test phone";
    std::string uniqueId = "00000000000000000000000000000001"; ///< random, made once for each installation
    std::string advertisingId;                                 ///< empty where the system has none
    std::string language = "en";                               ///< ISO 639-1
    std::string decimalSeparator = ".";                        ///< of the system's number format
    int memoryMib = 4096;
    float dpi = 160; ///< 0 when unknown
    bool online = true;

    /// On a simulated device nothing may depend on real time: stopwatches read `simulatedWorkMilliseconds`, and neither
    /// sleeps nor background tasks take any.
    bool simulated = true;
    double simulatedWorkMilliseconds = 1;
};

namespace Device {

/// The host fills these in, and keeps `online` up to date. Tests change them freely.
DeviceFacts& Facts();

/// Holds up the calling thread.
void Sleep(int milliseconds);

/// How long the game has slept on a simulated device since the last call.
double TakeSimulatedSleepSeconds();

} // namespace Device

/// Measures how long a piece of work takes on this device.
class Stopwatch {
public:
    double ElapsedMilliseconds() const;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

} // namespace Platform
