/*
 * Turns a scene's name into a JSON file, builds the objects in it and puts them on the Stage.
 * Load, LoadInBackground and Unload do not do this themselves: they queue a closure in SceneQueue
 * and return a SceneOperation that shares its State with the queued request. A hook at the end of
 * the frame runs the requests that are due and marks that State for whoever polls or awaits it.
 * The searches read the Stage directly, so they see a requested scene once its request has run.
 */
#include "platform/scene/scenes.h"

#include "platform/base/guard.h"
#include "platform/base/immortal.h"
#include "platform/data/content_files.h"
#include "platform/scene/clock.h"
#include "platform/scene/frame.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/stage.h"

#include <climits>

namespace Platform {
namespace {

constexpr float progressWhenReady = 0.9f;
constexpr int framesOfBackgroundLoad = 2;

std::unique_ptr<Object> BuildScene(const std::string& name)
{
    const Blueprint blueprint = Blueprint::FromFile(Scenes::FileOf(name));
    if (!blueprint.components.empty())
        blueprint.components.begin()->second.Reject("a scene has only \"children\"");
    ObjectBuilder builder(blueprint);
    builder.Link();
    std::unique_ptr<Object> scene = builder.TakeAsHolder();
    scene->SetName(name);
    return scene;
}

void LoadNow(const std::string& name, LoadMode mode)
{
    std::unique_ptr<Object> scene = BuildScene(name); // first, so that faulty data leaves the old scene standing
    if (mode == LoadMode::Additive) {
        Stage::Get().Add(std::move(scene));
    } else {
        // When these handlers run, RemoveScenes has already put an empty, nameless main scene in
        // place. What they build in it stays, beside the new scene's objects.
        for (const std::string& oldName : Stage::Get().RemoveScenes())
            Scenes::unloaded(oldName);
        // Set before the new objects are introduced, so that SinceSceneLoad already counts from
        // this load when they are enabled. An additive load leaves it alone.
        gameClock.sceneLoadTime = gameClock.gameTime;
        Stage::Get().SetMainScene(std::move(scene));
    }
    Log::Info("Scene {} loaded", name);
    Scenes::loaded(name, mode);
}

void UnloadNow(const std::string& name)
{
    Object* scene = Stage::Get().FindScene(name);
    if (!scene || scene == &Stage::Get().MainScene())
        Fail("\"{}\" is not loaded on top of the main scene", name);
    Stage::Get().Remove(*scene);
    Scenes::unloaded(name);
}

// Goes depth first, a parent before its children, and leaves out the root itself. With
// Inactive::Skip, an inactive object hides its whole subtree.
template <class Visit>
void VisitDescendants(const Object& root, Inactive inactive, Visit& visit)
{
    for (const auto& child : root.OwnedChildren()) {
        if (child->IsActive() || inactive == Inactive::Include) {
            visit(*child);
            VisitDescendants(*child, inactive, visit);
        }
    }
}

// The holders come in the order kept, main scene, additive scenes, which decides what a search
// finds first. Templates are not among them.
template <class Visit>
void VisitObjects(Inactive inactive, Visit visit)
{
    for (const Object* holder : Stage::Get().Holders())
        VisitDescendants(*holder, inactive, visit);
}

} // namespace

/// The loads and unloads that wait for the end of a frame.
class SceneQueue {
public:
    SceneOperation Add(int framesToWait, std::function<void()> work)
    {
        return requests.emplace_back(Request{{}, gameClock.frameCount + framesToWait, std::move(work)}).operation;
    }

    /// What is asked for during a load waits for the next frame, so that the new scene starts first.
    void RunDue()
    {
        // `left` is fixed at the start, so a request added by a running load is not reached in
        // this pass even if its dueFrame is. As just the front is tested, order beats due time:
        // behind a background load due in frame 12, a Load asked for in frame 11 waits until 12.
        for (size_t left = requests.size(); left > 0 && requests.front().dueFrame <= gameClock.frameCount; --left) {
            SceneOperation::State& state = *requests.front().operation.state;
            state.ready = true;
            // A held request stays at the front and blocks those behind it as well. It is tested
            // again at the next frame end.
            if (state.held)
                return;
            // Taken out of the queue before it runs, because the work may add requests. The local
            // object also keeps the State alive until `done` is set.
            const Request request = std::move(requests.front());
            requests.pop_front();
            Guarded({}, request.work);
            state.done = true;
            Lifecycle::DestroyDoomed();
        }
    }

private:
    struct Request {
        SceneOperation operation;
        int dueFrame;
        std::function<void()> work;
    };

    std::deque<Request> requests;
};

namespace {

const PhaseHook changeScenes(
    Phase::FrameEnd, [] { Immortal<SceneQueue>().RunDue(); }, INT_MIN);
const PhaseHook forgetRequests(Phase::Reset, [] { Immortal<SceneQueue>() = {}; });

} // namespace

float SceneOperation::Progress() const
{
    if (state->done)
        return 1;
    return state->ready ? progressWhenReady : 0;
}

Wait SceneOperation::operator co_await() const
{
    // The copy shares the State, so the wait does not depend on the original operation. It owns a
    // shared pointer, so Until accepts it only as a named variable.
    const auto done = [operation = *this] { return operation.IsDone(); };
    return Until(done);
}

namespace Scenes {

constinit Event<const std::string&, LoadMode> loaded;
constinit Event<const std::string&> unloaded;

SceneOperation Load(std::string name, LoadMode mode)
{
    return Immortal<SceneQueue>().Add(0, [name, mode] { LoadNow(name, mode); });
}

SceneOperation LoadInBackground(std::string name, LoadMode mode)
{
    return Immortal<SceneQueue>().Add(framesOfBackgroundLoad, [name, mode] { LoadNow(name, mode); });
}

SceneOperation Unload(std::string name)
{
    return Immortal<SceneQueue>().Add(0, [name] { UnloadNow(name); });
}

std::string FileOf(std::string_view name)
{
    std::string file = "scenes/";
    for (const unsigned char letter : name) {
        // A capital after a letter or digit gets an underscore: "Level2Boss" gives
        // scenes/level2_boss.json and "HUD" gives scenes/h_u_d.json. The first capital follows the
        // slash and gets none.
        if (std::isupper(letter) && std::isalnum(static_cast<unsigned char>(file.back())))
            file += '_';
        file += static_cast<char>(std::tolower(letter));
    }
    return file + ".json";
}

bool Exists(std::string_view name)
{
    return ContentFiles::Exists(FileOf(name));
}

bool IsLoaded(std::string_view name)
{
    return Stage::Get().FindScene(name) != nullptr;
}

const std::string& MainName()
{
    return Stage::Get().MainScene().Name();
}

std::string NameOf(const Object& object)
{
    for (const Object* holder : Stage::Get().Holders()) {
        if (object.IsWithin(*holder))
            return holder->Name();
    }
    return {};
}

void KeepAcrossLoads(Object& object)
{
    object.Root().SetParent(Stage::Get().Kept());
}

std::vector<Ref<Object>> Roots()
{
    std::vector<Ref<Object>> roots;
    for (const Object* holder : Stage::Get().Holders())
        std::ranges::copy(holder->Children(), std::back_inserter(roots));
    return roots;
}

Ref<Object> Find(std::string_view path)
{
    const size_t nameEnd = std::min(path.find('/'), path.size());
    Ref<Object> found;
    // For "Shop/Door", an object named "Shop" is asked for "/Door", and if it has none the next
    // "Shop" is tried. The walk goes on after a hit, but `found` then turns the test off.
    VisitObjects(Inactive::Skip, [&](Object& object) {
        if (!found && object.Name() == path.substr(0, nameEnd))
            found = object.Find(path.substr(nameEnd));
    });
    return found;
}

Ref<Object> FindWithTag(std::string_view tag)
{
    const std::vector<Ref<Object>> tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag)
{
    std::vector<Ref<Object>> tagged;
    VisitObjects(Inactive::Skip, [&](Object& object) {
        if (object.HasTag(tag))
            tagged.emplace_back(object);
    });
    return tagged;
}

int ObjectCount()
{
    int count = 0;
    VisitObjects(Inactive::Include, [&](Object&) { ++count; });
    return count;
}

Ref<Object> Build(const Value& description, Ref<Object> parent)
{
    const Blueprint blueprint = Blueprint::FromDescription(description);
    ObjectBuilder builder(blueprint);
    builder.Link();
    Object& root = builder.AttachTo(parent ? *parent : Stage::Get().MainScene());
    Lifecycle::Introduce(root);
    return root;
}

} // namespace Scenes

} // namespace Platform
