#pragma once

#include <string>

/// The moments in the life of the application, shared by the real host and the script driver.
namespace Platform::Lifetime {

/// Fills in `Application::Facts()` from data. Throws when the file is faulty.
void ReadSettings();
/// Opens the saves in the application's user folder.
void OpenSaves();
/// Loads the first scene. Throws when there is no scene of that name.
void Begin(const std::string& scene);

/// The player has turned to something else, and may never come back. No frames run until `Resume`.
void Suspend();
void Resume();
void End();

} // namespace Platform::Lifetime
