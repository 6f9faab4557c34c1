/*
 * Feeds Dear ImGui from the platform's devices and turns its output into triangles for a DrawList.
 * Before the layout RunPanels passes input to the Session, starts a library frame, lets the
 * enabled panels describe themselves and ends the frame. Covers and AddTo then read that result,
 * and do so only if `ran` says the latest run finished. The Session is made when the first panel
 * needs it and lasts until the reset phase. Points change between the screen's upward y and the
 * library's downward y in Flipped.
 */
#include "platform/ui/drawing/debug_gui_backend.h"

#include "platform/base/guard.h"
#include "platform/data/content_files.h"
#include "platform/device/screen.h"
#include "platform/input/devices.h"
#include "platform/scene/frame.h"
#include "platform/ui/debug_gui.h"
#include "platform/ui/drawing/draw_list.h"
#include "platform/ui/enabled_parts.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace Platform {
namespace {

constexpr std::string_view fontPath = "fonts/regular.ttf";
constexpr float fontPixels = 18;

// Each Key value doubles as a slot in the library's array of held keys: the constructor maps the
// slots and FeedInput fills them. The values must therefore stay within that array.
constexpr std::pair<ImGuiKey, Key> editingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},        {ImGuiKey_Delete, Key::Delete},       {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},  {ImGuiKey_Backspace, Key::Backspace},
};

/// The library counts from the top left.
Vector2 Flipped(Vector2 point)
{
    // Undoes itself, so it serves both ways: on a screen 1080 high, y 100 becomes 980, and 980
    // becomes 100.
    return {point.x, Screen::Size().y - point.y};
}

class Session {
public:
    Session() : context(ImGui::CreateContext()), fontFile(ContentFiles::Read(fontPath))
    {
        ImGuiIO& io = ImGui::GetIO();
        // Keeps the library from saving window positions to a file and loading them back.
        io.IniFilename = nullptr;
        for (const auto& [own, key] : editingKeys)
            io.KeyMap[own] = static_cast<int>(key);
        ImGui::GetStyle().WindowRounding = 8;
        ImGui::GetStyle().FrameRounding = 4;
        ImGui::GetStyle().FramePadding = {8, 6};
        LoadFont(*io.Fonts);
    }

    // A copy would destroy the same context a second time.
    Session(const Session&) = delete;
    ~Session() { ImGui::DestroyContext(context); }

    void Run(std::span<const Ref<DebugPanel>> panels)
    {
        // Input has to be in place before NewFrame, which works out hovering and clicks from it.
        FeedInput(ImGui::GetIO());
        ImGui::NewFrame();
        for (const Ref<DebugPanel>& panel : panels) {
            // A panel that ran earlier in this loop may have disabled this one.
            if (panel->IsActiveAndEnabled())
                Guarded(panel, [&] { panel->OnDebugGui(); });
        }
        // Leaves the draw data that AddTo reads, valid until the next NewFrame.
        ImGui::Render();
    }

    bool Covers(Vector2 point) const
    {
        const Vector2 own = Flipped(point);
        return std::ranges::any_of(context->Windows, [&](const ImGuiWindow* window) {
            // The library keeps windows that are no longer described, so those not active must be
            // left out.
            return window->Active && !window->Hidden && window->Rect().Contains(ImVec2(own.x, own.y));
        });
    }

    void AddTo(DrawList& list) const
    {
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount)) {
            for (const ImDrawCmd& command : source->CmdBuffer)
                AddCommand(list, *source, command);
        }
    }

private:
    void LoadFont(ImFontAtlas& atlas)
    {
        ImFontConfig config;
        // The atlas borrows the bytes of `fontFile`, which therefore stays a member; the
        // destructor ends the context before that string goes.
        config.FontDataOwnedByAtlas = false;
        atlas.AddFontFromMemoryTTF(fontFile.data(), static_cast<int>(fontFile.size()), fontPixels, &config,
                                   atlas.GetGlyphRangesCyrillic());
        unsigned char* alphas = nullptr;
        Vector2Int size;
        // This also builds the atlas, which must happen before the first NewFrame.
        atlas.GetTexDataAsAlpha8(&alphas, &size.x, &size.y);
        Bitmap picture(size.x, size.y);
        for (Rgba& pixel : picture.Pixels())
            pixel.a = *alphas++;
        fontTexture = Assets::Create<Texture>(std::move(picture));
        fontTexture->mipmaps = false;
    }

    static void FeedInput(ImGuiIO& io)
    {
        io.DisplaySize = {Screen::Size().x, Screen::Size().y};
        // The library does not accept a time step of zero after its first frame.
        io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);

        const std::span<const Touch> touches = Devices::Touches();
        // The first finger leads, and the mouse position counts while nothing touches.
        const Vector2 position = Flipped(touches.empty() ? Devices::MousePosition() : touches[0].position);
        io.MousePos = {position.x, position.y};
        // A touch that has just ended still gives its position but counts as up, so the release
        // lands on the control under it.
        io.MouseDown[0] = !touches.empty() && touches[0].phase < TouchPhase::Ended;
        io.MouseWheel = Devices::WheelDelta();
        for (const auto& [own, key] : editingKeys)
            io.KeysDown[static_cast<int>(key)] = Devices::KeyHeld(key);
        io.AddInputCharactersUTF8(Devices::TypedText().c_str());
    }

    void AddCommand(DrawList& list, const ImDrawList& source, const ImDrawCmd& command) const
    {
        const ImVec4& clip = command.ClipRect;
        // The clip holds left, top, right and bottom. Flipping swaps top and bottom, so w gives
        // the lower edge: on a screen 1080 high, 100 to 300 becomes 780 to 980.
        const DrawList::State state{
            {}, fontTexture, Rect::FromMinMax(Flipped({clip.x, clip.w}), Flipped({clip.z, clip.y}))};
        for (unsigned first = 0; first < command.ElemCount; first += 3) {
            std::array<UiVertex, 3> corners;
            for (unsigned i = 0; i < corners.size(); ++i)
                corners[i] = Convert(source.VtxBuffer[source.IdxBuffer[command.IdxOffset + first + i]]);
            // Triangles of one command share a state, so AddFan joins them into one batch.
            list.AddFan(state, corners);
        }
    }

    static UiVertex Convert(const ImDrawVert& vertex)
    {
        // Red sits in the lowest byte, and each shift is cut down to 8 bits: 0x80402010 gives red
        // 16, green 32, blue 64 and alpha 128.
        const glm::u8vec4 color(vertex.col, vertex.col >> 8, vertex.col >> 16, vertex.col >> 24);
        return {.position = Flipped({vertex.pos.x, vertex.pos.y}),
                .uv = {vertex.uv.x, vertex.uv.y},
                .halfSize = Vector2(1), // every pixel is inside the shape
                .kind = static_cast<float>(UiVertex::Kind::Picture),
                .color = color,
                .borderColor = color};
    }

    ImGuiContext* context;
    std::string fontFile;
    Ref<Texture> fontTexture;
};

std::optional<Session> session;
bool ran = false; ///< in the latest frame

void RunPanels()
{
    // A copy, as panels may enable or disable others while they run.
    const std::vector<Ref<DebugPanel>> panels = EnabledOnes<DebugPanel>();
    // Cleared first, so that with no panels left the draw data of an earlier frame is neither
    // drawn nor hit.
    ran = false;
    if (panels.empty())
        return;
    if (!session)
        session.emplace();
    session->Run(panels);
    ran = true;
}

// Before the layout, which then takes in whatever a panel has changed.
const PhaseHook run(Phase::Layout, &RunPanels, -1);
const PhaseHook reset(Phase::Reset, [] {
    session.reset();
    ran = false;
});

} // namespace

bool DebugGuiBackend::Covers(Vector2 point)
{
    return ran && session->Covers(point);
}

void DebugGuiBackend::AddTo(DrawList& list)
{
    if (ran)
        session->AddTo(list);
}

} // namespace Platform
