#pragma once

#include "core/game.h"

namespace Platform {
class RigidBody;
}

namespace Game {

/// Moves and turns transforms and bodies over fixed times, in physics steps.
class Tweener : public Component {
public:
    using OnFinish = std::function<void()>;

    class Tween {
    public:
        virtual ~Tween() = default;
        virtual void Update() = 0;
        /// Steps of 0.02 do not quite add up to a tenth in floats.
        bool Finished() const { return Time <= Timeout + 1e-4f; }

        Ref<Object> Transform;
        float Time = 0;    ///< seconds
        float Timeout = 0; ///< seconds so far
        OnFinish callback;
    };

    /// The runner under the camera root, made on first use.
    static Ref<Tweener> Instance();

    void MoveTo(Object& trans, Vector3 targetPos, float time, OnFinish onFinish = {});
    void RotateTo(Object& trans, Quaternion rot, float time, OnFinish onFinish = {});
    void RotateTo(RigidBody& rbody, Quaternion rot, float time, OnFinish onFinish = {});

private:
    void OnCreate() override { instance = this; }
    void OnStep() override;

    static inline Ref<Tweener> instance;

    std::vector<std::unique_ptr<Tween>> tweens;
};

} // namespace Game
