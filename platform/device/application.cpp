/*
 * Keeps the application's facts and one pending request, which the host collects and clears
 * through TakeRequest.
 */
#include "platform/device/application.h"

#include <algorithm>
#include <utility>

namespace Platform::Application {
namespace {

Request pending = Request::None;

} // namespace

ApplicationFacts& Facts()
{
    static ApplicationFacts facts;
    return facts;
}

void Quit()
{
    pending = Request::Quit;
}
void SendToBackground()
{
    // Relies on the order of Request's values: Quit is the greatest, so a waiting Quit is kept.
    pending = std::max(pending, Request::Background);
}
Request TakeRequest()
{
    return std::exchange(pending, Request::None);
}

} // namespace Platform::Application
