/*
 * Gives each test a fresh, repeatable world and steps its frames. The log is redirected for the
 * test's lifetime: every line is kept, and errors are kept a second time in a list of their own.
 * TakeError strikes expected errors from that list, and the destructor reports the rest as
 * failures.
 */
#include "tests/support/scene_test.h"

#include "platform/data/content_files.h"
#include "platform/data/json.h"
#include "platform/scene/frame.h"

using namespace Platform;

SceneTest::SceneTest()
{
    Random::Seed(1);
    earlierSink = Log::Redirect([this](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == Log::Level::Error)
            errors.emplace_back(line);
    });
}

SceneTest::~SceneTest()
{
    // The world is cleared while the sink still listens, so errors logged on the way count too.
    // The earlier sink must be back before this object is gone, since the current one captures it.
    Frame::Reset();
    ContentFiles::UnmountAll();
    Log::Redirect(std::move(earlierSink));
    for (const std::string& error : errors)
        ADD_FAILURE() << "logged error: " << error;
}

Ref<Object> SceneTest::Build(std::string_view json)
{
    return Scenes::Build(ParseJson(json, "test"));
}

void SceneTest::Mount(const std::string& path, std::string bytes)
{
    ContentFiles::Mount(path, std::move(bytes));
}

void SceneTest::RunFrames(int count, double secondsEach)
{
    for (int frame = 0; frame < count; ++frame)
        Frame::Run(secondsEach);
}

void SceneTest::RunSeconds(double seconds)
{
    // Rounded, not cut off, so that a quotient just under a whole number does not lose a frame;
    // 9.5 s are 570 frames.
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

void SceneTest::RunSteps(int count)
{
    constexpr double stepSeconds = 0.02;
    RunFrames(count, stepSeconds);
}

testing::AssertionResult SceneTest::TakeError(std::string_view text)
{
    if (std::erase_if(errors, [text](const std::string& error) { return error.find(text) != error.npos; }) > 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no error contains \"" << text << '"';
}

bool SceneTest::Logged(std::string_view text) const
{
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}
