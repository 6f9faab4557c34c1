#pragma once

#include "platform/host/window.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/scene_test.h"

/// A world that is really drawn, into a small square picture.
class PictureTest : public SceneTest {
protected:
    static constexpr int side = 128;

    PictureTest()
    {
        Platform::Window::EnsureContext();
        Platform::Screen::Resize({side, side});
    }
    ~PictureTest() override { Platform::Screen::Resize(Platform::Screen::defaultSize); }

    /// Adds the camera that At and Seen refer to: 10 units before the origin, looking at it, against black.
    void AddCamera()
    {
        camera = Build<Platform::Camera>(
            R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"clearFlags": "SolidColor"}})");
    }

    /// An unlit square that faces that camera.
    static Platform::Ref<Platform::MeshRenderer> AddCard(Platform::Color color, Platform::Vector3 position = {},
                                                         float size = 2)
    {
        const auto card = Build<Platform::MeshRenderer>(
            R"({"MeshRenderer": {"mesh": "@shapes/quad", "materials": {"type": "Material", "shader": "Unlit"}}})");
        card->SharedMaterial()->SetMainColor(color);
        card->GetObject().SetPosition(position);
        card->GetObject().SetLocalScale(Platform::Vector3(size));
        return card;
    }

    void Draw() { picture = Platform::Graphics::Screenshot(side, side); }

    Platform::Color Pixel(int x, int y) const
    {
        const Platform::Rgba pixel = picture.At(x, y);
        return Platform::Color::Bytes(pixel.r, pixel.g, pixel.b, pixel.a);
    }

    /// The colour that the last picture has where the camera sees this point.
    Platform::Color At(Platform::Vector3 point) const
    {
        const Platform::Vector3 onScreen = camera->WorldToScreenPoint(point);
        return Pixel(Platform::FloorToInt(onScreen.x), Platform::FloorToInt(onScreen.y));
    }

    /// Draws, then looks.
    Platform::Color Seen(Platform::Vector3 point = {})
    {
        Draw();
        return At(point);
    }

    static float Brightness(Platform::Color color) { return (color.r + color.g + color.b) / 3; }

    static testing::AssertionResult Near(Platform::Color actual, Platform::Color expected)
    {
        if (Platform::Distance(actual.Rgb(), expected.Rgb()) < 0.06f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << actual.ToHex() << " is not " << expected.ToHex();
    }

    Platform::Ref<Platform::Camera> camera;
    Platform::Bitmap picture;
};
