#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// A developer's panel, described afresh in every frame with the functions of `DebugGui`. Panels lie over all canvases
/// and take the touches that land on them.
class DebugPanel : public Component {
public:
    virtual void OnDebugGui() = 0;

protected:
    // A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;
};

/// For use inside `OnDebugGui` only. Each control is one row, and returns whether the player changed or pressed it.
/// Controls are told apart by their labels; end a label with "##" and anything unique to repeat one in a window.
namespace DebugGui {

/// `area` is where it first appears, in pixels from the top left of the screen; a size of 0 fits the contents. A window
/// without a title is a plain box: no title bar, and no scroll bar.
void Window(const std::string& title, const Rect& area, const std::function<void()>& contents);
/// Puts the controls made by `contents` side by side.
void Row(const std::function<void()>& contents);
/// A heading that unfolds its contents.
void Foldout(const std::string& label, const std::function<void()>& contents);

void Label(const std::string& text, Color color = Color::white);
/// Large text for reading at arm's length: `size` pixels high in `color`, over a copy `shadowSize` pixels high in
/// `shadow`, moved `shadowOffset` pixels right and down.
void ShadowedLabel(const std::string& text, float size, Color color, float shadowSize, Color shadow,
                   float shadowOffset);
void Separator(const std::string& label = {});
bool Button(const std::string& label);
bool Toggle(const std::string& label, bool& value);
bool Slider(const std::string& label, float& value, float min, float max);
bool Slider(const std::string& label, int& value, int min, int max);
bool TextField(const std::string& label, std::string& text);
bool Selection(const std::string& label, int& index, std::span<const std::string> options);

/// Text without a window, `position` pixels from the top left of the screen.
void ScreenLabel(Vector2 position, const std::string& text, Color color = Color::white);

} // namespace DebugGui

} // namespace Platform
