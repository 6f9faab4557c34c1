/*
 * Checks a link's scheme and characters before SDL gets it, and reports a refusal and a failed
 * opening alike as false.
 */
#include "platform/services/links.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/device/device.h"

#include <SDL.h>

#include <algorithm>

namespace Platform::Links {

std::string Scheme(std::string_view link)
{
    const size_t colon = link.find(':');
    return colon == std::string_view::npos ? "" : ToLower(link.substr(0, colon));
}

bool Open(const std::string& link)
{
    const std::string scheme = Scheme(link);
    // Refuses spaces and control characters; as unsigned char, bytes from 0x80 up do not compare
    // as negative. An empty link passes here and fails on its scheme.
    const bool isOneWord = std::ranges::all_of(link, [](unsigned char letter) { return letter > ' '; });
    if (!isOneWord || (scheme != "https" && scheme != "http" && scheme != "market")) {
        Log::Warning("Refused to open the link {:?}", link);
        return false;
    }
    Log::Info("Opening link: {}", link);
    if (!Device::Facts().simulated && SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("The link could not be opened: {}", SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Platform::Links
