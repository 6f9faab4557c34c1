#include "shell/views/current_relations_view.h"

#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(CurrentRelationsView, Component);

void CurrentRelationsView::RelationImage::Describe(TypeInfo<RelationImage>& type)
{
    type.Field("image", &RelationImage::image)
        .Field("relation", &RelationImage::relation)
        .Field("color", &RelationImage::color);
}

void CurrentRelationsView::Describe(TypeInfo<CurrentRelationsView>& type)
{
    // TODO: describe `m_RelationManager` once the relation tables land.
    type.Field("m_ObservedFaction", &CurrentRelationsView::m_ObservedFaction)
        .Field("m_NormalColor", &CurrentRelationsView::m_NormalColor)
        .Field("m_RelationViews", &CurrentRelationsView::m_RelationViews)
        .Method("UpdateValues", &CurrentRelationsView::UpdateValues);
}

void CurrentRelationsView::UpdateValues()
{
    // TODO: `m_RelationManager->GetPlayerRelations(m_ObservedFaction)` once the factions land; a neutral standing
    // lights nothing until then.
    const float value = 0;
    for (const RelationImage& mark : m_RelationViews)
        if (mark.image)
            mark.image->color = mark.relation > value ? mark.color : m_NormalColor;
}

} // namespace Game
