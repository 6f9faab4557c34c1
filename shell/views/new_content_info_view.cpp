/*
 * Builds a pager of news pages from authored settings and decides whether to open it. The page
 * views and dots are copied from samples at creation; after a short delay the start routine
 * compares the stored version with the running one, wires the page clicks and opens the pager.
 * Page changes move the highlight and, on the last page, swap the next button for the close
 * button. Closing stores the version, which keeps the pager from opening by itself until the
 * version changes. `existingHelpers` runs in the order of `newContentInfo`, so one index serves
 * the settings, the views and the scroll list.
 */
#include "shell/views/new_content_info_view.h"

#include "core/localization/localization_manager.h"
#include "core/profile/base_profile.h"
#include "platform/device/application.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(NewContentInfoContainerHelper, Component);
REGISTER_CLASS(NewContentInfoView, Component);

namespace {

void Show(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

/// Destroys every child of `parent` but the first.
void KeepFirstChild(Object& parent)
{
    // The loop walks its own copy of the list, because detaching a child changes the parent's.
    // Each child is detached before it is destroyed, so the parent is rid of it at once, whenever
    // the destruction itself takes place.
    const std::vector<Ref<Object>> children = parent.Children();
    for (size_t index = 1; index < children.size(); ++index) {
        children[index]->SetParent({});
        Destroy(children[index]);
    }
}

} // namespace

// A page.

void NewContentInfoContainerHelper::Describe(TypeInfo<NewContentInfoContainerHelper>& type)
{
    type.Field("header", &NewContentInfoContainerHelper::header)
        .Field("description", &NewContentInfoContainerHelper::description)
        .Field("image", &NewContentInfoContainerHelper::image)
        .Field("button", &NewContentInfoContainerHelper::button)
        .Field("selectedImageColor", &NewContentInfoContainerHelper::selectedImageColor)
        .Field("unselectedImageColor", &NewContentInfoContainerHelper::unselectedImageColor);
}

void NewContentInfoContainerHelper::Setup(const std::string& inc_header, Ref<Sprite> inc_sprite,
                                          const std::string& inc_description, std::function<void()> uAction)
{
    SetHeader(inc_header);
    SetImage(std::move(inc_sprite));
    SetDescription(inc_description);
    SetAction(std::move(uAction));
}

// The text is passed through `Translate`, as the description is, so callers hand over what
// `Translate` takes and not the final wording.
void NewContentInfoContainerHelper::SetHeader(const std::string& text)
{
    if (header)
        header->SetText(Translate(text));
}

void NewContentInfoContainerHelper::SetImage(Ref<Sprite> sprite)
{
    if (image)
        image->sprite = std::move(sprite);
}

void NewContentInfoContainerHelper::SetDescription(const std::string& text)
{
    if (description)
        description->SetText(Translate(text));
}

void NewContentInfoContainerHelper::SetAction(std::function<void()> uAction)
{
    // An empty action adds no handler. `RebuildView` relies on this: it sets pages up with `{}`
    // and leaves the click to `InitView`.
    if (button && uAction)
        button->click.Add(this, std::move(uAction));
}

// Only the texts are switched on and off. The picture stays visible in both states and changes
// colour, by default between full opacity and 0.3.
void NewContentInfoContainerHelper::Select()
{
    if (header)
        header->SetEnabled(true);
    if (description)
        description->SetEnabled(true);
    if (image)
        image->color = selectedImageColor;
}

void NewContentInfoContainerHelper::Deselect()
{
    if (header)
        header->SetEnabled(false);
    if (description)
        description->SetEnabled(false);
    if (image)
        image->color = unselectedImageColor;
}

// The pager.

void NewContentInfoView::NewContentInfoContainer::Describe(TypeInfo<NewContentInfoContainer>& type)
{
    type.Field("header", &NewContentInfoContainer::header)
        .Field("image", &NewContentInfoContainer::image)
        .Field("description", &NewContentInfoContainer::description);
}

void NewContentInfoView::Describe(TypeInfo<NewContentInfoView>& type)
{
    type.Field("newContentInfo", &NewContentInfoView::newContentInfo)
        .Field("canvasGroup", &NewContentInfoView::canvasGroup)
        .Field("horizontalScrollSnap", &NewContentInfoView::horizontalScrollSnap)
        .Field("containerSample", &NewContentInfoView::containerSample)
        .Field("toggleSample", &NewContentInfoView::toggleSample)
        .Field("closeButton", &NewContentInfoView::closeButton)
        .Field("nextButton", &NewContentInfoView::nextButton)
        .Property("CurrentPage", &NewContentInfoView::currentHelperIndex)
        .Method("OpenView", &NewContentInfoView::OpenView)
        .Method("CloseView", &NewContentInfoView::CloseView)
        .Method("OnPageChanged", &NewContentInfoView::OnPageChanged);
}

void NewContentInfoView::OnCreate()
{
    ReplaceInstance();
    // The page views are made from the settings as the menu loads; it takes a few copies.
    RebuildView();
}

std::string NewContentInfoView::WasShownForThisVersion()
{
    return BaseProfile::ResolveValue<std::string>(VersionSaveKey, "");
}

Routine NewContentInfoView::ShowOnce()
{
    co_await Seconds(FirstCheckDelay);
    // With no pages authored nothing opens, and so nothing is stored either.
    if (!newContentInfo.empty() && WasShownForThisVersion() != Application::Facts().version) {
        InitView();
        OpenView();
    }
}

void NewContentInfoView::InitView()
{
    for (size_t index = 0; index < existingHelpers.size(); ++index) {
        // The handler captures the pager and the index by value, so it needs neither this view nor
        // the loop's variables when the click comes.
        const Ref<PagedList> pages = horizontalScrollSnap;
        existingHelpers[index]->SetAction([pages, index] {
            if (pages)
                pages->GoToPage(static_cast<int>(index));
        });
    }
}

void NewContentInfoView::OpenView()
{
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
        canvasGroup->blocksTouches = true;
    }
    if (horizontalScrollSnap)
        horizontalScrollSnap->SetEnabled(true);
    Log::Info("What's new is shown");
}

void NewContentInfoView::OnPageChanged()
{
    // The old page must be deselected before the index is overwritten, as nothing else remembers
    // which one was lit. With three pages, a move from 0 to 2 deselects view 0, reads 2 from the
    // pager, selects view 2 and, as 2 equals 3 - 1, offers the close button. The range checks
    // cover an empty list of views.
    if (currentHelperIndex >= 0 && currentHelperIndex < static_cast<int>(existingHelpers.size()))
        existingHelpers[currentHelperIndex]->Deselect();
    currentHelperIndex = horizontalScrollSnap ? horizontalScrollSnap->CurrentPage() : 0;
    if (currentHelperIndex >= 0 && currentHelperIndex < static_cast<int>(existingHelpers.size()))
        existingHelpers[currentHelperIndex]->Select();
    // The size is cast before 1 is taken off, so an empty list gives -1 and not a huge unsigned
    // number. Paging back does not undo the swap of buttons; `ShowClosed` does.
    if (currentHelperIndex == static_cast<int>(newContentInfo.size()) - 1) {
        Show(closeButton, true);
        Show(nextButton, false);
    }
}

void NewContentInfoView::CloseView()
{
    // Stored on closing and not on opening, so a pager still open when the game quits comes up
    // again at the next start.
    BaseProfile::StoreValue(Application::Facts().version, VersionSaveKey);
    ShowClosed();
    Log::Info("What's new is put away");
}

void NewContentInfoView::ShowClosed()
{
    // The three settings go together: a group that is only transparent would still catch the
    // touches meant for what lies beneath it.
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->interactable = false;
        canvasGroup->blocksTouches = false;
    }
    // Puts the buttons back as the first page needs them, since `OnPageChanged` only ever swaps
    // them the other way.
    Show(nextButton, true);
    Show(closeButton, false);
    if (horizontalScrollSnap)
        horizontalScrollSnap->SetEnabled(false);
}

// Can run again without piling up copies, because the parents are first cut back to one child
// each. That child has to be the sample itself: a sample further down the list would be destroyed
// just before it is copied.
void NewContentInfoView::RebuildView()
{
    if (newContentInfo.empty() || !containerSample)
        return;
    // Off while pages are removed and added; `OpenView` turns it on.
    if (horizontalScrollSnap)
        horizontalScrollSnap->SetEnabled(false);
    existingHelpers.clear();
    // Without a parent there is nowhere to put copies. `existingHelpers` then stays empty, which
    // `InitView` and `OnPageChanged` both tolerate.
    if (const Ref<Object> pagesParent = containerSample->GetObject().Parent()) {
        KeepFirstChild(*pagesParent);
        const NewContentInfoContainer& first = newContentInfo.front();
        // The sample serves as the first page, so only the pages from index 1 on need a copy.
        containerSample->Setup(first.GetHeader(), first.GetImage(), first.GetDescription(), {});
        existingHelpers.push_back(containerSample);
        for (size_t index = 1; index < newContentInfo.size(); ++index) {
            const NewContentInfoContainer& page = newContentInfo[index];
            const Ref<NewContentInfoContainerHelper> view = Instantiate(containerSample, {.parent = pagesParent});
            // Names count from one: a sample called Page is followed by Page2 and Page3.
            view->GetObject().SetName(containerSample->GetObject().Name() + std::to_string(index + 1));
            view->Setup(page.GetHeader(), page.GetImage(), page.GetDescription(), {});
            // The first page keeps the look of the sample and the others start dimmed, in line
            // with a page index that starts at 0.
            view->Deselect();
            existingHelpers.push_back(view);
        }
    }
    if (toggleSample)
        if (const Ref<Object> dotsParent = toggleSample->Parent()) {
            KeepFirstChild(*dotsParent);
            // The sample is the first dot, so four pages take three copies.
            for (size_t index = 1; index < newContentInfo.size(); ++index)
                Instantiate(toggleSample, {.parent = dotsParent});
        }
    ShowClosed();
}

} // namespace Game
