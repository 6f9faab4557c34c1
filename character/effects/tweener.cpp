/*
 * Runs moves and turns that take a set time. MoveTo and RotateTo record the start and target in a
 * tween and queue it; OnStep then advances the queue, drops what has finished and runs its
 * callback. One shared runner, fetched through Instance, holds the queue.
 */
#include "character/effects/tweener.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"

namespace Game {
namespace {

// Gives the share of the time that has passed: 0.1 of 0.5 seconds is 0.2. A time of zero or less
// counts as done, so the first update lands on the target.
float Progress(const Tweener::Tween& tween)
{
    return tween.Time > 0 ? Clamp01(tween.Timeout / tween.Time) : 1;
}

class TweenPos final : public Tweener::Tween {
public:
    void Update() override
    {
        Timeout += Time::Delta();
        Transform->SetPosition(StartPos + (TargetPos - StartPos) * Progress(*this));
    }

    Vector3 StartPos;
    Vector3 TargetPos;
};

class TweenRot final : public Tweener::Tween {
public:
    void Update() override
    {
        Timeout += Time::Delta();
        Transform->SetRotation(Slerp(StartRot, TargetRot, Progress(*this)));
    }

    Quaternion StartRot;
    Quaternion TargetRot;
};

// Turns the body through the physics engine instead of writing the transform.
class TweenPhysRot final : public Tweener::Tween {
public:
    void Update() override
    {
        Timeout += Time::step;
        rigidbody->MoveRotation(Slerp(StartRot, TargetRot, Progress(*this)));
    }

    Ref<RigidBody> rigidbody;
    Quaternion StartRot;
    Quaternion TargetRot;
};

} // namespace

REGISTER_CLASS(Tweener, Component);

Ref<Tweener> Tweener::Instance()
{
    // The runner is made again when the stored reference has become empty.
    if (instance)
        return instance;
    const Ref<Object> holder = Object::Create("Tweener", Scenes::Find("GameCamera"));
    instance = holder->AddComponent<Tweener>();
    return instance;
}

// The start is read now, not at the first step. A second tween on the same object does not replace
// the first: both write, and the one queued later wins each step.
void Tweener::MoveTo(Object& trans, Vector3 targetPos, float time, OnFinish onFinish)
{
    auto tween = std::make_unique<TweenPos>();
    tween->Transform = trans;
    tween->Time = time;
    tween->callback = std::move(onFinish);
    tween->StartPos = trans.Position();
    tween->TargetPos = targetPos;
    tweens.push_back(std::move(tween));
}

void Tweener::RotateTo(Object& trans, Quaternion rot, float time, OnFinish onFinish)
{
    auto tween = std::make_unique<TweenRot>();
    tween->Transform = trans;
    tween->Time = time;
    tween->callback = std::move(onFinish);
    tween->StartRot = trans.Rotation();
    tween->TargetRot = rot;
    tweens.push_back(std::move(tween));
}

void Tweener::RotateTo(RigidBody& rbody, Quaternion rot, float time, OnFinish onFinish)
{
    auto tween = std::make_unique<TweenPhysRot>();
    // The body's object is stored as well, because OnStep tests Transform to find out whether the
    // target still exists.
    tween->Transform = rbody.GetObject();
    tween->rigidbody = rbody;
    tween->Time = time;
    tween->callback = std::move(onFinish);
    tween->StartRot = rbody.Rotation();
    tween->TargetRot = rot;
    tweens.push_back(std::move(tween));
}

void Tweener::OnStep()
{
    // A callback may start new tweens: they wait for the next step.
    std::vector<std::unique_ptr<Tween>> running = std::move(tweens);
    // A moved-from vector has no guaranteed content, so it is emptied before callbacks can add to
    // it.
    tweens.clear();
    std::vector<std::unique_ptr<Tween>> kept;
    for (std::unique_ptr<Tween>& tween : running) {
        // A form switch may have destroyed the target: that tween is dropped without its callback.
        if (!tween->Transform)
            continue;
        tween->Update();
        if (!tween->Finished()) {
            kept.push_back(std::move(tween));
            continue;
        }
        // The callback comes after the last update, so it sees that update already applied.
        if (tween->callback)
            tween->callback();
    }
    // Tweens added by callbacks go behind those still running, which keeps the queue in order of
    // creation.
    kept.insert(kept.end(), std::make_move_iterator(tweens.begin()), std::make_move_iterator(tweens.end()));
    tweens = std::move(kept);
}

} // namespace Game
