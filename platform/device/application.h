#pragma once

#include <string>

namespace Platform {

/// What the game knows about itself. The first four come from `data/settings/application.json`.
struct ApplicationFacts {
    std::string name;
    std::string version;
    std::string identifier;
    std::string firstScene;

    bool development = false;
    std::string userFolder; ///< for saves and screenshots; empty when there is nowhere to write
};

namespace Application {

/// The host fills these in. Tests change them freely.
ApplicationFacts& Facts();

inline bool IsDevelopment()
{
    return Facts().development;
}

/// Ends the game once this frame is over.
void Quit();
/// Hides the game without ending it, once this frame is over.
void SendToBackground();

enum class Request { None, Background, Quit };

/// For the host: what the game has asked for since the last call.
Request TakeRequest();

} // namespace Application
} // namespace Platform
