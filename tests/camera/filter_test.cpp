/*
 * Checks the smoothing of input and positions, the camera's curves and angles, and the file
 * helpers. The filters are fed sample by sample, because their value depends on the order of
 * AddSample and Reset. The file test works in a folder of its own and goes through copying,
 * renaming and deleting in turn, each step relying on the files that the one before has left.
 */
#include "camera/input/input_filter.h"
#include "camera/utils/interpolation.h"
#include "tests/support/game_test.h"

#include <filesystem>

namespace Game {
namespace {

TEST(InputFilter, ASteadyInputIsReachedOnTheNinthSample)
{
    InputFilter filter(10, 0.6f);
    // Of the ten slots nine count towards the value, so up to the eighth sample at least one zero
    // slot still pulls it below 1.
    for (int sample = 1; sample <= 8; ++sample) {
        filter.AddSample({1, 0});
        EXPECT_LT(filter.GetValue().x, 1) << sample;
    }
    filter.AddSample({1, 0});
    EXPECT_FLOAT_EQ(filter.GetValue().x, 1);

    InputFilter weights(10, 0.6f);
    weights.AddSample({1, 0});
    // The newest sample weighs 1 and each older one 0.6 times the next, over nine slots: the sum
    // is about 2.475, so a single sample gives about 0.404.
    const float total = (1 - std::pow(0.6f, 9.0f)) / (1 - 0.6f);
    EXPECT_NEAR(weights.GetValue().x, 1 / total, 1e-6f);
}

TEST(InputFilter, AResetFillsTheSlotsButOnlyAPositionFilterReportsItAtOnce)
{
    InputFilter pad(10, 1);
    pad.AddSample({0.9f, 0});
    pad.Reset({0.2f, 0});
    // The reset has filled the slots, but the value is still the one worked out before it: 0.9
    // over nine equal weights, 0.1.
    EXPECT_FLOAT_EQ(pad.GetValue().x, 0.9f / 9);
    // The next sample works the value out anew, and the slots now hold 0.2 throughout.
    pad.AddSample({0.2f, 0});
    EXPECT_FLOAT_EQ(pad.GetValue().x, 0.2f);

    PositionFilter target(10, 1);
    target.Reset({3, 4, 5});
    EXPECT_EQ(target.GetValue(), Vector3(3, 4, 5));
}

TEST(CameraMath, CurvesAndConversions)
{
    EXPECT_FLOAT_EQ(Interpolation::LerpS2(0.0f, 1.0f, 0.5f), 0.625f);
    EXPECT_FLOAT_EQ(Interpolation::LerpS3(0.0f, 1.0f, 0.5f), 0.375f);
    EXPECT_FLOAT_EQ(Interpolation::LerpS(0.0f, 1.0f, 0.5f), 0.5f);
    // A vector straight up has no horizontal part; the result must be zero and not a division by a
    // length of zero.
    EXPECT_EQ(Math::VectorXZ({0, 5, 0}), Vector3(0));
    // The range from 3 to 3 has no width to divide by; a value above it counts as the upper end.
    EXPECT_FLOAT_EQ(Math::NormalizeValueInRange(5, 3, 3), 1);
    // Turning a direction into angles and back must give it again, also with negative parts, where
    // a wrong quadrant would show.
    for (const Vector3& direction : {Vector3(1, 0, 0), Vector3(-0.3f, 0.5f, -0.8f), Vector3(0.1f, -0.9f, 0.2f)}) {
        float yaw = 0;
        float pitch = 0;
        Math::ToSpherical(Normalized(direction), yaw, pitch);
        const Vector3 back = Math::Direction(yaw, pitch);
        EXPECT_NEAR(Distance(back, Normalized(direction)), 0, 1e-5f);
    }
    EXPECT_FALSE(IO::ReadTextFile("/no/such/file"));
}

TEST(CameraFiles, CopyRenameAndDeleteWorkOnWholeFoldersAndSayWhenTheyFail)
{
    namespace fs = std::filesystem;
    const std::string root = testing::TempDir() + "/camera_files";
    // Clears what an earlier run that broke off may have left, which would upset the checks for
    // missing files.
    fs::remove_all(root);
    fs::create_directories(root + "/from/deep");
    ASSERT_TRUE(IO::WriteTextFile(root + "/from/a.txt", "one"));
    // A zero, a byte above 127 and a line feed: values that text handling would cut off or change.
    const std::array bytes{std::byte{0}, std::byte{255}, std::byte{10}};
    ASSERT_TRUE(IO::WriteBinaryFile(root + "/from/deep/b.bin", bytes));
    ASSERT_TRUE(IO::WriteTextFile(root + "/old.txt", "stale"));

    fs::create_directories(root + "/to");
    ASSERT_TRUE(IO::WriteTextFile(root + "/to/a.txt", "overwritten"));
    EXPECT_TRUE(IO::CopyAll(root + "/from", root + "/to"));
    EXPECT_EQ(IO::ReadTextFile(root + "/to/a.txt"), "one");
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(IO::ReadTextFile(root + "/to/deep/b.bin"), std::string("\0\xff\n", 3));
    EXPECT_TRUE(IO::CopyDirs(root + "/from", root + "/fresh/copy")); // makes the folders that are missing
    EXPECT_TRUE(IO::FileExists(root + "/fresh/copy/deep/b.bin"));
    EXPECT_FALSE(IO::CopyAll(root + "/nowhere", root + "/to"));

    // The last argument allows overwriting; without it an existing target makes the copy fail and
    // keeps its text.
    EXPECT_FALSE(IO::CopyFile(root + "/from/a.txt", root + "/old.txt", false));
    EXPECT_EQ(IO::ReadTextFile(root + "/old.txt"), "stale");
    EXPECT_TRUE(IO::CopyFile(root + "/from/a.txt", root + "/old.txt", true));
    EXPECT_EQ(IO::ReadTextFile(root + "/old.txt"), "one");

    // The second argument is a bare name, and the file stays in its own folder.
    EXPECT_TRUE(IO::RenameFile(root + "/old.txt", "new.txt"));
    EXPECT_FALSE(IO::FileExists(root + "/old.txt"));
    EXPECT_EQ(IO::ReadTextFile(root + "/new.txt"), "one");
    EXPECT_FALSE(IO::RenameFile(root + "/old.txt", "again.txt"));

    EXPECT_TRUE(IO::DeleteFile(root + "/new.txt"));
    EXPECT_FALSE(IO::DeleteFile(root + "/new.txt"));
    EXPECT_FALSE(IO::DeleteFile(root + "/to")); // a folder is no file
    EXPECT_TRUE(IO::DeleteDir(root + "/to"));
    EXPECT_FALSE(fs::exists(root + "/to"));
    EXPECT_FALSE(IO::DeleteDir(root + "/to"));

    // Backslashes count as separators, and the extension comes back in lower case with its dot.
    EXPECT_EQ(IO::GetExtension("C:\\Configs\\Fly.JSON"), ".json");
    EXPECT_EQ(IO::ConvertFileSeparators("a\\b\\c.txt"), "a/b/c.txt");
    EXPECT_EQ(IO::GetFileNameWithoutExtension("cfg/Fly.json"), "Fly");
    fs::remove_all(root);
}

TEST(CameraMath, SmoothDampNeverPassesItsTargetAndIsStillAtNoTime)
{
    float velocity = 0;
    float value = 0;
    for (int frame = 0; frame < 200; ++frame) {
        // The velocity is carried from call to call; a fresh one each frame would lose the motion.
        // 200 frames are about 3.3 s, some 33 times the smoothing time of 0.1 s.
        value = Math::SmoothDamp(value, 1, velocity, 0.1f, infinity, 1.0f / 60);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4f);
    // With a time step of zero the value must stay at 0.5 in spite of the speed, without a
    // division by the step.
    velocity = 3;
    EXPECT_FLOAT_EQ(Math::SmoothDamp(0.5f, 1, velocity, 0.1f, infinity, 0), 0.5f);
}

} // namespace
} // namespace Game
