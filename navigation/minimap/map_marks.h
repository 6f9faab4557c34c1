// Icons that stand for world objects on the map, and the arrows that point to those beyond the small map's edge.
#pragma once

#include "core/game.h"
#include "platform/math/color.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
} // namespace Platform

namespace Game::GlobalComponent {
class Metro;
}

namespace Game {

class MiniMap;

/// A preset of a mark's look, copied into a mark by `MarkForMiniMap::Setup`.
class MarkMiniMapConfig : public Asset {
public:
    static void Describe(TypeInfo<MarkMiniMapConfig>& type);

    Ref<Sprite> icon;
    Ref<Sprite> arrowIcon; ///< without it the mark never shows an arrow
    bool rotateArrow = true;
    bool fullMapArrow = true; ///< false: an arrow only nearer than `notFullMapVisibleRange`
    float notFullMapVisibleRange = 0;
    Color iconColor{1, 1, 1, 1};
    float iconScale = 50;
    float arrowScale = 90;
    float sortLayer = 0; ///< height over the map: higher icons cover lower ones
    bool highLight = false;
    float highLightScale = 1;
    int scaleCounterReduction = 8; ///< divides the icons' growth on the full map
};

/// Puts an icon for its object on the map layer and keeps it over the object. On the small map, a mark beyond the
/// visible circle shows as an arrow on the circle's edge instead.
class MarkForMiniMap : public Component {
public:
    static constexpr int MMLayer = 21;
    static constexpr float MarkVisibleOffset = 13;

    static void Describe(TypeInfo<MarkForMiniMap>& type);

    void Setup(const MarkMiniMapConfig& config);
    void Init();
    virtual void DrawIcon();
    void DrawArrow(Vector3 position, bool draw);
    void ShowIcon();
    void HideIcon();
    void RotateIcon(Vector3 eulerRotation);
    virtual void MarckOnClick() {}

    bool IsDrawing() const { return drawing; }
    bool ArrowShown() const;
    Ref<Object> Icon() const { return drawedIcon; }
    Ref<Object> Arrow() const { return drawedArrow; }

    Ref<Sprite> IconImage;
    Ref<Sprite> ArrowImage;
    bool RotateArrow = true;
    bool FullMapArrow = true;
    float NotFullMapVisibleRange = 0;
    Platform::Color color{1, 1, 1, 1}; ///< tint of icon and arrow
    float IconScale = 50;
    float ArrowScale = 90;
    float SortLayer = 0;
    bool highLight = false;
    float highLightScale = 1;
    int ScaleCounterReduction = 8;

protected:
    Ref<Object> NewMapObject(std::string name, const Ref<Sprite>& sprite, Ref<SpriteRenderer>& renderer);

    Ref<Object> drawedIcon;
    Ref<Object> drawedArrow;
    Ref<SpriteRenderer> drawedIconSprite;
    Ref<SpriteRenderer> drawedArrowSprite;
    bool drawing = false;
    float iconY = 0;
    Ref<Object> target;
    Ref<Object> parent;
    float visibleRange = 0;
    Ref<MiniMap> miniMap;

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    Routine CheckEdgeArrow();
    void CheckEdgeArrowOnce();
    void SetAlpha(float alpha);
    RoutineHandle arrowCheck;
};

/// An icon on the map that a tap can reach: a box across it, and a button that hands the tap to its mark.
class ClickableMarkForMiniMap : public MarkForMiniMap {
public:
    static constexpr float ColliderScaleRate = 2;

    void DrawIcon() override;
};

/// A metro station's mark. While the hero rides, a tap chooses the station, and a second tap on it sets off.
class MetroMarkForMiniMap : public ClickableMarkForMiniMap {
public:
    static void Describe(TypeInfo<MetroMarkForMiniMap>& type);

    void MarckOnClick() override;
    void Select() { Tint({0, 1, 0, 1}); }
    void SetCurrent() { Tint({2, 0.92156863f, 0.015686275f, 2}); }
    void DisableSelected() { Tint({1, 1, 1, 1}); }
    void SetMetroSprite(Ref<Sprite> sprite);
    void SetNormalSprite(Ref<Sprite> sprite);
    void SetIconColor(const Color& tint);
    Color IconColor() const;
    void SetIconScale(float scale) { IconScale = scale; }

    Ref<GlobalComponent::Metro> MainMetro;

private:
    void Tint(const Color& tint) { SetIconColor(tint); }
};

/// Sits on a clickable icon and hands a click on the map to its mark.
class MarkButton : public Component {
public:
    static void Describe(TypeInfo<MarkButton>& type);

    void Init(Ref<MarkForMiniMap> owner) { mark = std::move(owner); }
    void OnMarkClick();

    Ref<MarkForMiniMap> mark;
};

} // namespace Game
