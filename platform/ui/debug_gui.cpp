/*
 * Draws developer panels with Dear ImGui: thin wrappers turn a label and a value into a library
 * call, made anew in each frame. Enabled panels put themselves in a shared list, which the backend
 * runs. Labels, buttons and fields go through BeginControl, which uses controlsInRow to decide
 * whether a control opens a line or joins the one before. Wrappers that take a callback run it
 * through Guarded, so that what they opened is closed again.
 */
#include "platform/ui/debug_gui.h"

#include "platform/base/guard.h"
#include "platform/ui/enabled_parts.h"

#include <imgui.h>

namespace Platform {
namespace {

constexpr float labelWidth = 130;
constexpr float fieldWidth = 200;
// Room added to the present text in each call, so it is no fixed limit on how long a text can
// grow.
constexpr size_t longestText = 512;

/// How many controls the open row has so far.
std::optional<int> controlsInRow;

ImVec4 Convert(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

void BeginControl()
{
    // Without a value no row is open and each control keeps its own line. In a row the first
    // control raises the count to 1 and stays put; from 2 on, each joins the line before it.
    if (controlsInRow && ++*controlsInRow > 1)
        ImGui::SameLine();
}

/// Writes the label in its column, and returns a name for the field that follows which shows nothing itself.
std::string BeginField(const std::string& label)
{
    BeginControl();
    const std::string shown = label.substr(0, label.find("##"));
    if (!shown.empty()) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(shown.c_str());
        // A label 50 wide is followed by a gap of 80, so its field starts at 130; one 140 wide
        // gets the usual item spacing instead of a gap of -10.
        ImGui::SameLine(0,
                        std::max(labelWidth - ImGui::CalcTextSize(shown.c_str()).x, ImGui::GetStyle().ItemSpacing.x));
    }
    ImGui::SetNextItemWidth(controlsInRow ? fieldWidth / 3 : fieldWidth);
    // The library hides what follows "##" but still tells fields apart by it.
    return "##" + label;
}

} // namespace

REGISTER_CLASS(DebugPanel, Component);

void DebugPanel::OnEnable()
{
    EnabledOnes<DebugPanel>().push_back(this);
}

void DebugPanel::OnDisable()
{
    std::erase(EnabledOnes<DebugPanel>(), this);
}

void DebugGui::Window(const std::string& title, const Rect& area, const std::function<void()>& contents)
{
    // Applied once, so that a window the player has moved stays where it was put.
    ImGui::SetNextWindowPos({area.x, area.y}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({area.width, area.height}, ImGuiCond_Once);
    // The library needs a name that is not empty. Untitled windows therefore share one identity,
    // and the contents of two of them land in the same window.
    const std::string name = title.empty() ? "##" : title;
    ImGuiWindowFlags flags = area.IsEmpty() ? ImGuiWindowFlags_AlwaysAutoResize : 0;
    if (title.empty())
        flags |= ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoScrollbar;
    // A fault must not skip the window's end.
    if (ImGui::Begin(name.c_str(), nullptr, flags))
        Guarded({}, contents);
    ImGui::End();
}

void DebugGui::Row(const std::function<void()>& contents)
{
    BeginControl();
    // A nested row counts from 0 on its own, and the outer count comes back afterwards; the inner
    // row takes the place of one control in the outer.
    const std::optional<int> outer = std::exchange(controlsInRow, 0);
    Guarded({}, contents);
    controlsInRow = outer;
}

void DebugGui::Foldout(const std::string& label, const std::function<void()>& contents)
{
    // A folded node must not be popped, hence the early return.
    if (!ImGui::TreeNodeEx(label.c_str(), ImGuiTreeNodeFlags_Framed))
        return;
    Guarded({}, contents);
    ImGui::TreePop();
}

void DebugGui::Label(const std::string& text, Color color)
{
    BeginControl();
    // Passed as an argument, so that a percent sign in the text is not read as a format.
    ImGui::TextColored(Convert(color), "%s", text.c_str());
}

void DebugGui::ShadowedLabel(const std::string& text, float size, Color color, float shadowSize, Color shadow,
                             float shadowOffset)
{
    BeginControl();
    ImFont* font = ImGui::GetFont();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    draw.AddText(font, shadowSize, {at.x + shadowOffset, at.y + shadowOffset}, ImGui::GetColorU32(Convert(shadow)),
                 text.c_str());
    draw.AddText(font, size, at, ImGui::GetColorU32(Convert(color)), text.c_str());
    // Lines follow each other at the text's own height; the shadow's overhang stays within the spacing.
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
    // Text put straight into the draw list takes no part in the layout; without this the next
    // control would be drawn over it.
    ImGui::Dummy({extent.x + shadowOffset, extent.y});
}

void DebugGui::Separator(const std::string& label)
{
    ImGui::Separator();
    if (!label.empty())
        ImGui::TextDisabled("%s", label.c_str());
}

bool DebugGui::Button(const std::string& label)
{
    BeginControl();
    return ImGui::Button(label.c_str());
}

bool DebugGui::Toggle(const std::string& label, bool& value)
{
    return ImGui::Checkbox(BeginField(label).c_str(), &value);
}

bool DebugGui::Slider(const std::string& label, float& value, float min, float max)
{
    return ImGui::SliderFloat(BeginField(label).c_str(), &value, min, max, "%.3f", ImGuiSliderFlags_AlwaysClamp);
}

bool DebugGui::Slider(const std::string& label, int& value, int min, int max)
{
    return ImGui::SliderInt(BeginField(label).c_str(), &value, min, max, "%d", ImGuiSliderFlags_AlwaysClamp);
}

bool DebugGui::TextField(const std::string& label, std::string& text)
{
    std::string buffer = text;
    // The added zeros end the string and leave space to type: 5 bytes of text give a buffer of
    // 517, which holds up to 516 bytes and a final zero.
    buffer.resize(text.size() + longestText);
    if (!ImGui::InputText(BeginField(label).c_str(), buffer.data(), buffer.size()))
        return false;
    text = buffer.c_str();
    return true;
}

bool DebugGui::Selection(const std::string& label, int& index, std::span<const std::string> options)
{
    // These point into the strings of `options`, which must stay unchanged until Combo returns.
    std::vector<const char*> names;
    for (const std::string& option : options)
        names.push_back(option.c_str());
    return ImGui::Combo(BeginField(label).c_str(), &index, names.data(), static_cast<int>(names.size()));
}

void DebugGui::ScreenLabel(Vector2 position, const std::string& text, Color color)
{
    ImGui::GetForegroundDrawList()->AddText({position.x, position.y}, ImGui::GetColorU32(Convert(color)), text.c_str());
}

} // namespace Platform
