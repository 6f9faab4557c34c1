#include "quests/search/search_process.h"

#include "character/managers/player_interactions_manager.h"

namespace Game {

REGISTER_CLASS(SearchProcessing, Component);

// The screen marks that a search owns.
struct MarkedSearch::Marks {
    // TODO: one dynamic mark of the screen-mark manager per `countMarks`, once the screen-edge marks land.
};

MarkedSearch::MarkedSearch() = default;
MarkedSearch::~MarkedSearch() = default;

void MarkedSearch::Initialize()
{
    marks = std::make_unique<Marks>();
    marked.clear();
}

void MarkedSearch::Release()
{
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
    marked = std::move(targets);
}

Ref<Object> SearchProcessing::MakeSearchObject(std::string_view taskKind)
{
    return Object::Create(fmt::format("SearchProcessing_{}", taskKind));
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
    if (isInit)
        updateProcess.ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy()
{
    if (isInit)
        process->Release();
}

} // namespace Game
