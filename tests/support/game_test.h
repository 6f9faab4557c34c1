#pragma once

#include "core/game.h"
#include "platform/device/date_time.h"
#include "platform/storage/preferences.h"
#include "tests/support/scene_test.h"

/// An empty world and an empty profile, at noon on a fixed day.
class GameTest : public SceneTest {
protected:
    GameTest()
    {
        using namespace Platform;
        Preferences::Reset();
        Calendar::Set(*DateTime::Parse("2030-06-15T12:00:00Z"));
    }
};
