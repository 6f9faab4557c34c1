#pragma once

#include "core/profile/korvel_serializier.h"
#include "platform/storage/preferences.h"

namespace Game {

/// The device settings that a new game keeps. Their names are their keys.
enum class SystemSettingsList { QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected };

/// Everything the game saves, as typed values by key. Each write is on disk when the call returns; a
/// `Preferences::Batch` makes several writes stand or fall together. No damaged entry makes a read fail that has a
/// default.
class BaseProfile {
public:
    class NullValueStoredExeption : public Error {
    public:
        using Error::Error;
    };

    template <class T>
    static void StoreValue(const T& value, std::string_view key)
    {
        StoreText(KorvelSerializier::JSONSerialize(value), key);
    }

    /// A missing or unreadable entry is replaced by the default.
    template <class T>
    static T ResolveValue(std::string_view key, const T& defaultValue)
    {
        if (std::optional<T> stored = Read<T>(key))
            return std::move(*stored);
        StoreValue(defaultValue, key);
        return defaultValue;
    }

    /// Logs a missing or unreadable entry, and writes nothing back.
    template <class T>
    static std::optional<T> ResolveValueWitoutDefault(std::string_view key)
    {
        std::optional<T> stored = Read<T>(key);
        if (!stored)
            Log::Warning("BaseProfile: Error loading value with key = {}", StoredKey(key));
        return stored;
    }

    /// Throws `NullValueStoredExeption` for a missing or unreadable entry.
    template <class T>
    static T GetValue(std::string_view key)
    {
        std::optional<T> stored = Read<T>(key);
        if (!stored)
            throw NullValueStoredExeption(fmt::format("nothing is stored under {}", StoredKey(key)));
        return std::move(*stored);
    }

    template <class T>
    static void StoreArray(const std::vector<T>& values, std::string_view key)
    {
        const Preferences::Batch together;
        StoreValue(static_cast<int>(values.size()), LengthKey(key));
        for (size_t index = 0; index < values.size(); ++index)
            StoreValue<T>(values[index], ElementKey(key, static_cast<int>(index)));
    }

    /// Empty when nothing is stored, and when an element is damaged: the others would no longer be at their indices.
    template <class T>
    static std::vector<T> ResolveArray(std::string_view key)
    {
        std::vector<T> values;
        for (int index = 0, length = ArrayLength(key); index < length; ++index) {
            std::optional<T> element = ResolveValueWitoutDefault<T>(ElementKey(key, index));
            if (!element)
                return {};
            values.push_back(std::move(*element));
        }
        return values;
    }

    template <class T>
    static void StoreLastElementOfArray(const T& value, std::string_view key)
    {
        const Preferences::Batch together;
        const int length = ArrayLength(key);
        StoreValue(length + 1, LengthKey(key));
        StoreValue(value, ElementKey(key, length));
    }

    static void ClearArray(std::string_view key);
    static bool HasKey(std::string_view key);

    // These two are saved with the next write.
    static void ClearValue(std::string_view key);
    static void ClearProfile();

    /// Starts a new game: the player's progress goes and the settings stay.
    static void ClearBaseProfileWithoutSystemSettings();

    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static bool SkipTraining();
    static void SetSkipTraining(bool skip);

private:
    template <class T>
    static std::optional<T> Read(std::string_view key)
    {
        try {
            std::optional<T> stored = KorvelSerializier::JSONDeserialize<T>(Preferences::GetString(StoredKey(key)));
            if constexpr (std::is_floating_point_v<T>) {
                if (stored && !std::isfinite(*stored))
                    return std::nullopt;
            }
            return stored;
        } catch (const Error&) {
            return std::nullopt;
        }
    }

    static void StoreText(std::string_view json, std::string_view key);
    static int ArrayLength(std::string_view key);
    static std::string StoredKey(std::string_view key);
    static std::string LengthKey(std::string_view key);
    static std::string ElementKey(std::string_view key, int index);
};

} // namespace Game
