/*
 * Gives a script control over one launch of the game: its simulated device, its clock, its saves
 * and its log. `SetUpDevice` fills in the device and opens the saves, `Begin` starts a scene, and
 * each `RunFrame` moves the calendar on and simulates one step. Time passes for the game by the
 * amounts computed here, not by the wall clock. The meter collects timings from frames and
 * screenshots until the script asks for them, and log lines wait in a list until they are taken.
 */
#include "platform/base/log.h"
#include "platform/data/json.h"
#include "platform/device/application.h"
#include "platform/device/date_time.h"
#include "platform/device/device.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/lifetime.h"
#include "platform/host/window.h"
#include "platform/render/graphics.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "tools/drive/frame_meter.h"
#include "tools/drive/natives.h"

#include <GLES3/gl3.h>

#include <filesystem>
#include <mutex>

namespace Drive {
namespace {

constexpr double frameSeconds = 1.0 / FramePacer::framesPerSecond;

FrameMeter meter;
// Set from the `draw` option. When false, screenshots are still drawn.
bool drawEveryFrame = false;
double secondsAway = 0; ///< of a suspension, which the next frame covers

// Guards `unreadLog`, which `Record` fills and `TakeLog` empties.
std::mutex logMutex;
Value::List unreadLog;

void Record(Log::Level level, std::string_view text)
{
    Value line;
    line["level"] = EnumName(level);
    line["text"] = text;
    // The line is complete before the lock is taken, so the lock is held just for the append.
    const std::scoped_lock lock(logMutex);
    unreadLog.push_back(std::move(line));
}

Value TakeLog(const Arguments&)
{
    const std::scoped_lock lock(logMutex);
    // The exchange leaves an empty list behind, so a line is handed to the script once.
    return std::exchange(unreadLog, {});
}

/// The date's own offset, if it has one, becomes the device's time zone.
void SetDate(const std::string& text)
{
    Calendar::Set({});
    const std::optional<DateTime> moment = DateTime::Parse(text);
    if (!moment)
        Fail("\"{}\" is not a date like \"2025-06-02T12:00:00+03:00\"", text);
    // The search starts at the first colon, past the hyphens of the date.
    // "2025-06-02T12:00:00+03:00" is cut to "2025-06-02T12:00:00"; a text without an offset stays
    // whole.
    const std::string withoutZone = text.substr(0, text.find_first_of("+-Z", text.find(':')));
    // The offset is the zoneless reading minus the moment: 12:00 less 09:00 gives the three hours
    // of that example. Both readings are taken before the calendar changes.
    Calendar::Set(*moment, DateTime::Parse(withoutZone).value() - *moment);
}

void SetUpDevice(const Arguments& arguments)
{
    const Value& options = arguments[0];
    // Redirected first, so that what the later steps of the setup log can already be read with
    // `take_log`.
    Log::Redirect(Record);
    Lifetime::ReadSettings();

    ApplicationFacts& application = Application::Facts();
    application.development = options.At("development").AsBool();
    // The version may be left out, and the application then keeps the one it has.
    if (const Value* version = options.Find("version"))
        application.version = version->AsText();
    // The folder comes as a separate argument and must exist before the saves are opened at the
    // end.
    application.userFolder = arguments[1].AsText();
    std::filesystem::create_directories(application.userFolder);

    DeviceFacts& device = Device::Facts();
    device.language = options.At("language").AsText();
    device.memoryMib = options.At("memory").AsInt();
    device.online = options.At("online").AsBool();
    device.simulatedWorkMilliseconds = options.At("work_ms").AsDouble();

    Screen::Resize(FromValue<Vector2>(options.At("size")));
    SetDate(options.At("date").AsText());
    Random::Seed(options.At("seed").AsInteger());
    drawEveryFrame = options.At("draw").AsBool();
    Lifetime::OpenSaves();
}

void DrawFrame()
{
    Window::EnsureContext(Screen::Size());
    meter.Draw([] {
        Graphics::Draw(Screen::Width(), Screen::Height());
        // Waits until the graphics commands have been carried out. Without it the meter might time
        // little more than their submission.
        glFinish();
    });
}

/// Returns what the game asked of its host in this frame.
Value RunFrame(const Arguments&)
{
    // A frame lasts its nominal time or the simulated sleep, whichever is longer, plus the time
    // away. At 60 frames a second, a sleep of 0.05 s and a suspension of 10 s give 10.05 s. The
    // exchange clears the time away, so that one frame alone covers it.
    const double seconds = std::max(frameSeconds, Device::TakeSimulatedSleepSeconds()) + std::exchange(secondsAway, 0);
    // The calendar moves before the frame runs, so the game's code sees the new date.
    Calendar::Advance(TimeSpan::FromSeconds(seconds));
    meter.Simulate([&] { Frame::Run(seconds); });
    if (drawEveryFrame)
        DrawFrame();
    return EnumName(Application::TakeRequest());
}

void Suspend(const Arguments& arguments)
{
    // Nothing waits here: the game is suspended and resumed at once, and the next `RunFrame` lets
    // the time pass.
    secondsAway = arguments[0].AsDouble();
    Lifetime::Suspend();
    Lifetime::Resume();
}

void SaveScreenshot(const Arguments& arguments)
{
    const std::filesystem::path file = arguments[0].AsText();
    std::filesystem::create_directories(file.parent_path());
    Window::EnsureContext(Screen::Size());
    Bitmap picture;
    // The picture counts as a drawn frame in the statistics, while writing the file stays outside
    // the measurement.
    meter.Draw([&] { picture = Graphics::Screenshot(Screen::Width(), Screen::Height()); });
    picture.SavePng(file);
}

Value Saved(const Arguments& arguments)
{
    const std::optional<Preferences::Entry> entry = Preferences::Find(arguments[0].AsText());
    // An entry holds one of several types, and whichever it is becomes the value. A missing key
    // gives null.
    return entry ? std::visit([](const auto& content) { return Value(content); }, *entry) : Value();
}

void Save(const Arguments& arguments)
{
    const std::string& key = arguments[0].AsText();
    // Null deletes the key, a text is stored as a string, and the rest goes through `AsInt`.
    if (arguments[1].IsNull())
        Preferences::DeleteKey(key);
    else if (arguments[1].IsText())
        Preferences::SetString(key, arguments[1].AsText());
    else
        Preferences::SetInt(key, arguments[1].AsInt());
    Preferences::Save();
}

void Begin(const Arguments& arguments)
{
    Lifetime::Begin(arguments[0].IsNull() ? Application::Facts().firstScene : arguments[0].AsText());
}

} // namespace

void DefineGame(Interpreter& lua)
{
    lua.Define("set_up_device", SetUpDevice);
    lua.Define("begin", Begin);
    lua.Define("run_frame", RunFrame);
    lua.Define("suspend", Suspend);
    lua.Define("quit", [](const Arguments&) { Lifetime::End(); });

    lua.Define("set_online", [](const Arguments& arguments) { Device::Facts().online = arguments[0].AsBool(); });
    lua.Define("set_date", [](const Arguments& arguments) { SetDate(arguments[0].AsText()); });
    lua.Define("date", [](const Arguments&) { return DateTime::Now().ToIso(); });
    lua.Define("game_time", [](const Arguments&) { return Time::Now(); });
    lua.Define("time_scale", [](const Arguments&) { return Time::Scale(); });

    lua.Define("saved", Saved);
    lua.Define("saved_keys", [](const Arguments&) { return ToValue(Preferences::Keys()); });
    lua.Define("save", Save);
    lua.Define("from_json", [](const Arguments& arguments) { return ParseJson(arguments[0].AsText()); });
    lua.Define("to_json", [](const Arguments& arguments) { return PrintJson(arguments[0]); });

    lua.Define("take_log", TakeLog);
    lua.Define("screenshot", SaveScreenshot);
    lua.Define("stats", [](const Arguments&) { return meter.TakeStats(); });
}

} // namespace Drive
