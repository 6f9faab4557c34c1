/*
 * Checks how image transitors merge and apply their colours and sprites, how a held button
 * repeats, and how an image effect swaps the material of its image and eases its strength. The
 * transitor tests work on plain values and a bare image, without frames. The others build a canvas
 * from JSON and step the clock, because repeats and easing advance with time. For the effect the
 * order of calls counts: it reads the image's material at the moment it is switched on.
 */
#include "platform/host/window.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "shell/toolkit/button_behaviours.h"
#include "shell/toolkit/transitors.h"
#include "shell/toolkit/ui_effects.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using TransitorsTest = GameTest;

TEST_F(TransitorsTest, MergingTakesEachFlagsDataFromTheSideThatHasIt)
{
    // Each side brings its own flag, data and default sprite, so every part of the merged result
    // shows which side it came from.
    const Ref<Sprite> first = Assets::Create<Sprite>(), second = Assets::Create<Sprite>(),
                      on = Assets::Create<Sprite>();
    ImageTransitor tint;
    tint.m_Transition = ImageTransition::ColorTint;
    tint.m_ColorTintData = {.m_ActivateColor = Color{1, 0, 0, 1}, .m_DeactivateColor = Color{0, 0, 1, 1}};
    tint.m_DefaultSprite = first;
    ImageTransitor swap;
    swap.m_Transition = ImageTransition::SpriteSwap;
    swap.m_SpriteSwapData = {.m_ActivateSprite = on, .m_DeactivateSprite = second};
    swap.m_DefaultSprite = second;

    const ImageTransitor merged = tint + swap;
    EXPECT_TRUE(ImageTransitionExtension::HasFlag(merged.Transition(), ImageTransition::ColorTint));
    EXPECT_TRUE(ImageTransitionExtension::HasFlag(merged.Transition(), ImageTransition::SpriteSwap));
    EXPECT_EQ(merged.m_ColorTintData.m_ActivateColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(merged.m_SpriteSwapData.m_ActivateSprite, on);
    EXPECT_EQ(merged.m_DefaultSprite, second) << "the right's default sprite when it has one";
    EXPECT_EQ(merged.Sprite(), on) << "an item's icon is the activated sprite of a swap";

    const Ref<Image> image = Make<Image>();
    // Switched to inactive, the merged transitor writes the values of both flags, the blue tint
    // and the deactivated sprite. CheckActivate then compares the image with what a state would
    // have written: false matches, true does not, and a null image matches nothing.
    merged.SetActivate(image.Get(), false);
    EXPECT_EQ(image->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(image->sprite, second);
    EXPECT_TRUE(merged.CheckActivate(image.Get(), false));
    EXPECT_FALSE(merged.CheckActivate(image.Get(), true));
    EXPECT_FALSE(merged.CheckActivate(nullptr, false));
}

TEST_F(TransitorsTest, WithoutFlagsOnlyTheDefaultSpriteIsWrittenAndCompared)
{
    ImageTransitor plain;
    plain.m_DefaultSprite = Assets::Create<Sprite>();
    const Ref<Image> image = Make<Image>();
    // Set beforehand, so that a tint written by mistake would show.
    image->color = Color{0.5f, 0.5f, 0.5f, 1};
    plain.SetActivate(image.Get(), true);
    EXPECT_EQ(image->sprite, plain.m_DefaultSprite);
    EXPECT_EQ(image->color, (Color{0.5f, 0.5f, 0.5f, 1})) << "the colour is left alone";
    // Without flags both states look the same, so an image written as active also passes as
    // inactive.
    EXPECT_TRUE(plain.CheckActivate(image.Get(), false));
}

TEST_F(TransitorsTest, ADependenceTransitorOverridesOnlyItsOwnFlags)
{
    // The background has only a swap of its own and the added transitor only a tint, so a correct
    // result needs the colour from one and the sprite from the other.
    ActivableImage background;
    background.m_Image = Make<Image>();
    background.m_Transitor.m_Transition = ImageTransition::SpriteSwap;
    background.m_Transitor.m_SpriteSwapData.m_ActivateSprite = Assets::Create<Sprite>();
    ImageDependenceTransitor selected;
    selected.m_Transition = ImageTransition::ColorTint;
    selected.m_ColorTintData.m_ActivateColor = Color{0, 1, 0, 1};
    background.AddTransitor(static_cast<ImageTransitor>(selected));
    background.SetActivate(true);
    EXPECT_EQ(background.m_Image->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(background.m_Image->sprite, background.m_Transitor.m_SpriteSwapData.m_ActivateSprite)
        << "it keeps swapping with its own sprites";
}

TEST_F(TransitorsTest, ARepeatButtonFiresAfterItsDelayThenAtTheCurvesInterval)
{
    // The click switches on Count, a sibling of Hold, hence the "../" in its path. Only the delay
    // is given here; the interval comes from the component's default curve.
    const Ref<Object> root = Build(R"({"Canvas": {}, "children": [{"name": "Hold", "Widget": {"size": 100}, "Image": {},
        "Button": {"click": "../Count.Activate"}, "ButtonRepeat": {"m_repeatDelay": 1}}, {"name": "Count", "active": false}]})");
    const Ref<UI::ButtonRepeat> repeat = root->Find("Hold")->GetComponent<UI::ButtonRepeat>();
    const Ref<Object> count = root->Find("Count");
    RunFrames();
    // The handler is called directly, without a touch and its frame, so the clock read next is the
    // very time of the press.
    repeat->OnPointerDown({});
    const float pressedAt = Time::Unscaled();
    // Frames until that long after the press, and whether the button fired within them.
    const auto firedBy = [&](float seconds) {
        // Cleared at the start of each window, so the answer covers only the frames since the last
        // call. The limits themselves all count from the press.
        count->SetActive(false);
        bool fired = false;
        // The margin of 0.001 s keeps rounding in the clock from adding a frame. At 60 frames a
        // second the limit 0.98 is reached after 59 frames, at 0.983 s, and 1.01 after 61, at
        // 1.017 s, so a repeat at 1 s falls in the second window.
        while (Time::Unscaled() - pressedAt < seconds - 0.001f) {
            RunFrames();
            fired |= count->IsActiveSelf();
        }
        return fired;
    };
    EXPECT_FALSE(firedBy(0.98f)) << "nothing before the delay";
    EXPECT_TRUE(firedBy(1.01f)) << "the first repeat at 1 s";
    EXPECT_FALSE(firedBy(1.18f));
    EXPECT_TRUE(firedBy(1.22f)) << "the next 0.2 s later";
    repeat->OnPointerUp({});
    // Cleared after the release, so a repeat in the next 2 s, time enough for ten at 0.2 s, would
    // be seen.
    count->SetActive(false);
    RunSeconds(2);
    EXPECT_FALSE(count->IsActiveSelf()) << "released, it stops";
}

TEST_F(TransitorsTest, AnImageEffectDrawsThroughItsOwnMaterialAndGivesItBackWhenSwitchedOff)
{
    // Plain has no Image and Shaderless names no shader, so each meets one of the two conditions
    // under which the effect disables itself. Icon has both and stays enabled.
    const Ref<Object> root = Build(R"({"Canvas": {}, "children": [
        {"name": "Plain", "Widget": {"size": 100}, "UIColorBlackWhite": {"m_Shader": "Ui/BlackWhite"}},
        {"name": "Shaderless", "Widget": {"size": 100}, "Image": {}, "UIColorBlackWhite": {}},
        {"name": "Icon", "Widget": {"size": 100}, "Image": {}, "UIColorBlackWhite": {"m_Shader": "Ui/BlackWhite", "mixFactor": 0.75}}]})");
    EXPECT_TRUE(Logged("'UIColorBlackWhite' without UISpriteRenderer, disabled."));
    EXPECT_FALSE(root->Find("Plain")->GetComponent<UIColorBlackWhite>()->IsEnabled());
    EXPECT_TRUE(Logged("Failed to load 'Shader', UIColorBlackWhite disabled."));
    EXPECT_FALSE(root->Find("Shaderless")->GetComponent<UIColorBlackWhite>()->IsEnabled());

    // An icon cut from a sheet keeps its tint and its part of the sheet under the effect.
    const Ref<Object> icon = root->Find("Icon");
    const Ref<Image> image = icon->GetComponent<Image>();
    const Ref<UIColorBlackWhite> effect = icon->GetComponent<UIColorBlackWhite>();
    // Off while the image gets its material, because switching on is when the effect reads that
    // material and copies its values into its own.
    effect->SetEnabled(false);
    const Ref<Material> sheet = Assets::Create<Material>();
    sheet->SetMainColor(Color{1, 0.5f, 0, 1});
    sheet->values.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    sheet->values.SetTextureScale("_MainTex", {0.5f, 0.5f});
    sheet->EnableKeyword("PIXELSNAP_ON");
    sheet->EnableKeyword("_BumpMap");
    sheet->values.SetTextureOffset("_BumpMap", {0.25f, 0});
    sheet->values.SetTextureScale("_BumpMap", {2, 2});
    image->material = sheet;
    effect->SetEnabled(true);
    RunFrames();
    ASSERT_TRUE(image->material && image->material != sheet);
    EXPECT_EQ(image->material->Name(), "UISprite/UIColorBlackWhite");
    EXPECT_EQ(image->material->MainColor(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(image->material->values.GetTextureOffset("_MainTex"), (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(image->material->values.GetTextureScale("_MainTex"), (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(image->material->values.GetFloat("_MixFactor"), 0.75f);
    EXPECT_TRUE(image->material->IsKeywordEnabled("PIXELSNAP_ON")) << "snapped to whole pixels as before";
    EXPECT_FLOAT_EQ(image->material->values.GetFloat("PixelSnap"), 1);
    EXPECT_EQ(image->material->values.GetTextureOffset("_BumpMap"), (Vector2{0.25f, 0}));
    EXPECT_EQ(image->material->values.GetTextureScale("_BumpMap"), (Vector2{2, 2}));
    // A second round without the keywords. Switching off takes the material from the image, so the
    // sheet must be assigned again before the effect comes back on.
    effect->SetEnabled(false);
    sheet->DisableKeyword("PIXELSNAP_ON");
    sheet->DisableKeyword("_BumpMap");
    image->material = sheet;
    effect->SetEnabled(true);
    EXPECT_FALSE(image->material->IsKeywordEnabled("PIXELSNAP_ON"));
    // A texture's offset and scale are kept together under its name with "_ST", so no entry means
    // that neither was copied.
    EXPECT_FALSE(image->material->values.FindValue("_BumpMap_ST")) << "no bump map, no placing of one";

    effect->SetEnabled(false);
    EXPECT_FALSE(image->material) << "the image is drawn as every other again";
    effect->SetEnabled(true);
    const Ref<Material> standard = Assets::Create<Material>();
    standard->SetName("UI/Default");
    // Assigned while the effect is on, so at switching off the image holds a material that is not
    // the effect's, and this one must not be cleared.
    image->material = standard;
    effect->SetEnabled(false);
    EXPECT_EQ(image->material, standard) << "the UI's own material is left in place";
}

TEST_F(TransitorsTest, AnEffectWhoseShaderTheDeviceCannotCompileSwitchesItselfOffForGood)
{
    Window::EnsureContext();
    // Text that is no shader source stands for one the device cannot compile. It is mounted before
    // the scene is built, so the effect can find its shader by name.
    Mount("shaders/ui/unsupported.glsl", "not a shader");
    const Ref<Object> root = Build(R"({"Canvas": {}, "children": [
        {"name": "Icon", "Widget": {"size": 100}, "Image": {}, "UIColorBlackWhite": {"m_Shader": "Ui/Unsupported"}}]})");
    const Ref<Image> image = root->Find("Icon")->GetComponent<Image>();
    const Ref<UIColorBlackWhite> effect = root->Find("Icon")->GetComponent<UIColorBlackWhite>();
    ASSERT_TRUE(effect->IsEnabled()) << "not known before it is drawn with";
    // Drawing is what compiles the shader, and the failure logs an error. The test has to take it,
    // or it would fail at the end.
    Graphics::Screenshot(64, 64);
    EXPECT_TRUE(TakeError("shaders/ui/unsupported.glsl"));

    // The check for support is made at switching on, so the effect goes off and on again now that
    // the failure is known.
    effect->SetEnabled(false);
    const Ref<Material> own = Assets::Create<Material>();
    image->material = own;
    effect->SetEnabled(true);
    EXPECT_TRUE(Logged("Shader 'Shader' not supported, UIColorBlackWhite disabled."));
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_EQ(image->material, own) << "the image keeps the material it had";
}

TEST_F(TransitorsTest, AGreyingEasesItsEffectTowardsTheTargetAlsoWhilePaused)
{
    const Ref<Object> icon = Build(R"({"Canvas": {}, "children": [{"name": "Icon", "Widget": {"size": 100}, "Image": {},
        "UIColorBlackWhite": {"m_Shader": "Ui/BlackWhite"}, "BlackWhiteAmimation": {}}]})")
                                 ->Find("Icon");
    const Ref<UIColorBlackWhite> effect = icon->GetComponent<UIColorBlackWhite>();
    icon->GetComponent<BlackWhiteAmimation>()->SetBlackWhite(true);
    // At scale 0 game time stands still, so progress in the next second can come only from
    // unscaled time.
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    // The distance left shrinks exponentially: after t seconds at speed 1 the share covered is 1 -
    // e^-t, so 1 - e^-1 = 0.632 after one. The tolerance leaves room for the stepping by frames.
    EXPECT_NEAR(effect->mixFactor, 0.63f, 0.01f) << "a second at speed 1 covers about 63 % of the way";
    icon->GetComponent<BlackWhiteAmimation>()->SetBlackWhite(false);
    // After 5 s about 0.63 * e^-5 = 0.004 is left, below the limit of 0.01.
    RunSeconds(5);
    EXPECT_LT(effect->mixFactor, 0.01f) << "and it comes back to colour";
}

} // namespace
} // namespace Game
