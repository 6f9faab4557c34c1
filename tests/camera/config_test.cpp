/*
 * Checks the camera configurations: look-up by mode and name, blending between modes, files laid
 * over the tables in code, and saving and reading back. The fixture mounts a text under the path
 * the configuration reads, then makes the object, so that the values are in place once it exists.
 * Blends are driven by hand, a frame and then an Update, which lets a test stop at a known point
 * of a transition. Faulty files and failed saves are expected to log an error, which the tests
 * take from the log.
 */
#include "camera/config/config.h"
#include "camera/utils/interpolation.h"
#include "platform/data/content_files.h"
#include "tests/support/game_test.h"

#include <filesystem>

namespace Game {
namespace {

class ConfigTest : public GameTest {
protected:
    /// An on-foot configuration with `file` in place of the shipped one.
    Ref<ThirdPersonConfigBIG> Load(const std::string& file)
    {
        // Mounted first, because the configuration has already read its file by the time Make
        // returns.
        Mount("Config/ThirdPersonConfigBIG.txt", file);
        return Make<ThirdPersonConfigBIG>();
    }

    /// Blend steps of frames of `seconds` each.
    static void Blend(Config& config, int frames, double seconds = 0.025)
    {
        // The time covered is frames * seconds: 5 frames at the usual 0.025 s make 0.125 s.
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1, seconds);
            config.Update();
        }
    }
};

TEST_F(ConfigTest, SwitchingToAimBlendsOnlyWhatDiffers)
{
    const Ref<ThirdPersonConfigBIG> config = Load("{}");
    // Blend calls Update itself; with the component switched off, the frames do not advance the
    // transition a second time.
    config->SetEnabled(false);
    EXPECT_TRUE(config->SetCameraMode("Aim"));
    Blend(*config, 5);
    // LerpS2 at half the 0.25 s transition: 62.5 % of the way.
    EXPECT_NEAR(config->GetFloat("FOV"), 60 - 20 * 0.625f, 0.3f);
    // The coefficient goes from 1 in the default mode to 0 in Aim, so 62.5 % of the way leaves
    // 0.375.
    EXPECT_NEAR(config->GetFloat("FollowCoef"), 1 - 0.625f, 0.02f);
    // Both modes have the distance 2, so it must hold still in the middle of the blend.
    EXPECT_FLOAT_EQ(config->GetFloat("Distance"), 2);
    // Eleven frames make 0.275 s, past the end of the 0.25 s transition, so the value is exactly
    // that of Aim.
    Blend(*config, 6);
    EXPECT_FLOAT_EQ(config->GetFloat("FOV"), 40);
    // Asking for the current mode or for an unknown one is refused and leaves the mode as it is.
    EXPECT_FALSE(config->SetCameraMode("Aim"));
    EXPECT_FALSE(config->SetCameraMode("NoSuchMode"));
    EXPECT_EQ(config->GetCurrentMode(), "Aim");
}

TEST_F(ConfigTest, MissingValuesHaveTheirStandIns)
{
    const Ref<ThirdPersonConfigBIG> config = Load("{}");
    // A missing mode and a missing name give the same -1, so a caller cannot tell the two apart,
    // nor either from a stored -1.
    EXPECT_EQ(config->GetFloat("Nowhere", "FOV"), -1);
    EXPECT_EQ(config->GetFloat("Default", "Nothing"), -1);
    EXPECT_FALSE(config->GetBool("Default", "Nothing"));
    EXPECT_EQ(config->GetVector3("Default", "Nothing"), Vector3(0));
    EXPECT_FALSE(config->GetString("Default", "Nothing"));
    // A range holds its limits beside its value: here the value is -50 and the lower limit -80.
    EXPECT_FLOAT_EQ(config->GetFloatMin("SuperFlyNearWalls", "RotationYMin"), -80);
    EXPECT_FLOAT_EQ(config->GetFloat("SuperFlyNearWalls", "RotationYMin"), -50);
}

TEST_F(ConfigTest, AFileReplacesOnlyWhatItNamesAndSkipsWhatIsFaulty)
{
    // One sound range, then three faulty entries: a range cut short, an unknown kind, and a bare
    // value without a kind. The Default mode uses the tagged form, in which the list and its first
    // element are wrapped in "$type" and "$content".
    const Ref<ThirdPersonConfigBIG> config = Load(R"({
        "Aim": {"FOV": ["Range", 30, 20, 100], "Distance": ["Range", 1], "TargetOffset": ["Colour", 1, 2, 3],
                "Orthographic": true},
        "Default": {"$type": "System.Collections.Generic.Dictionary`2[[System.String],[System.Object]]",
                    "Distance": {"$type": "System.Object[]", "$content": [{"$type": "System.String", "$content": "Range"}, 4, 0, 10]}},
        "Transitions": {"Aim": 0.5},
        "Stray": 3
    })");
    // Each faulty entry is reported by mode and name, and the rest of the file is still read.
    EXPECT_TRUE(TakeError("Aim/Distance"));
    EXPECT_TRUE(TakeError("Aim/TargetOffset"));
    EXPECT_TRUE(TakeError("Aim/Orthographic"));
    EXPECT_FLOAT_EQ(config->GetFloat("Aim", "FOV"), 30);
    // The faulty range is dropped as a whole: its 1 is not taken, and the 2 from the code's table
    // stays.
    EXPECT_FLOAT_EQ(config->GetFloat("Aim", "Distance"), 2);
    EXPECT_FLOAT_EQ(config->GetFloat("Aim", "FollowCoef"), 0);
    // The wrappers are taken off while reading, so the tagged list counts as an ordinary range
    // with the value 4.
    EXPECT_FLOAT_EQ(config->GetFloat("Distance"), 4);
    EXPECT_FLOAT_EQ(config->GetTransitionTime("Aim"), 0);
}

TEST_F(ConfigTest, ANonTableFileLeavesTheDefaults)
{
    const Ref<ThirdPersonConfigBIG> config = Load("[1, 2]");
    // A list at the top level has no modes to lay over the table, so the twelve from the code all
    // remain.
    EXPECT_FLOAT_EQ(config->GetFloat("Default", "Distance"), 2);
    EXPECT_EQ(config->Params.size(), 12u);
}

TEST_F(ConfigTest, SettersChangeTheTargetTableByKind)
{
    Mount("Config/CollisionConfig.txt", "{}");
    const Ref<CollisionConfig> config = Make<CollisionConfig>();
    EXPECT_EQ(config->GetSelection("CollisionAlgorithm"), "Simple");
    // An unknown choice is ignored and the earlier selection stays; the next call shows that a
    // known one takes effect at once.
    config->SetSelection("Default", "CollisionAlgorithm", "Conical");
    EXPECT_EQ(config->GetSelection("CollisionAlgorithm"), "Simple");
    config->SetSelection("Default", "CollisionAlgorithm", "Volumetric");
    EXPECT_EQ(config->GetSelection("CollisionAlgorithm"), "Volumetric");
    // The setter writes to the named mode only, so Transformer keeps its own 0.5.
    config->SetFloat("Default", "MinDistance", 3);
    EXPECT_FLOAT_EQ(config->GetFloat("Transformer", "MinDistance"), 0.5f);
    config->SetString("Default", "IgnoreCollisionTag", "Hero");
    EXPECT_EQ(config->GetString("IgnoreCollisionTag"), "Hero");
    EXPECT_EQ(config->GetString("Transformer", "IgnoreCollisionTag"), "Player");
    // Selections and strings cannot be blended and were visible at once; the changed float is
    // checked after 12 frames, 0.3 s, by which time it has settled on 3.
    Blend(*config, 12);
    EXPECT_FLOAT_EQ(config->GetFloat("MinDistance"), 3);
}

TEST_F(ConfigTest, ASavedConfigurationReadsBackAndOneModeHasNoTransitions)
{
    const Ref<DeadConfig> dead = Make<DeadConfig>();
    dead->SetFloat("Default", "Angle", 33);
    const std::string path = testing::TempDir() + "/DeadConfig.json";
    dead->Serialize(path);
    const std::string text = *IO::ReadTextFile(path);
    // This configuration has a single mode, so there is nothing to move between and the section is
    // left out.
    EXPECT_EQ(text.find("Transitions"), std::string::npos);
    EXPECT_NE(text.find("\"$type\""), std::string::npos);

    const Ref<DeadConfig> copy = Make<DeadConfig>();
    // Set to a third value first, so that the 33 found afterwards can only come from the text.
    copy->SetFloat("Default", "Angle", 1);
    ASSERT_TRUE(copy->DeserializeText(text));
    EXPECT_FLOAT_EQ(copy->GetFloat("Default", "Angle"), 33);
    EXPECT_TRUE(copy->GetBool("Default", "Collision"));
}

TEST_F(ConfigTest, ASaveThatCannotBeWrittenLeavesTheEarlierConfigurationWhole)
{
    const Ref<DeadConfig> dead = Make<DeadConfig>();
    const std::string path = testing::TempDir() + "/KeptConfig.json";
    dead->SetFloat("Default", "Angle", 33);
    dead->Serialize(path);
    const std::string saved = *IO::ReadTextFile(path);

    // A folder under that name cannot be opened as a file, so the save fails before it reaches the
    // earlier file.
    std::filesystem::create_directories(path + ".new"); // stands where the new text would be written
    dead->SetFloat("Default", "Angle", 5);
    dead->Serialize(path);
    EXPECT_TRUE(TakeError("Could not write the camera configuration"));
    EXPECT_EQ(*IO::ReadTextFile(path), saved);
    std::filesystem::remove_all(path + ".new");

    // With the obstacle gone the same save goes through: the file now has the new angle, and the
    // ".new" file does not stay behind.
    dead->Serialize(path);
    EXPECT_NE(*IO::ReadTextFile(path), saved);
    EXPECT_FALSE(IO::FileExists(path + ".new"));
}

// The content build saves every configuration whole: its code table with the tuning laid over it. The game reads
// that file back to the very tables that were saved, so saving them again gives the same text.
TEST_F(ConfigTest, TheSavedConfigurationsReadBackToTheTablesThatWereSaved)
{
    // The type is passed as an empty tag value, because a lambda's template argument is awkward to
    // name in a call. The lambda gives back the configuration it read, so that more can be checked
    // on it.
    const auto expectSame = [&]<class Configuration>(std::type_identity<Configuration>) {
        Configuration tuned;
        TextAsset tuning;
        tuning.text = ContentFiles::Read(fmt::format("camera/tuning/{}.txt", tuned.ConfigName()));
        // The tuning has to be in place before LoadDefault, which lays it over the code's table.
        tuned.ResourceAsset = tuning;
        tuned.LoadDefault();
        const std::string folder = testing::TempDir();
        tuned.Serialize(folder + "/tuned.txt");
        const std::string saved = ContentFiles::Read(fmt::format("Config/{}.txt", tuned.ConfigName()));
        EXPECT_EQ(*IO::ReadTextFile(folder + "/tuned.txt"), saved) << tuned.ConfigName();

        // Made in the ordinary way, this one reads the saved file itself. Writing it out again
        // must give the same text, so a value lost or rounded while reading would show.
        const Ref<Configuration> read = Make<Configuration>();
        read->Serialize(folder + "/read.txt");
        EXPECT_EQ(*IO::ReadTextFile(folder + "/read.txt"), saved) << tuned.ConfigName();
        return read;
    };
    expectSame(std::type_identity<ThirdPersonConfigBIG>());
    expectSame(std::type_identity<ThirdPersonConfig>());
    expectSame(std::type_identity<FlyConfig>());
    expectSame(std::type_identity<CarConfig>());
    expectSame(std::type_identity<DeadConfig>());
    expectSame(std::type_identity<RPGConfig>());
    expectSame(std::type_identity<RTSConfig>());
    expectSame(std::type_identity<FPSConfig>());
    const Ref<CollisionConfig> collision = expectSame(std::type_identity<CollisionConfig>());

    // The file is the store's own: tagged by the JSON facade, every mode whole, a mode the tuning added included.
    const std::string saved = ContentFiles::Read("Config/CollisionConfig.txt");
    // Pins the written form: keys in each wrapper in the order "$content", "$type", and a whole
    // number kept as 1.0 so that it still reads as a float.
    EXPECT_TRUE(
        saved.starts_with(R"({"Default":{"MinDistance":{"$content":[{"$content":"Range","$type":"System.String"},)"
                          R"({"$content":1.0,"$type":"System.Single"},)"));
    // 0.08 has no exact binary form; it must be written in its short decimal form and not with the
    // digits of a widened double.
    EXPECT_NE(saved.find(R"("ReturnSpeed":{"$content":[{"$content":"Range","$type":"System.String"},)"
                         R"({"$content":0.08,"$type":"System.Single"},)"),
              std::string::npos);
    EXPECT_EQ(collision->GetSelection("Vehicle", "CollisionAlgorithm"), "Volumetric");
    EXPECT_EQ(collision->GetSelection("Transformer", "CollisionAlgorithm"), "Spherical");
    EXPECT_FLOAT_EQ(collision->GetFloat("Vehicle", "ConeSegments"), 4);
    EXPECT_FLOAT_EQ(collision->GetFloat("Transformer", "ConeSegments"), 3);
    EXPECT_FLOAT_EQ(collision->GetTransitionTime("Vehicle"), 0);
}

} // namespace
} // namespace Game
