// `vigil-content check` run over a few small files of data, sound and broken, as it runs over data/ in the build.
#include "platform/base/text.h"
#include "platform/data/content_files.h"
#include "tests/support/scene_test.h"
#include "tools/content/command.h"

#include <filesystem>
#include <fstream>

using namespace Platform;

namespace Content {
namespace {

namespace fs = std::filesystem;

class CheckTest : public SceneTest {
protected:
    // The check reads the code beside the data folder, so the data folder stands alone in a folder of its own.
    CheckTest() : top(fs::temp_directory_path() / fmt::format("vigil-check-{}", ::getpid())), folder(top / "data")
    {
        fs::remove_all(top);
        fs::create_directories(folder);
        // The files written here are the ones checked; what they refer to is found in the game's own folders.
        std::vector<std::string> folders = ContentFiles::Folders();
        original = folders;
        folders.insert(folders.begin(), folder.string());
        ContentFiles::SetFolders(folders);
    }

    ~CheckTest() override
    {
        ContentFiles::SetFolders(original);
        fs::remove_all(top);
    }

    void Write(const std::string& path, const std::string& text) const
    {
        fs::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }

    /// What the command printed, less its list of unused classes, and whether it passed.
    static std::pair<std::string, bool> Check()
    {
        const auto command = std::ranges::find(Command::All(), std::string("check"), &Command::name);
        testing::internal::CaptureStdout();
        int result = 1;
        try {
            result = (*command)->run({});
        } catch (...) {
            testing::internal::GetCapturedStdout(); // so that the failure is seen
            throw;
        }
        std::string printed;
        for (const std::string& line : Split(testing::internal::GetCapturedStdout(), '\n')) {
            if (!line.starts_with("No scene, template or code uses"))
                printed += line + "\n";
        }
        return {printed, result == 0};
    }

    fs::path top, folder;
    std::vector<std::string> original;
};

TEST_F(CheckTest, SoundFilesPass)
{
    Write("screens/sound.json", R"({"children": [{"template": "ui/label", "LocalizedText": {"keyString": "Great"}}]})");
    const auto [printed, passed] = Check();
    EXPECT_TRUE(passed) << printed;
    EXPECT_TRUE(Contains(printed, "1 files checked, 0 faults")) << printed;
}

TEST_F(CheckTest, EachKindOfFaultFailsTheCheckAndIsNamed)
{
    const struct {
        std::string path, text, fault;
    } cases[] = {
        {"screens/cut_short.json", R"({"children": [{"template": )", "cut_short.json"},
        {"templates/lost_model.json", R"({"children": [{"template": "models/props/no_such_thing.glb"}]})",
         "no_such_thing.glb"},
        {"screens/untranslated.json",
         R"({"children": [{"template": "ui/label", "LocalizedText": {"keyString": "WORDS NOBODY TRANSLATED"}}]})",
         "\"WORDS NOBODY TRANSLATED\" is in no file of data/texts"},
        {"screens/unknown_class.json", R"({"NoSuchComponent": {}})", "NoSuchComponent"},
        {"templates/dangling.json",
         R"({"children": [{"name": "Keeper", "CloakController": {"cloth": "#NoCloak:Cloth"}}]})", "NoCloak"},
        {"graphs/unanswered.json", R"({"type": "AnimatorGraph", "states": {"Wave": {"clip": {"length": 1,
             "tracks": {"scale": [[0, [1, 1, 1]], [1, [2, 2, 2]]]}, "events": [{"time": 0.5, "call": "NobodyAnswers"}]}}}})",
         "calls NobodyAnswers with 0 argument(s), which no component has"},
        {"graphs/unknown_parameter.json", R"({"type": "AnimatorGraph", "parameters": {"Speed": "float"},
             "states": {"Still": {"clip": null, "to": {"Gone": "Sped"}}, "Gone": {"clip": null}}})",
         "the graph has no parameter \"Sped\""},
    };
    for (const auto& [path, text, fault] : cases) {
        SCOPED_TRACE(path);
        Write(path, text);
        const auto [printed, passed] = Check();
        EXPECT_FALSE(passed) << printed;
        EXPECT_TRUE(Contains(printed, fault)) << printed;
        fs::remove(folder / path);
    }
}

} // namespace
} // namespace Content
