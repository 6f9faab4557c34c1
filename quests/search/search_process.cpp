/*
 * Runs the periodic searches that keep screen marks on a task's nearest targets. A task makes one
 * search object and adds a SearchProcessing component for each kind of target; Init reserves the
 * marks, the physics step triggers passes that re-aim them, and destroying the object gives them
 * back. The marks are reserved once and reused between passes.
 */
#include "quests/search/search_process.h"

#include "character/managers/player_interactions_manager.h"
#include "navigation/marks/ui_mark_manager.h"

namespace Game {

REGISTER_CLASS(SearchProcessing, Component);

// The screen marks that a search owns.
struct MarkedSearch::Marks {
    std::vector<std::shared_ptr<GlobalComponent::MarkContainer>> containersMarks;
};

// The constructor and destructor are defined here because the unique_ptr member needs the complete
// Marks type.
MarkedSearch::MarkedSearch() = default;
MarkedSearch::~MarkedSearch() = default;

void MarkedSearch::Initialize()
{
    marks = std::make_unique<Marks>();
    marked.clear();
    // Without the mark manager the search still runs and records its targets, with no marks to
    // show them.
    if (!GlobalComponent::UIMarkManager::InstanceExist())
        return;
    const Ref<GlobalComponent::UIMarkManager> screen = GlobalComponent::UIMarkManager::Instance();
    for (int index = 0; index < countMarks; ++index)
        marks->containersMarks.push_back(screen->AddDinamicMark(nullptr, markType));
}

void MarkedSearch::Release()
{
    // The manager may already be gone when this runs. A second call finds `marks` empty and does
    // nothing.
    if (marks && GlobalComponent::UIMarkManager::InstanceExist())
        for (const std::shared_ptr<GlobalComponent::MarkContainer>& container : marks->containersMarks)
            GlobalComponent::UIMarkManager::Instance()->RemoveDinamicMarks(container);
    marks.reset();
    marked.clear();
}

Vector3 MarkedSearch::PlayerPosition()
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions ? interactions->GetPlayerPosition() : Vector3();
}

void MarkedSearch::MarkTargets(std::vector<Ref<Object>> targets)
{
    // The list is kept before the marks are checked, so MarkedTargets works without them.
    marked = std::move(targets);
    if (!marks)
        return;
    // A mark without a target shows nothing.
    for (size_t index = 0; index < marks->containersMarks.size(); ++index)
        if (const std::shared_ptr<GlobalComponent::MarkContainer>& container = marks->containersMarks[index])
            container->SetTarget(index < marked.size() ? marked[index] : nullptr);
}

Object& SearchProcessing::MakeSearchObject(Ref<Object>& searches, std::string_view taskKind)
{
    DestroySearchObject(searches);
    searches = Object::Create(fmt::format("SearchProcessing_{}", taskKind));
    return *searches;
}

void SearchProcessing::DestroySearchObject(Ref<Object>& searches)
{
    if (searches)
        Destroy(searches);
    // Clearing the task's reference makes a repeated call harmless.
    searches = nullptr;
}

void SearchProcessing::Init(std::unique_ptr<ISeachProcess> search)
{
    process = std::move(search);
    isInit = true;
    process->Initialize();
    updateProcess.Restart();
}

void SearchProcessing::OnStep()
{
    // Before Init there is no process to run, and the periodic call would dereference null.
    if (isInit)
        updateProcess.ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy()
{
    if (isInit)
        process->Release();
}

} // namespace Game
