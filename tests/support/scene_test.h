#pragma once

#include "platform/scene/component.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scenes.h"

#include <gtest/gtest.h>

/// An empty world with a simulated clock. A logged error that the test does not take fails it.
class SceneTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    SceneTest();
    ~SceneTest() override;

    /// Builds objects from JSON, as written in a template file.
    static Platform::Ref<Platform::Object> Build(std::string_view json);

    /// Builds objects from JSON and returns the first `T` among them.
    template <class T>
    static Platform::Ref<T> Build(std::string_view json)
    {
        return Build(json)->GetComponentInChildren<T>(Platform::Inactive::Include);
    }

    /// The first `T` of the loaded scenes, inactive ones included, on an object named `name`; none without one.
    template <class T>
    static Platform::Ref<T> Named(std::string_view name)
    {
        for (const Platform::Ref<T>& found : Platform::FindAllInScenes<T>(Platform::Inactive::Include))
            if (found->GetObject().Name() == name)
                return found;
        return nullptr;
    }

    /// A new object with a `T`.
    template <class T>
    static Platform::Ref<T> Make(std::string name = "Object")
    {
        return Platform::Object::Create(std::move(name))->AddComponent<T>();
    }

    /// Makes a content file exist for this test.
    static void Mount(const std::string& path, std::string bytes);

    static void RunFrames(int count = 1, double secondsEach = frameSeconds);
    static void RunSeconds(double seconds);
    /// Frames of exactly one physics step each.
    static void RunSteps(int count = 1);

    /// Whether an error containing `text` was logged. Every such error is taken, and no longer fails the test.
    testing::AssertionResult TakeError(std::string_view text);
    /// Whether a line of any level containing `text` was logged.
    bool Logged(std::string_view text) const;

private:
    Platform::Log::Sink earlierSink;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};
