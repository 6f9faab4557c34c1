/*
 * Colours a row of marks by comparing each mark's threshold with the player's standing towards one
 * faction. The whole row is worked out anew on each call, so nothing is carried over from one
 * refresh to the next.
 */
#include "shell/views/current_relations_view.h"

#include "city/factions/relation_manager.h"
#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(CurrentRelationsView, Component);

CurrentRelationsView::CurrentRelationsView() : m_ObservedFaction(Faction::Police) {}

void CurrentRelationsView::RelationImage::Describe(TypeInfo<RelationImage>& type)
{
    type.Field("image", &RelationImage::image)
        .Field("relation", &RelationImage::relation)
        .Field("color", &RelationImage::color);
}

void CurrentRelationsView::Describe(TypeInfo<CurrentRelationsView>& type)
{
    type.Field("m_RelationManager", &CurrentRelationsView::m_RelationManager)
        .Field("m_ObservedFaction", &CurrentRelationsView::m_ObservedFaction)
        .Field("m_NormalColor", &CurrentRelationsView::m_NormalColor)
        .Field("m_RelationViews", &CurrentRelationsView::m_RelationViews)
        .Method("UpdateValues", &CurrentRelationsView::UpdateValues);
}

void CurrentRelationsView::UpdateValues()
{
    // Without a manager the standing counts as 0.
    const float value = m_RelationManager ? m_RelationManager->GetPlayerRelations(m_ObservedFaction).RelationValue : 0;
    // The comparison is strict: at a standing of -20 a mark at -10 takes its own colour, and one
    // at -20 stays normal.
    for (const RelationImage& mark : m_RelationViews)
        if (mark.image)
            mark.image->color = mark.relation > value ? mark.color : m_NormalColor;
}

} // namespace Game
