#include "core/profile/base_profile.h"

namespace Game {
namespace {

/// Far more than any array of the game has; a length beyond it is damage.
constexpr int longestArray = 100'000;

/// A developer's button that wipes every saved value, the consent included.
class ClearPrefsButton : public Component {
public:
    static void Describe(TypeInfo<ClearPrefsButton>& type) { type.Method("Click", &BaseProfile::ClearProfile); }
};

REGISTER_CLASS(ClearPrefsButton, Component);

} // namespace

void BaseProfile::ClearArray(std::string_view key)
{
    const int length = ArrayLength(key);
    if (length == 0)
        return;
    for (int index = 0; index < length; ++index)
        ClearValue(ElementKey(key, index));
    StoreValue(0, LengthKey(key));
}

bool BaseProfile::HasKey(std::string_view key)
{
    return Preferences::HasKey(StoredKey(key));
}

void BaseProfile::ClearValue(std::string_view key)
{
    Preferences::DeleteKey(StoredKey(key));
}

void BaseProfile::ClearProfile()
{
    Preferences::DeleteAll();
}

// Saved games hold the sound volume as a double and the music volume as a float.

float BaseProfile::SoundVolume()
{
    return static_cast<float>(std::clamp(ResolveValue(EnumName(SystemSettingsList::SoundVolume), 1.0), 0.0, 1.0));
}

void BaseProfile::SetSoundVolume(float volume)
{
    StoreValue<double>(volume, EnumName(SystemSettingsList::SoundVolume));
}

float BaseProfile::MusicVolume()
{
    return Clamp01(ResolveValue(EnumName(SystemSettingsList::MusicVolume), 1.0f));
}

void BaseProfile::SetMusicVolume(float volume)
{
    StoreValue(volume, EnumName(SystemSettingsList::MusicVolume));
}

bool BaseProfile::SkipTraining()
{
    return ResolveValue("SkipTraining", false);
}

void BaseProfile::SetSkipTraining(bool skip)
{
    StoreValue(skip, "SkipTraining");
}

void BaseProfile::StoreText(std::string_view json, std::string_view key)
{
    Preferences::SetString(StoredKey(key), json);
    Preferences::Save();
}

int BaseProfile::ArrayLength(std::string_view key)
{
    const int length = ResolveValue(LengthKey(key), 0);
    return length > 0 && length <= longestArray ? length : 0;
}

std::string BaseProfile::StoredKey(std::string_view key)
{
    return fmt::format("v1_3_{}", key);
}

std::string BaseProfile::LengthKey(std::string_view key)
{
    return fmt::format("{}Length", key);
}

std::string BaseProfile::ElementKey(std::string_view key, int index)
{
    return fmt::format("{}{}", key, index);
}

} // namespace Game
