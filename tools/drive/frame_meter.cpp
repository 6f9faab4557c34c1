/*
 * Times the simulation and drawing of frames and condenses the results for a script. `Simulate`
 * keeps one time per frame, since percentiles need them separately, while `Draw` adds to running
 * sums. `TakeStats` turns both into a table and then starts afresh.
 */
#include "tools/drive/frame_meter.h"

#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <numeric>

namespace Drive {
namespace {

using namespace Platform;

double MillisecondsOf(const std::function<void()>& work, clockid_t clock)
{
    timespec start;
    timespec end;
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    // The nanosecond part may be negative: from 1.9 s to 2.1 s gives 1000 - 800 = 200 ms.
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

double ResidentMib()
{
    double totalPages = 0;
    double residentPages = 0;
    // The second number counts resident pages: 25600 pages of 4096 bytes make 100 MiB. A failed
    // read leaves 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

double Mean(double sum, size_t count)
{
    return count > 0 ? sum / static_cast<double>(count) : 0;
}

} // namespace

void FrameMeter::Simulate(const std::function<void()>& frame)
{
    simulationMilliseconds.push_back(MillisecondsOf(frame, CLOCK_THREAD_CPUTIME_ID));
}

void FrameMeter::Draw(const std::function<void()>& drawing)
{
    drawMilliseconds += MillisecondsOf(drawing, CLOCK_MONOTONIC);
    drawCalls += Graphics::LastFrame().drawCalls;
    triangles += Graphics::LastFrame().triangles;
    ++framesDrawn;
}

Value FrameMeter::TakeStats()
{
    std::vector<double>& times = simulationMilliseconds;
    std::ranges::sort(times);
    const double simulation = Mean(std::reduce(times.begin(), times.end()), times.size());

    Value stats;
    stats["simulation_ms"] = simulation;
    // Of 200 sorted times this takes index 198. Up to 100 times, it is the largest one.
    stats["simulation_p99_ms"] = times.empty() ? 0 : times[times.size() * 99 / 100];
    stats["simulation_max_ms"] = times.empty() ? 0 : times.back();
    // Fewer frames may be drawn than simulated, so both means have their own count.
    stats["frame_ms"] = simulation + Mean(drawMilliseconds, framesDrawn);
    stats["draw_calls"] = Mean(drawCalls, framesDrawn);
    stats["triangles"] = Mean(triangles, framesDrawn);
    stats["objects"] = Scenes::ObjectCount();
    stats["memory_mib"] = ResidentMib();
    *this = {};
    return stats;
}

} // namespace Drive
