// The what's-new pager: shown once for each version of the game, one page for each new thing.
#pragma once

#include "core/instance.h"

namespace Platform {
class Button;
class Image;
class PagedList;
class Sprite;
class Text;
class WidgetGroup;
} // namespace Platform

namespace Game {

/// One page: its header, picture and description.
class NewContentInfoContainerHelper : public Component {
public:
    static void Describe(TypeInfo<NewContentInfoContainerHelper>& type);

    void Setup(const std::string& inc_header, Ref<Sprite> inc_sprite, const std::string& inc_description,
               std::function<void()> uAction);
    void SetHeader(const std::string& text);
    void SetImage(Ref<Sprite> sprite);
    void SetDescription(const std::string& text);
    /// Adds to the clicks of its button, if it has one.
    void SetAction(std::function<void()> uAction);
    void Select();
    void Deselect();

    Ref<Text> header;
    Ref<Text> description;
    Ref<Image> image;
    Ref<Button> button;
    Color selectedImageColor{1, 1, 1, 1};
    Color unselectedImageColor{1, 1, 1, 0.3f};
};

/// Opens over the menu when the stored "WasShownOnVersion" is not the game's version, and stores the version when
/// closed. The page views and dots are built from `newContentInfo` as it loads.
class NewContentInfoView : public Component, public LazyInstance<NewContentInfoView> {
public:
    static constexpr const char* VersionSaveKey = "WasShownOnVersion";

    struct NewContentInfoContainer {
        static void Describe(TypeInfo<NewContentInfoContainer>& type);

        const std::string& GetHeader() const { return header; }
        Ref<Sprite> GetImage() const { return image; }
        const std::string& GetDescription() const { return description; }

        std::string header;
        Ref<Sprite> image;
        std::string description;
    };

    static void Describe(TypeInfo<NewContentInfoView>& type);

    void OpenView();
    void CloseView();
    void OnPageChanged();
    void InitView();
    void RebuildView();
    /// The stored version, empty when none.
    static std::string WasShownForThisVersion();

    std::vector<NewContentInfoContainer> newContentInfo;
    Ref<WidgetGroup> canvasGroup;
    Ref<PagedList> horizontalScrollSnap;
    Ref<NewContentInfoContainerHelper> containerSample; ///< the first page view
    Ref<Object> toggleSample;                           ///< the first page dot
    Ref<Object> closeButton;
    Ref<Object> nextButton;

private:
    static constexpr float FirstCheckDelay = 0.1f; ///< seconds of game time

    void OnCreate() override;
    void OnStart() override { StartRoutine(ShowOnce()); }

    Routine ShowOnce();
    void ShowClosed();

    std::vector<Ref<NewContentInfoContainerHelper>> existingHelpers;
    int currentHelperIndex = 0;
};

} // namespace Game
