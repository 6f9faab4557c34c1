#pragma once

#include "core/game.h"
#include "platform/input/pointer.h"
#include "shell/toolkit/transitors.h"

namespace Platform {
class Image;
class Widget;
} // namespace Platform

namespace Game {

/// A volume or level shown as a row of cells, of which the first few are lit. A press or a drag lights the cells up
/// to the one under the finger.
class DiscreteSlider : public Component, public PointerDownHandler, public DragHandler {
public:
    static void Describe(TypeInfo<DiscreteSlider>& type);

    float Value() const { return m_Value; }
    void SetValue(float value);
    int VisibleValue() const { return m_VisableValue; }
    void SetVisibleValue(int count);
    float MinValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    int VisibleMaxValue() const { return m_VisibleMaxValue; }
    void SetVisibleMaxValue(int count);
    void ChangeValueBy(float delta) { SetValue(m_Value + delta); }
    void ChangeVisibleValueBy(int delta) { SetVisibleValue(m_VisableValue + delta); }
    const std::vector<Ref<Image>>& CellImages();
    /// Lights the cell under the pointer, whether or not the slider is interactable.
    void EventHandler(const Pointer& pointer);

    void OnPointerDown(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override { OnPointerDown(pointer); }
    void OnDrag(const Pointer& pointer) override { OnPointerDown(pointer); }
    void OnEndDrag(const Pointer& pointer) override { OnPointerDown(pointer); }

    bool m_Interactable = false;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    int m_VisibleMaxValue = 1;
    float m_Value = 0;
    ImageTransitor m_Effect;          ///< draws every cell, activated while it is lit
    std::vector<Ref<Object>> m_Cells; ///< at least one; copies of the first are added to reach `m_VisibleMaxValue`
    BoundEvent<float> m_onValueChanged;

private:
    void OnCreate() override;
    void RebuildCells();
    int CellsFor(float value) const;
    float ValueFor(int count) const;
    void Redraw();
    int CellUnder(Vector2 screenPosition) const;

    int m_VisableValue = 0;
    // Rebuilt together, in cell order: each accepted cell's image, its own rectangle and the cell itself.
    std::vector<Ref<Image>> m_CellImages;
    std::vector<Ref<Widget>> m_CellRectTransforms;
    std::vector<Ref<Object>> m_ImageFeedback;
    bool built = false;
};

} // namespace Game
