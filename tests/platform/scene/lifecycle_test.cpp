/*
 * Pins down the order in which hooks run and how long objects live, through scene loads,
 * destruction, deactivation, reparenting and events. Probes write their hooks into a shared
 * journal, and an action planted under an entry runs inside that hook. Loads and destruction take
 * effect while steps or frames run, so the tests advance time before they compare. TakeJournal
 * also empties the journal, which is why it is called to drop the entries of the setup.
 */
#include "tests/platform/scene/probe.h"

using namespace Platform;

using LifecycleTest = ProbeTest;

TEST_F(LifecycleTest, ALoadEndsTheOldSceneThenCreatesEverythingBeforeAnyStart)
{
    Mount("scenes/next_level.json", R"({"children": [
        {"name": "A", "Probe": {"other": "#B"}}, {"name": "B", "Probe": {}},
        {"name": "Off", "Probe": {"enabled": false}}, {"name": "Asleep", "active": false, "Probe": {}}]})");
    const Ref<Probe> old = Make<Probe>("Old");
    const Ref<Probe> kept = Make<Probe>("Kept");
    Scenes::KeepAcrossLoads(kept->GetObject());
    // Both probes are disabled beforehand, so neither adds a disable entry to the load. Being
    // disabled must not keep Kept from hearing the loaded event.
    kept->SetEnabled(false);
    old->SetEnabled(false);
    Scenes::loaded.Add(kept.Get(), [&] { kept->Note("loaded"); });
    planted["A.create"] = [](Probe& a) {
        // The reference "#B" is already linked here, although B has yet to get its own create
        // hook.
        EXPECT_EQ(a.other, FindAllInScenes<Probe>()[2]);
        EXPECT_FALSE(a.other->IsCreated());
    };
    TakeJournal();

    Scenes::Load("NextLevel");
    // Load only asks for the change; the old scene lives on until time advances.
    EXPECT_TRUE(old);
    RunSteps();
    // Off is disabled, so it is created but not enabled. Asleep is inactive and gets no hook at
    // all. The starts wait for the next run.
    EXPECT_EQ(TakeJournal(), "Old.destroy A.create A.enable B.create B.enable Off.create Kept.loaded");
    RunSteps();
    EXPECT_EQ(TakeJournal(), "A.start B.start A.step B.step A.frame B.frame A.late B.late");
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Note("used"), Error);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::MainName(), "NextLevel");
}

TEST_F(LifecycleTest, AnObjectMayDoAnythingToItselfInsideAHook)
{
    const auto destroy = [](Probe& probe) { Destroy(probe.GetObject()); };
    const auto deactivate = [](Probe& probe) { probe.GetObject().SetActive(false); };
    const auto hide = [](Probe& probe) { probe.GetObject().SetParent(Build(R"({"active": false})")); };
    const auto fail = [](Probe&) { Fail("a fault"); };
    // Deactivating takes effect at once and cuts off the hooks that would follow. Destroying
    // inside a step still lets that frame finish, with its frame and late hooks, before disable
    // and destroy. A fault in a hook ends that hook alone.
    const struct {
        const char* hook;
        std::function<void(Probe&)> action;
        const char* journal;
    } cases[] = {
        {"A.create", destroy, "A.create A.destroy"},
        {"A.create", deactivate, "A.create"},
        {"A.enable", deactivate, "A.create A.enable A.disable"},
        {"A.start", hide, "A.create A.enable A.start A.disable"},
        {"A.step", destroy, "A.create A.enable A.start A.step A.frame A.late A.disable A.destroy"},
        {"A.step", deactivate, "A.create A.enable A.start A.step A.disable"},
        {"A.create", fail, "A.create A.enable A.start A.step A.frame A.late"},
    };
    for (const auto& test : cases) {
        planted[test.hook] = test.action;
        const Ref<Probe> probe = Make<Probe>("A");
        RunSteps();
        EXPECT_EQ(TakeJournal(), test.journal) << test.hook;
        Destroy(probe);
        RunSteps();
        // Drops what the cleanup wrote, so that the next case starts with an empty journal.
        TakeJournal();
    }
    EXPECT_TRUE(TakeError("A:Probe: a fault"));
}

TEST_F(LifecycleTest, AChildCarriedAwayDuringItsParentsEndSurvives)
{
    const Ref<Object> parent = Build(R"({"name": "P", "Probe": {}, "children": [{"name": "C", "Probe": {}}]})");
    const Ref<Object> child = parent->Find("C");
    // The parent's destroy hook runs while the child is still attached, which makes this the last
    // chance to take it away.
    planted["P.destroy"] = [&](Probe&) { child->SetParent({}); };
    Destroy(parent, 0.1f);
    // A step lasts 0.02 s, so the delay of 0.1 s is over at the fifth step and not at the fourth.
    RunSteps(4);
    EXPECT_TRUE(parent);
    RunSteps();
    EXPECT_FALSE(parent);
    EXPECT_TRUE(child->GetComponent<Probe>()->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, AdditiveScenesComeAndGoDuringAPauseAndAFaultyLoadChangesNothing)
{
    Mount("scenes/room.json", R"({"children": [{"name": "Table"}]})");
    Mount("scenes/broken.json", R"({"children": [{"Nothing": {}}]})");
    Time::SetScale(0);
    const SceneOperation load = Scenes::LoadInBackground("Room", LoadMode::Additive);
    RunFrames(3);
    // An assertion that stops the test, because the table below exists only once the load is done.
    ASSERT_TRUE(load.IsDone());
    const Ref<Object> table = Scenes::Find("Table");
    const Ref<Object> visitor = Object::Create("Visitor");
    EXPECT_EQ(Scenes::NameOf(*table), "Room");

    Scenes::Unload("Room");
    // This load would replace the current scenes if it worked. The visitor is not part of Room, so
    // it must outlive both the unload and the failed load.
    Scenes::Load("Broken");
    RunFrames();
    EXPECT_FALSE(table);
    EXPECT_TRUE(visitor);
    EXPECT_TRUE(TakeError("scenes/broken.json:1"));
}

TEST_F(LifecycleTest, EventsCallASnapshotAndOutliveFaultsAndOwners)
{
    Event<int> event;
    const Ref<Probe> a = Make<Probe>("A");
    const Ref<Probe> b = Make<Probe>("B");
    event.Add(a.Get(), [&](int depth) {
        // In event(0), A removes B and fires event(1), which reaches A alone. Both calls of A then
        // fail, but the outer call still goes through its snapshot and reaches B, so B counts
        // exactly 1.
        event.RemoveAll(b.Get());
        if (depth == 0)
            event(1);
        Fail("a fault");
    });
    event.Add(b.Get(), [&] { ++b->count; });
    event(0);
    EXPECT_EQ(b->count, 1);
    EXPECT_TRUE(TakeError("A:Probe: a fault"));

    Destroy(a);
    RunFrames();
    // B was removed by hand above, and A's listener went with its owner.
    EXPECT_FALSE(event.HasListeners());
    event(0);

    Event<const std::string&> named;
    named.Add(b.Get(), &Probe::Note);
    named.Add(b.Get(), &Probe::Note);
    // The same listener was added twice, and Remove takes off just one of the two.
    named.Remove(b.Get(), &Probe::Note);
    TakeJournal();
    named("once");
    EXPECT_EQ(TakeJournal(), "B.once");
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose)
{
    const Ref<Object> parent = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<Object> child = Build(R"({"position": [5, 2, 3]})");
    child->SetParent(parent);
    // The child is 4 units along x from the parent. Turned by 90 degrees, the parent's forward is
    // that x, and its scale of 2 halves the distance: {0, 0, 2}.
    EXPECT_TRUE(Approximately(child->LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Approximately(child->Scale(), Axis::one));
    EXPECT_TRUE(Approximately(child->Forward(), Axis::forward));

    parent->Rotate({0, 90, 0});
    // At 180 degrees forward points along -z, so the child lands at z = 3 - 2 * 2 = -1.
    EXPECT_TRUE(Approximately(child->Position(), {1, 2, -1}));
    // The child is below the parent already, so this would close a loop.
    EXPECT_THROW(parent->SetParent(child), Error);
    const Vector3 position = child->Position();
    const Quaternion rotation = child->Rotation();
    child->SetPosition({NAN, 0, 0});
    child->SetLocalScale({1, infinity, 1});
    child->SetRotation({NAN, 0, 0, 1});
    // These numbers are finite, but a quaternion of length 0 stands for no rotation and cannot be
    // normalized.
    child->SetLocalRotation({0, 0, 0, 0});
    for (const char* what : {"position", "scale", "rotation"})
        EXPECT_TRUE(TakeError(fmt::format("refused a {} that is not finite", what))) << what;
    EXPECT_EQ(child->Position(), position);
    EXPECT_EQ(child->Rotation(), rotation);
}

TEST_F(LifecycleTest, DeactivatingAnObjectDisablesItsWholeTreeInOneCall)
{
    const Ref<Object> parent = Build(R"({"name": "P", "Probe": {}, "children": [
        {"name": "C", "Probe": {}, "children": [{"name": "G", "Probe": {}}, {"name": "Off", "active": false, "Probe": {}}]}]})");
    RunSteps();
    TakeJournal();
    parent->SetActive(false);
    // Nothing runs between SetActive and this line, so the hooks ran inside the call, parents
    // first. Off is inactive by itself and stays out of it both times.
    EXPECT_EQ(TakeJournal(), "P.disable C.disable G.disable");
    EXPECT_FALSE(parent->Find("C/G")->GetComponent<Probe>()->IsActiveAndEnabled());
    parent->SetActive(true);
    EXPECT_EQ(TakeJournal(), "P.enable C.enable G.enable");
}
