#pragma once

#include "tests/support/scene_test.h"

/// Writes each of its hooks into a shared journal, then does what the test has planted under that entry.
class Probe : public Platform::Component {
public:
    static void Describe(Platform::TypeInfo<Probe>& type);

    void Note(const std::string& what);

    Platform::Ref<Probe> other;
    Platform::Ref<Platform::Object> target;
    Platform::BoundEvent<int> counted;
    int count = 0;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class ProbeTest : public SceneTest {
public:
    static inline std::string journal;
    static inline std::map<std::string, std::function<void(Probe&)>> planted;

protected:
    ProbeTest() { journal.clear(); }
    ~ProbeTest() override { planted.clear(); }

    /// The entries since the last call, such as "A.create A.enable".
    static std::string TakeJournal() { return std::exchange(journal, {}); }
};
