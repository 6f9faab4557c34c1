#pragma once

#include "core/game.h"

namespace Game {

/// A trigger flag: an authored switch that runs its operation once, at the next frame, and springs back.
inline bool Consume(bool& flag)
{
    return std::exchange(flag, false);
}

namespace Tools {

/// Puts a copy of a template, or of each holder's respawner template, under every holder, and clears them again.
class PrefabsSetuper : public Component {
public:
    static void Describe(TypeInfo<PrefabsSetuper>& type);

    void SetMeUp();
    /// The copies of the last set-up that are still there.
    void DeleteLastCreated();
    /// Everything under the holders, whoever made it.
    void DeleteAllCreatedPrefabs();
    /// Shows or hides all holders.
    void ActivateHolder();

    const std::vector<Ref<Object>>& Created() const { return created; }

    Ref<Object> Prefab;
    std::vector<Ref<Object>> Holders;
    bool SetUp = false;                     ///< trigger: `SetMeUp`
    bool Clear = false;                     ///< trigger: `DeleteLastCreated`
    bool ClearAllCreated = false;           ///< trigger: `DeleteAllCreatedPrefabs`
    bool TogleEnableDisableHolders = false; ///< trigger: `ActivateHolder`

private:
    void OnFrame() override;

    bool holdersEnabled = true;
    std::vector<Ref<Object>> created;
};

/// Puts the player into another form and back.
class PlayerSwitchTest : public Component {
public:
    static void Describe(TypeInfo<PlayerSwitchTest>& type);

    void StartTest();
    void StopTest();

    Ref<Object> NewPlayerPref;
    bool testStart = false; ///< trigger: `StartTest`
    bool testStop = false;  ///< trigger: `StopTest`

private:
    void OnFrame() override;
};

/// Gives the current form another body, or a transforming form another transformation, as the authoring tools do.
class ModelSwitchTest : public Component {
public:
    static void Describe(TypeInfo<ModelSwitchTest>& type);

    /// The old body is hidden, not destroyed: the weapon slots still hold on to its hands.
    void SwitchModel();
    void SwitchTransformationModel();

    Ref<Object> NewModel;
    Ref<Object> NewTransformationModel;
};

/// Lists the item catalogue in the log, or empties it.
class TestItemSystem : public Component {
public:
    static void Describe(TypeInfo<TestItemSystem>& type);

    void ShowAllItems();
    void ClearAllItems();

    bool ShowItems = false;  ///< trigger: `ShowAllItems`
    bool ClearItems = false; ///< trigger: `ClearAllItems`

private:
    void OnFrame() override;
};

/// Floods the feed with a line a second and spins two widgets, to watch the HUD under load.
class TestUI : public Component {
public:
    static void Describe(TypeInfo<TestUI>& type);

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

    Ref<Object> UIObject;
    Ref<Object> UIObjectOnCanvas;
    bool work = false;
    bool rotate = false;
    bool rotateCanvas = false;
    float timer = 0; ///< seconds to the next feed line

private:
    void OnFrame() override;
};

// Markers kept for authors; they do nothing.
class DrawGizmoOnTransform : public Component {};
class LodEditorAll : public Component {};
class DebugController : public Component {};
class Namespace : public Component {};

} // namespace Tools
} // namespace Game
