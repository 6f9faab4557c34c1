#include "platform/host/system_facts.h"

#include "platform/base/log.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <filesystem>
#include <fstream>
#include <locale>
#include <random>

namespace Platform::SystemFacts {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

std::string Language()
{
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "en";
}

/// From the user's number format; "." when the system names a format this machine does not have.
std::string DecimalSeparator()
{
    try {
        return std::string(1, std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point());
    } catch (const std::runtime_error&) {
        return ".";
    }
}

float Dpi()
{
    float dpi = 0;
    return SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

std::string RandomId()
{
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::string InstallationId(const std::string& file)
{
    std::string id;
    if (std::ifstream(file) >> id)
        return id;
    id = RandomId();
    std::ofstream(file) << id << '\n';
    return id;
}

} // namespace

std::string UserFolder(const std::string& identifier)
{
    const SdlOwned<char> folder(SDL_GetPrefPath(nullptr, identifier.c_str()));
    if (folder)
        return std::filesystem::path(folder.get()).parent_path();
    Log::Error("cannot make a folder for saved games ({}): progress will not be saved", SDL_GetError());
    return {};
}

DeviceFacts Read(const std::string& userFolder)
{
    return {.model = SDL_GetPlatform(),
            .uniqueId = userFolder.empty() ? RandomId() : InstallationId(userFolder + "/installation-id"),
            .language = Language(),
            .decimalSeparator = DecimalSeparator(),
            .memoryMib = SDL_GetSystemRAM(),
            .dpi = Dpi(),
            .online = IsOnline(),
            .simulated = false};
}

bool IsOnline()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return true; // unknown, so let requests find out
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        const bool connected = (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        if (connected && (family == AF_INET || family == AF_INET6))
            return true;
    }
    return false;
}

} // namespace Platform::SystemFacts
