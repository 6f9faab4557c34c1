/*
 * Supplies the fixture on which the animator tests are built. A test passes the text of a graph to
 * Play, which mounts it as a file and builds an actor with an animator and a small skeleton. The
 * test then runs frames and reads bones, state names or the journal.
 */
#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/animator_graph.h"
#include "tests/support/scene_test.h"

/// An animator on an object with a small body, and a journal of what its graph calls.
class AnimatorTest : public SceneTest {
public:
    // Static, so that behaviours and components can write to it without knowing the fixture. The
    // constructor clears it because it outlives a single test.
    static inline std::string journal;

protected:
    AnimatorTest() { journal.clear(); }

    /// `graph` is the members of a graph file, and `more` further members of the animator's object.
    void Play(std::string_view graph, std::string_view more = "", std::string_view animatorFields = "")
    {
        // The number gives each call its own file. It starts at 1 in every test, so a later graph
        // can extend "graphs/1".
        const std::string path = fmt::format("graphs/{}.json", ++graphCount);
        Mount(path, fmt::format(R"({{"type": "AnimatorGraph", {}}})", graph));
        // Both inserted texts stand in front of other members, so unless empty they must end with
        // a comma.
        object = Build(fmt::format(R"({{"name": "Actor", {} "Animator": {{{} "graph": "@{}"}}, "children": [{}]}})",
                                   more, animatorFields, path, body));
        animator = object->GetComponent<Platform::Animator>();
    }

    Platform::Object& Part(std::string_view name) const { return *object->FindDescendant(name); }
    // During a fade CurrentState still names the state being left, so this asks for the latest
    // one.
    std::string State() const { return std::string(animator->LatestState().name); }
    static std::string TakeJournal() { return std::exchange(journal, {}); }

    // At rest the chest is at height 1.4 and the head at 1.7. The left arm hangs from (-0.2, 1.4,
    // 0) in two bones of 0.3.
    static constexpr std::string_view body = R"({"name": "Model", "children": [{"name": "metarig", "children": [
        {"name": "hips", "position": [0, 1, 0], "children": [{"name": "spine", "children": [
          {"name": "chest", "position": [0, 0.4, 0], "children": [
            {"name": "head", "position": [0, 0.3, 0]},
            {"name": "upper_arm.R", "position": [0.2, 0, 0]},
            {"name": "upper_arm.L", "position": [-0.2, 0, 0], "children": [
              {"name": "forearm.L", "position": [0, -0.3, 0], "children": [
                {"name": "hand.L", "position": [0, -0.3, 0]}]}]}]}]}]}]}]})";

    Platform::Ref<Platform::Object> object;
    Platform::Ref<Platform::Animator> animator;
    int graphCount = 0;
};

// Takes a vector or three numbers, and stays open at the end so that a test can append its own
// message.
#define EXPECT_CLOSE(actual, ...)                                                                                      \
    EXPECT_LT(Platform::Distance(actual, Platform::Vector3(__VA_ARGS__)), 0.005f) << fmt::format("{}", actual)
