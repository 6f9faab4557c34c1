/*
 * Runs one Lua script against the game and turns its outcome into the exit code. `RunScript` adds
 * the test data to the content folders, gathers paths and the command line into a setting,
 * registers the natives and hands over to the prelude's main file.
 */
#include "platform/base/log.h"
#include "platform/data/content_files.h"
#include "tools/drive/natives.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>

namespace Drive {
namespace {

namespace fs = std::filesystem;

/// Holds the saves that the launches of one script share.
class ScratchFolder {
public:
    ScratchFolder() : path(fs::temp_directory_path() / "vigil-drive-XXXXXX")
    {
        // `mkdtemp` replaces the X's in `path` itself, so the member then holds the real name.
        if (!mkdtemp(path.data()))
            Fail("cannot make the folder {}", path);
    }
    // A copy would remove the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { fs::remove_all(path); }

    std::string path;
};

Value ScriptsIn(const fs::path& folder)
{
    // Directory entries come in no particular order; the set sorts them, so the order is the same
    // on each run.
    std::set<std::string> files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".lua")
            files.insert(file);
    }
    return Value::List(files.begin(), files.end());
}

bool RunScript(const std::vector<std::string>& commandLine)
{
    std::vector<std::string> folders = ContentFiles::Folders();
    const fs::path repository = fs::canonical(folders.front()).parent_path();
    folders.push_back(repository / "tests/play/data");
    ContentFiles::SetFolders(folders);

    // Made before the interpreter, so it is removed after Lua has closed.
    const ScratchFolder scratch;
    Value setting;
    setting["command_line"] = ToValue(commandLine);
    setting["prelude"] = (repository / "tools/drive/prelude").string();
    setting["library"] = ScriptsIn(repository / "tests/play/library");
    setting["scratch"] = scratch.path;
    setting["shots"] = (fs::canonical("/proc/self/exe").parent_path() / "shots").string();

    Interpreter lua;
    DefineProcess(lua);
    DefineGame(lua);
    DefineWeb(lua);
    DefineControls(lua);
    DefineObjects(lua);
    return lua.RunFile(repository / "tools/drive/prelude/main.lua", setting).AsBool();
}

} // namespace
} // namespace Drive

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ); // keeps its lines in order with those of the error stream
    try {
        // `argv + 1` skips the program's own name.
        return Drive::RunScript({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Platform::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
