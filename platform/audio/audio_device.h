#pragma once

#include <vector>

/// Where sound goes. With nothing open, as in tests and play scripts, sources keep time all the same, in silence.
namespace Platform::AudioDevice {

/// Opens the system's sound output. If there is none, that is logged and the game is silent.
void Open();
void Close();

/// Opens an output that mixes only when `RenderLoopback` asks.
void OpenLoopback(int sampleRate);
/// The next frames of the mix, left and right interleaved.
std::vector<float> RenderLoopback(int frameCount);

/// Nothing is heard while one of these exists.
class Silence {
public:
    Silence();
    Silence(const Silence&) = delete;
    ~Silence();
};

} // namespace Platform::AudioDevice
