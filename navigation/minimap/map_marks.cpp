/*
 * Draws world objects as icons on the map and swaps an icon for an arrow at the edge when its
 * object is out of view. A mark takes its settings from Setup, and Init then creates the icon
 * under the minimap's object. From there the late frame keeps the icon above its owner, while a
 * routine decides each frame between icon and arrow. Clickable marks add a collider and a button
 * to the icon, and the metro's mark turns those clicks into choosing a destination and riding
 * there.
 */
#include "navigation/minimap/map_marks.h"

#include "navigation/metro/metro.h"
#include "navigation/minimap/mini_map.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/effects/sprite_renderer.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "shell/toolkit/ui_effects.h"

namespace Game {

REGISTER_CLASS(MarkMiniMapConfig, Asset);
REGISTER_CLASS(MarkForMiniMap, Component);
REGISTER_CLASS(MarkButton, Component);
REGISTER_CLASS(ClickableMarkForMiniMap, MarkForMiniMap);
REGISTER_CLASS(MetroMarkForMiniMap, ClickableMarkForMiniMap);

namespace {

// Arrows are drawn pointing along their own up; this lays them flat on the map first.
const Quaternion& DefaultArrowRotation()
{
    static const Quaternion rotation = Euler(90, 0, 0);
    return rotation;
}

} // namespace

void MarkMiniMapConfig::Describe(TypeInfo<MarkMiniMapConfig>& type)
{
    type.Field("icon", &MarkMiniMapConfig::icon)
        .Field("arrowIcon", &MarkMiniMapConfig::arrowIcon)
        .Field("rotateArrow", &MarkMiniMapConfig::rotateArrow)
        .Field("fullMapArrow", &MarkMiniMapConfig::fullMapArrow)
        .Field("notFullMapVisibleRange", &MarkMiniMapConfig::notFullMapVisibleRange)
        .Field("iconColor", &MarkMiniMapConfig::iconColor)
        .Field("iconScale", &MarkMiniMapConfig::iconScale)
        .Field("arrowScale", &MarkMiniMapConfig::arrowScale)
        .Field("sortLayer", &MarkMiniMapConfig::sortLayer)
        .Field("highLight", &MarkMiniMapConfig::highLight)
        .Field("highLightScale", &MarkMiniMapConfig::highLightScale)
        .Field("scaleCounterReduction", &MarkMiniMapConfig::scaleCounterReduction);
}

void MarkForMiniMap::Describe(TypeInfo<MarkForMiniMap>& type)
{
    type.Field("IconImage", &MarkForMiniMap::IconImage)
        .Field("ArrowImage", &MarkForMiniMap::ArrowImage)
        .Field("RotateArrow", &MarkForMiniMap::RotateArrow)
        .Field("FullMapArrow", &MarkForMiniMap::FullMapArrow)
        .Field("NotFullMapVisibleRange", &MarkForMiniMap::NotFullMapVisibleRange)
        .Field("Color", &MarkForMiniMap::color)
        .Field("IconScale", &MarkForMiniMap::IconScale)
        .Field("ArrowScale", &MarkForMiniMap::ArrowScale)
        .Field("SortLayer", &MarkForMiniMap::SortLayer)
        .Field("highLight", &MarkForMiniMap::highLight)
        .Field("highLightScale", &MarkForMiniMap::highLightScale)
        .Field("ScaleCounterReduction", &MarkForMiniMap::ScaleCounterReduction)
        .Method("ShowIcon", &MarkForMiniMap::ShowIcon)
        .Method("HideIcon", &MarkForMiniMap::HideIcon)
        .Property("Drawing", &MarkForMiniMap::drawing)
        .Property("ArrowShown", &MarkForMiniMap::ArrowShown)
        .Property("Icon", &MarkForMiniMap::drawedIcon)
        .Property("Arrow", &MarkForMiniMap::drawedArrow);
}

// Call this before Init and before the mark is enabled. Sprites and colour are read when the map
// objects are made, SortLayer when Init works out the height, and ArrowImage when OnEnable decides
// whether to start the edge check. IconScale is read again in each late frame.
void MarkForMiniMap::Setup(const MarkMiniMapConfig& config)
{
    IconImage = config.icon;
    ArrowImage = config.arrowIcon;
    RotateArrow = config.rotateArrow;
    FullMapArrow = config.fullMapArrow;
    NotFullMapVisibleRange = config.notFullMapVisibleRange;
    color = config.iconColor;
    IconScale = config.iconScale;
    ArrowScale = config.arrowScale;
    SortLayer = config.sortLayer;
    highLight = config.highLight;
    highLightScale = config.highLightScale;
    ScaleCounterReduction = config.scaleCounterReduction;
}

// Without a minimap, parent stays empty and nothing is drawn; RotateIcon and SetIconColor try
// again later while there is no icon.
void MarkForMiniMap::Init()
{
    miniMap = MiniMap::Instance();
    if (!miniMap)
        return;
    parent = miniMap->GetObject();
    // The offset pulls the arrow's circle in from the edge of the view.
    visibleRange = miniMap->MiniMapOrthographicSize - MarkVisibleOffset;
    // SortLayer becomes height: with the map object at y = 100, layer 3 lies at 104 and layer 5 at
    // 106. The height is worked out here and not updated when the map object moves.
    iconY = SortLayer + parent->Position().y + 1;
    DrawIcon();
}

// Shared by icon and arrow. The renderer is handed back through the reference parameter, and it
// has to be set before the highlight ring is made, since the ring takes it as the sprite to
// follow.
Ref<Object> MarkForMiniMap::NewMapObject(std::string name, const Ref<Sprite>& sprite, Ref<SpriteRenderer>& renderer)
{
    const Ref<Object> made = Object::Create(std::move(name), parent);
    made->SetLayer(MMLayer);
    renderer = made->AddComponent<SpriteRenderer>([&](SpriteRenderer& drawn) {
        drawn.sprite = sprite;
        drawn.color = color;
        drawn.sortingOrder = 1;
        drawn.castsShadows = false;
        drawn.SetSharedMaterial(Assets::Load<Material>("navigation/map_icon"));
    });
    if (highLight && miniMap->m_HighLightPrefab) {
        // As a child of the new object, the ring moves, switches off and is destroyed along with
        // it.
        const Ref<Object> ring = Instantiate(miniMap->m_HighLightPrefab, {.parent = made});
        ring->SetLocalPosition({});
        ring->SetLocalScale({1, 1, 1});
        // The ring pulses in the colour of what it lies under, and so fades with it when the mark is hidden.
        if (const Ref<CircleHighlight> pulse = ring->GetComponent<CircleHighlight>())
            pulse->m_ControlSpriteRender = renderer;
    }
    return made;
}

// Repeated calls are harmless: an icon that exists is kept.
void MarkForMiniMap::DrawIcon()
{
    if (drawedIcon || !parent)
        return;
    const Vector3 at = GetObject().Position();
    drawedIcon = NewMapObject("MapIcon", IconImage, drawedIconSprite);
    drawedIcon->SetPosition({at.x, iconY, at.z});
    drawedIcon->SetLocalEulerAngles({90, 0, 0});
    drawedIcon->SetLocalScale(Vector3(IconScale));
    drawing = true;
}

// Icon and arrow take turns, so one is switched off when the other is on. With draw false the
// position is ignored, which is why the caller may pass an empty one. The arrow is created at the
// first call that gets this far, whichever way draw is set.
void MarkForMiniMap::DrawArrow(Vector3 position, bool draw)
{
    if (!drawing || !parent)
        return;
    if (!drawedArrow) {
        drawedArrow = NewMapObject("ArrowIcon", ArrowImage, drawedArrowSprite);
        drawedArrow->SetLocalEulerAngles({-90, 0, 180});
        drawedArrow->SetLocalScale(Vector3(ArrowScale));
    }
    if (draw) {
        drawedArrow->SetPosition({position.x, iconY, position.z});
        const Vector3 at = GetObject().Position();
        // Both ends lie at iconY, so the arrow turns about the vertical alone.
        const Vector3 towards = Vector3{at.x, iconY, at.z} - drawedArrow->Position();
        // A direction of almost no length gives no heading, so the arrow keeps its last rotation.
        if (RotateArrow && Length(towards) > negligibleLength)
            drawedArrow->SetRotation(LookRotation(towards) * DefaultArrowRotation());
    }
    drawedArrow->SetActive(draw);
    if (drawedIcon)
        drawedIcon->SetActive(!draw);
}

// Reads the arrow's own switch, not its transparency: an arrow faded out by HideIcon still counts
// as shown.
bool MarkForMiniMap::ArrowShown() const
{
    return drawedArrow && drawedArrow->IsActiveSelf();
}

// Starts from the mark's base colour, so a tint set on the sprite by SetIconColor is replaced
// here.
void MarkForMiniMap::SetAlpha(float alpha)
{
    for (const Ref<SpriteRenderer>& renderer : {drawedIconSprite, drawedArrowSprite})
        if (renderer)
            renderer->color = color.WithAlpha(alpha);
}

void MarkForMiniMap::ShowIcon()
{
    drawing = true;
    SetAlpha(1);
}

// Hides by transparency because the objects' active switches already serve to choose between icon
// and arrow. Clearing drawing also stops DrawArrow and the late-frame update from touching them.
void MarkForMiniMap::HideIcon()
{
    drawing = false;
    SetAlpha(0);
}

void MarkForMiniMap::RotateIcon(Vector3 eulerRotation)
{
    if (!drawedIcon)
        Init();
    // Just the y angle counts: a heading of 30 degrees gives a local rotation of (90, 180, 150).
    if (drawedIcon)
        drawedIcon->SetLocalEulerAngles({90, 180, 180 - eulerRotation.y});
}

void MarkForMiniMap::OnEnable()
{
    ShowIcon();
    // A mark given its arrow sprite while already enabled starts the check the next time it is
    // enabled.
    if (ArrowImage)
        arrowCheck = StartRoutine(CheckEdgeArrow());
}

void MarkForMiniMap::OnDisable()
{
    HideIcon();
    arrowCheck.Stop();
}

// The wait comes first, so the first check falls a frame after enabling. The loop has no end of
// its own and runs until OnDisable stops it.
Routine MarkForMiniMap::CheckEdgeArrow()
{
    for (;;) {
        co_await NextFrame();
        CheckEdgeArrowOnce();
    }
}

// Distances are measured on the ground plane. With a visible range of 40, the target at the origin
// and the mark at (30, 0, 40), the distance is 50, so the arrow goes to x = 24, z = 32. If
// NotFullMapVisibleRange were 45, no arrow would show unless FullMapArrow were set.
void MarkForMiniMap::CheckEdgeArrowOnce()
{
    if (!miniMap)
        return;
    target = miniMap->Target;
    if (!target)
        return;
    const Vector3 from = target->Position();
    const Vector3 at = GetObject().Position();
    const Vector3 flat{at.x - from.x, 0, at.z - from.z};
    const float distanceSquared = LengthSquared(flat);
    const bool near = FullMapArrow || distanceSquared < NotFullMapVisibleRange * NotFullMapVisibleRange;
    // Passing the first test means the distance is above zero, so Normalized gets a usable vector.
    // On the full-screen map the arrow gives way to the icon.
    if (distanceSquared > visibleRange * visibleRange && !miniMap->IsFullScreen && near)
        DrawArrow(from + visibleRange * Normalized(flat), true);
    else
        DrawArrow({}, false);
}

void MarkForMiniMap::OnLateFrame()
{
    const Vector3 at = GetObject().Position();
    if (DebugDraw::IsVisible())
        DebugDraw::WireSphere(at, 1, Color{0, 1, 1, 1});
    if (!drawing || !drawedIcon || !miniMap)
        return;
    drawedIcon->SetPosition({at.x, iconY, at.z});
    // On the full-screen map icons grow with the size of the view. An IconScale of 60, a map size
    // of 500 and a reduction of 10 give 60 + 50 = 110. A reduction below 1 counts as 1, which
    // prevents division by zero.
    const float scale = miniMap->IsFullScreen ? IconScale + miniMap->CurrentSize() /
                                                                static_cast<float>(std::max(ScaleCounterReduction, 1))
                                              : IconScale;
    drawedIcon->SetLocalScale(Vector3(scale));
}

// Icon and arrow hang under the minimap's object, not under the mark, so they would outlive it if
// not destroyed here.
void MarkForMiniMap::OnDestroy()
{
    Destroy(drawedIcon);
    Destroy(drawedArrow);
}

void ClickableMarkForMiniMap::DrawIcon()
{
    // The base method also stops at an existing icon, but without this test a second collider and
    // button would be added to it.
    if (drawedIcon)
        return;
    MarkForMiniMap::DrawIcon();
    if (!drawedIcon)
        return;
    const Vector2 size = drawedIconSprite ? drawedIconSprite->Size() : Vector2(1, 1);
    drawedIcon->AddComponent<BoxCollider>([&](BoxCollider& box) {
        box.SetSize({ColliderScaleRate * size.x, ColliderScaleRate * size.y, 0.01f});
    });
    drawedIcon->AddComponent<MarkButton>([this](MarkButton& button) { button.Init(this); });
}

void MetroMarkForMiniMap::Describe(TypeInfo<MetroMarkForMiniMap>& type)
{
    type.Field("MainMetro", &MetroMarkForMiniMap::MainMetro)
        .Method("Select", &MetroMarkForMiniMap::Select)
        .Method("SetCurrent", &MetroMarkForMiniMap::SetCurrent)
        .Method("DisableSelected", &MetroMarkForMiniMap::DisableSelected)
        .Property("IconColor", &MetroMarkForMiniMap::IconColor);
}

// The first click on a station chooses it and a second one rides there. Clicks outside a ride are
// ignored.
void MetroMarkForMiniMap::MarckOnClick()
{
    if (!GlobalComponent::MetroManager::InstanceExists())
        return;
    GlobalComponent::MetroManager& metro = *GlobalComponent::MetroManager::Instance();
    if (!metro.InMetro || !MainMetro)
        return;
    if (metro.TerminusMetro == MainMetro)
        metro.TakeTheSubway();
    else
        metro.SetTerminus(MainMetro);
    // Repaints after either branch, since a ride changes the current station and empties the
    // choice.
    if (const Ref<GlobalComponent::MetroPanel> panel = GlobalComponent::MetroPanel::Instance())
        panel->CheckSelected();
}

// Tints the drawn sprite and leaves the base colour alone. The icon is created first if it does
// not exist yet.
void MetroMarkForMiniMap::SetIconColor(const Color& tint)
{
    if (!drawedIcon)
        Init();
    if (drawedIconSprite)
        drawedIconSprite->color = tint;
}

Color MetroMarkForMiniMap::IconColor() const
{
    return drawedIconSprite ? drawedIconSprite->color : color;
}

// Has no effect before the icon is drawn, and the sprite is not remembered: an icon made later
// starts with IconImage.
void MetroMarkForMiniMap::SetMetroSprite(Ref<Sprite> sprite)
{
    if (drawedIconSprite)
        drawedIconSprite->sprite = std::move(sprite);
}

// The argument is unused; the sprite comes from IconImage.
void MetroMarkForMiniMap::SetNormalSprite(Ref<Sprite>)
{
    if (drawedIconSprite)
        drawedIconSprite->sprite = IconImage;
    if (drawedIcon)
        drawedIcon->SetLocalScale(Vector3(IconScale));
    DisableSelected();
}

void MarkButton::Describe(TypeInfo<MarkButton>& type)
{
    type.Field("mark", &MarkButton::mark).Method("OnMarkClick", &MarkButton::OnMarkClick);
}

// Passes a click on the icon's map object to the mark that owns it.
void MarkButton::OnMarkClick()
{
    if (mark)
        mark->MarckOnClick();
}

} // namespace Game
