/*
 * Checks that object templates written in JSON load, copy and nest, and that faulty ones are
 * refused with a message saying where the fault is. The fixture mounts one template, t/lamp, and
 * the tests follow its inner references, parameters and bound calls through a copy and through
 * other templates built on it. Further files are mounted beside it by the tests that need them.
 * Faults go through the same loading path, one small file for each.
 */
#include "tests/platform/scene/probe.h"

using namespace Platform;

namespace {

class TemplateTest : public ProbeTest {
protected:
    TemplateTest()
    {
        // The counted event has three bound calls: the Bulb's Add, which receives the event's
        // value, Aim with a fixed argument, and whatever the parameter onCount names. That
        // parameter is null here, so nothing more is called unless a user of the template supplies
        // it.
        Mount("t/lamp.json", R"({
            "parameters": {"count": 1, "onCount": null},
            "Probe": {"count": "$count", "other": "#Bulb", "counted": ["#Bulb.Add", {"call": "Aim", "with": "/Bulb"}, "$onCount"]},
            "children": [{"name": "Bulb", "Probe": {"other": "..", "target": "@t/lamp"}}]})");
    }
};

TEST_F(TemplateTest, ACopyHasItsOwnInnerReferencesAndBoundCallsButNoListeners)
{
    const Ref<Probe> lamp = Assets::Load<Probe>("t/lamp");
    lamp->count = 7;
    // Unlike calls bound in the data, a listener added in code must stay behind; had it been
    // copied, raising the copy's event below would fail the test.
    lamp->counted.Add(lamp.Get(), [] { FAIL() << "a listener was copied"; });
    const Ref<Object> outside = Object::Create("Outside");
    // This reference leads out of the template, so the copy must keep the same target, while
    // references within it turn to the copy's own parts.
    lamp->other->target = outside;
    RunSteps();
    // Steps have run, yet the journal is empty: a loaded template does not get its hooks called,
    // only the copy made from it.
    EXPECT_EQ(TakeJournal(), "");

    const Ref<Probe> copy = Instantiate(lamp, {.position = Vector3(1, 2, 3)});
    EXPECT_EQ(TakeJournal(), "lamp(Clone).create lamp(Clone).enable Bulb.create Bulb.enable");
    EXPECT_EQ(copy->count, 7);
    EXPECT_EQ(copy->other->other, copy);
    EXPECT_EQ(copy->other->target, outside);
    // The Bulb has no offset of its own, so it stands where the copy's root was put.
    EXPECT_EQ(copy->other->Position(), Vector3(1, 2, 3));

    copy->counted(5);
    EXPECT_EQ(copy->other->count, 5);
    EXPECT_EQ(copy->target, copy->GetObject().Find("Bulb"));
    EXPECT_EQ(lamp->other->count, 0);
}

TEST_F(TemplateTest, NestedTemplatesTakeParametersOverridesAndNamesFromTheirOwnFiles)
{
    Mount("t/street/b.json", R"({"template": "t/lamp", "overrides": {"Bulb": {"Probe": {"count": 9}}}})");
    // The child called Bulb changes the template's own Bulb instead of adding a second one, so
    // only Shade is new and the lamp ends up with two children.
    Mount("t/street/a.json", R"({"template": "t/lamp", "with": {"count": 3, "onCount": "#Meter.Add"},
                                 "children": [{"name": "Bulb", "active": false}, {"name": "Shade"}]})");
    // Including a folder adds an object for each file in it. a.json comes first although b.json
    // was mounted first, and Meter follows both.
    const Ref<Object> street = Build(R"({"children": [{"include": "t/street"}, {"name": "Meter", "Probe": {}}]})");

    const Ref<Probe> a = street->Child(0)->GetComponent<Probe>();
    const Ref<Probe> b = street->Find("b")->GetComponent<Probe>();
    EXPECT_EQ(a->count, 3);
    EXPECT_EQ(a->GetObject().ChildCount(), 2);
    EXPECT_FALSE(a->other->GetObject().IsActive());
    EXPECT_EQ(b->other->count, 9);
    EXPECT_EQ(b->other->other, b);
    // a's onCount leads to the Meter outside its file, which gets the 4. b left onCount null, so
    // its 10 goes no further than its own Bulb and the Meter stays at 4.
    a->counted(4);
    b->counted(10);
    EXPECT_EQ(street->Find("Meter")->GetComponent<Probe>()->count, 4);
}

/// A component whose class is spelt in lower case, as some of the game's are.
class smallProbe : public Component {
public:
    static void Describe(TypeInfo<smallProbe>& type) { type.Field("count", &smallProbe::count); }
    int count = 0;
};
REGISTER_CLASS(smallProbe, Component);

TEST_F(TemplateTest, AClassSpeltInLowerCaseIsAComponentAndOtherLowerCaseKeysStayFaults)
{
    // A key may not appear twice in one object, so the suffix #2 is what allows a second component
    // of the same class.
    const Ref<Object> object = Build(R"({"smallProbe": {"count": 2}, "smallProbe#2": {"count": 3}})");
    ASSERT_EQ(object->GetComponents<smallProbe>().size(), 2U);
    EXPECT_EQ(object->GetComponents<smallProbe>()[1]->count, 3);
    EXPECT_THROW(Build(R"({"smallprobe": {}})"), Error);
}

TEST_F(TemplateTest, FaultyDataNamesItsFileAndLine)
{
    // Each case pairs the members of one faulty object with words that its error must contain.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Probe": {,})", "syntax error"},
        {R"("tag": "a", "tag": "b")", "appears twice"},
        {R"("colour": 1)", "an object has no \"colour\""},
        {R"("Nothing": {})", "no class \"Nothing\""},
        {R"("Probe": {"size": 1})", "no field \"size\""},
        {R"("Probe": {"count": "many"})", "expected a whole number"},
        {R"("Probe": {"count": 1e12})", "out of range"},
        {R"("Probe": {"other": "Nowhere"})", "no object \"Nowhere\""},
        {R"("Probe": {"other": "A"}, "children": [{"name": "A"}])", "has no Probe"},
        {R"("Probe": {"target": "#A"}, "children": [{"name": "A"}, {"name": "A"}])", "may mean"},
        {R"("Probe": {"target": "@t/missing"})", "t/missing.json: no such file"},
        {R"("Probe": {"counted": "Explode"})", "no method \"Explode\""},
        {R"("Probe": {"counted": {"call": "Add", "with": true}})", "expected a whole number"},
        {R"("layer": "Attic")", "no layer \"Attic\""},
        {R"("place": "atlantis")", "no place \"atlantis\""},
        {R"("position": [1, 2])", "a list of 3"},
        {R"("template": "t/lamp", "with": {"size": 1})", "no parameter \"size\""},
        {R"("overrides": {"A": {}})", "no object \"A\""},
        {R"("children": [{"template": "$self"}])", "includes itself"},
    };
    int number = 0;
    for (const auto& [members, reason] : cases) {
        const std::string file = fmt::format("t/bad{}.json", ++number);
        Mount(file, fmt::format("{{\"parameters\": {{\"self\": \"{}\"}}, {}}}", file, members).insert(0, "\n"));
        try {
            Assets::Load<Object>(file);
            ADD_FAILURE() << members << " loaded";
        } catch (const Error& fault) {
            const std::string message = fault.what();
            EXPECT_TRUE(message.starts_with(file + ":2: ") && message.find(reason) != message.npos) << message;
        }
    }
}

} // namespace
