#pragma once

#include "platform/render/renderer.h"
#include "platform/ui/text/font.h"
#include "platform/ui/widget.h"

namespace Platform {

struct TextLayout;

/// Outlined text in the world, with the tags of a `Text`. It is read by a camera that looks along the object's forward
/// axis.
class WorldText : public Renderer {
public:
    static void Describe(TypeInfo<WorldText>& type);

    WorldText();
    ~WorldText() override;

    Bounds WorldBounds() override;
    Shape ShapeFor(const Viewpoint& viewpoint) override;

    std::string text;
    float size = 0.3f; ///< units
    Color color = Color::white;
    Weight weight = Weight::Bold;
    Ref<Font> font;                 ///< empty for the theme's
    Anchor anchor = Anchor::Center; ///< the point of the text that lies on the object
    bool facesCamera = false;

private:
    struct Built;

    Material& DefaultMaterial() const override;
    const TextLayout& CurrentLayout();
    void BuildMesh();

    std::unique_ptr<Built> built;
};

} // namespace Platform
