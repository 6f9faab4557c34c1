#pragma once

#include "camera/input/input_filter.h"
#include "core/game.h"

#include <any>

namespace Game {

/// The entries of the input table.
enum class InputType {
    Pan,
    Zoom,
    Rotate,
    Move,
    Reset,
    Aim,
    Fire,
    Crouch,
    Walk,
    Sprint,
    Jump,
    Die,
    WaypointPos,
    ShootRope,
    MeleeArm,
    MeleeFoot,
    Fly,
    Action,
    InputLast,
};

inline constexpr int InputCount = static_cast<int>(InputType::InputLast) + 1;

enum class InputPreset { ThirdPerson, RTS, RPG, Orbit, FPS, Custom };

/// CameraMove holds Pan to Aim, Character holds Fire to Action.
enum class InputGroup { CameraMove, Character, All, None };

/// One entry of the input table.
struct Input {
    bool Valid = false; ///< written since the table was last cleared
    InputType Type = InputType::Pan;
    std::any Value;       ///< a Vector2, a bool, a float or a Vector3, by entry
    bool Enabled = false; ///< writes through `GameInput::SetInput` are taken only while set
};

using InputArray = std::array<Input, InputCount>;

/// A control scheme that fills the input table each frame.
class GameInput : public Component {
public:
    static void Describe(TypeInfo<GameInput>& type);

    virtual Game::InputPreset PresetType() const = 0;
    virtual void UpdateInput(InputArray& inputs) = 0;

    static void SetInput(InputArray& inputs, InputType type, std::any value);
    /// The ground point under a screen point: the nearest hit along the view ray that the camera collision counts as
    /// solid.
    static std::optional<Vector3> FindWaypointPosition(Vector2 screenPosition);

    bool ResetInputArray = true; ///< whether the table is cleared before each fill

protected:
    void OnCreate() override;

    InputFilter mouseFilter{10, 0.5f};
    InputFilter padFilter{10, 0.6f};
    float doubleClickTimeout = 0;
};

/// The game's scheme: the named axes and buttons of the on-screen controls, held buttons read as held.
class ThirdPersonInput : public GameInput {
public:
    static void Describe(TypeInfo<ThirdPersonInput>& type);

    Game::InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(InputArray& inputs) override;

    static constexpr std::string_view ResetName = "Reset";
    static constexpr std::string_view HorizontalRName = "Horizontal_R";
    static constexpr std::string_view VerticalRName = "Vertical_R";
    static constexpr std::string_view MouseXName = "Mouse X";
    static constexpr std::string_view MouseYName = "Mouse Y";
    static constexpr std::string_view HorizontalName = "Horizontal";
    static constexpr std::string_view VerticalName = "Vertical";
    static constexpr std::string_view AimName = "Aim";
    static constexpr std::string_view FireName = "Fire";
    static constexpr std::string_view CrouchName = "Crouch";
    static constexpr std::string_view WalkName = "Walk";
    static constexpr std::string_view JumpName = "Jump";
    static constexpr std::string_view SprintName = "Sprint";
    static constexpr std::string_view JabName = "Jab";
    static constexpr std::string_view CrossName = "Cross";
    static constexpr std::string_view ShootRopeName = "ShootRope";
    static constexpr std::string_view FlyName = "Fly";
    static constexpr std::string_view ActionName = "Action";
};

/// Keeps what its setters write between frames; for scripted control.
class CustomInput : public GameInput {
public:
    static void Describe(TypeInfo<CustomInput>& type);

    Game::InputPreset PresetType() const override { return InputPreset::Custom; }
    void UpdateInput(InputArray&) override {}

    void OnPan(Vector2 value);
    void OnZoom(float value);
    void OnRotate(Vector2 value);
    void OnMove(Vector2 value);
    void OnAim(bool value);
    void OnFire(bool value);
    void OnCrouch(bool value);
    void OnWalk(bool value);
    void OnSprint(bool value);
    void OnJump(bool value);
    void OnDie(bool value);
    /// The ground point under a screen position; nothing is written when the ray meets no ground.
    void OnWaypoint(Vector2 screenPosition);

private:
    void OnCreate() override;
    void Write(InputType type, std::any value);
};

/// Turns the named axes and buttons into the input table once per frame, just before the current camera mode runs.
class InputManager : public Component {
public:
    static void Describe(TypeInfo<InputManager>& type);

    static constexpr float DoubleClickTimeout = 0.25f;

    /// Finds or makes "CameraInput" under the camera root.
    static Ref<InputManager> Instance();

    /// Throws outside the table.
    Input& GetInput(InputType type);
    /// The entry's value when it was written this frame, otherwise `defaultValue`. Throws when it holds another type.
    template <class T>
    T GetInput(InputType type, T defaultValue)
    {
        const Input& input = GetInput(type);
        return input.Valid ? std::any_cast<T>(input.Value) : defaultValue;
    }
    void SetInputPreset(Game::InputPreset preset);
    void EnableInputGroup(InputGroup group, bool enable);
    void ResetInputArray();
    InputArray& GetInputArray() { return inputs; }
    Ref<GameInput> GetInputPresetCurrent() const { return currInput; }
    void GameUpdate();

    Game::InputPreset InputPreset = Game::InputPreset::ThirdPerson;
    bool FilterInput = true;
    bool MobileInput = false;
    bool InEditor = false; ///< authored: the scene stands for the editor, where the mouse and keys are read
    bool IsValid = false;

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Ref<InputManager> instance;
    InputArray inputs;
    std::vector<Ref<GameInput>> GameInputs;
    Ref<GameInput> currInput;
};

} // namespace Game
