/*
 * Checks how component searches walk an object tree: down from the object itself, depth first, up
 * through its parents, and across the scenes. The type searched for need not be a component class,
 * as Switchable shows. Names joins the names of the found probes' objects, so one string
 * comparison checks both which were found and in what order.
 */
#include "tests/platform/scene/probe.h"

using namespace Platform;

namespace {

/// Something that several unrelated components may be.
class Switchable {
public:
    virtual ~Switchable() = default;
};

class Lever : public Component, public Switchable {};

using SearchTest = ProbeTest;

std::string Names(const std::vector<Ref<Probe>>& found)
{
    std::string names;
    for (const Ref<Probe>& probe : found)
        names += (names.empty() ? "" : " ") + probe->GetObject().Name();
    return names;
}

TEST_F(SearchTest, SearchesGoSelfFirstDepthFirstAndSkipWhatIsOffUnlessAsked)
{
    const Ref<Object> root = Build(R"({"name": "Root", "Probe": {}, "children": [
        {"name": "Off", "active": false, "Probe": {}, "children": [{"name": "Under", "Probe": {}}]},
        {"name": "B", "Probe": {}, "children": [{"name": "C", "Probe": {}}]},
        {"name": "D", "Probe": {"enabled": false}}]})");
    // D's Probe is disabled yet found: the default search leaves out inactive objects and what
    // lies below them, not disabled components.
    EXPECT_EQ(Names(root->GetComponentsInChildren<Probe>()), "Root B C D");
    EXPECT_EQ(Names(root->GetComponentsInChildren<Probe>(Inactive::Include)), "Root Off Under B C D");
    // A search begun at an inactive object still finds that object's own Probe.
    EXPECT_EQ(root->Find("Off")->GetComponentInChildren<Probe>()->GetObject().Name(), "Off");
    EXPECT_EQ(Names(root->Find("B/C")->GetComponentsInParent<Probe>()), "C B Root");
    EXPECT_EQ(root->Find("B/C")->GetComponentInParent<Probe>()->GetObject().Name(), "C");
    EXPECT_EQ(Names(FindAllInScenes<Probe>()), "Root B C D");
    EXPECT_EQ(root->Child(1), root->Find("B"));
    EXPECT_EQ(root->Find("B/C")->Path(), "Root/B/C");

    const Ref<Lever> lever = root->Find("D")->AddComponent<Lever>();
    EXPECT_EQ(root->GetComponentInChildren<Switchable>(), lever);
    EXPECT_EQ(FindInScenes<Switchable>(), lever);
    EXPECT_FALSE(root->Find("B")->GetComponentInChildren<Switchable>());
}

} // namespace
