#pragma once

#include <string>

namespace Game {

/// One level's saved record.
struct LevelInfo {
    int StarsCount = 0;
    bool IsAvailable = false;
};

/// The level records in the profile, one key per field: "LevelInfo_3_LevelInfo.StarsCount". Levels count from 1.
namespace LevelsProfile {

inline constexpr const char* LevelInfo_isAvaiable = "LevelInfo.isAvaiable";
inline constexpr const char* LevelInfo_StarsCount = "LevelInfo.StarsCount";

LevelInfo GetLevelInfo(int level);
void SetLevelInfo(int level, const LevelInfo& info);
std::string GetLevelId(int level, const std::string& param);

} // namespace LevelsProfile

} // namespace Game
