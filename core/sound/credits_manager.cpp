/*
 * Fills the credits screen with a heading for each station that has tracks, followed by one label
 * per track. OnEnable builds the rows through Init and OnDisable removes them, so nothing is kept
 * between showings.
 */
#include "core/sound/credits_manager.h"

#include "core/sound/music_list.h"
#include "core/toolkit/extension_methods.h"
#include "core/widgets/bonus_info_primitive.h"
#include "platform/base/text.h"

namespace Game {

REGISTER_CLASS(CreditsManager, Component);

void CreditsManager::Describe(TypeInfo<CreditsManager>& type)
{
    type.Field("m_StationList", &CreditsManager::m_StationList)
        .Field("m_Content", &CreditsManager::m_Content)
        .Field("m_StationViewObject", &CreditsManager::m_StationViewObject)
        .Field("m_TrackViewObject", &CreditsManager::m_TrackViewObject);
}

void CreditsManager::Init()
{
    // Old rows go first, so a second Init does not double the list.
    ExtensionMethods::DestroyChildrens(*m_Content);
    for (const RadioStation& station : *m_StationList) {
        if (station.AudioClips.empty())
            continue;
        const Ref<BonusInfoPrimitive> heading = Instantiate(m_StationViewObject, {.parent = m_Content});
        heading->SetIcon(station.LogoSprite);
        heading->SetLabel(ToUpper(station.Name));
        for (const Ref<AudioClip>& track : station.AudioClips)
            Instantiate(m_TrackViewObject, {.parent = m_Content})->SetLabel(track->Name());
    }
}

void CreditsManager::OnEnable()
{
    Init();
}

void CreditsManager::OnDisable()
{
    // Init needs m_Content, but by this point it may already be gone.
    if (m_Content)
        ExtensionMethods::DestroyChildrens(*m_Content);
}

} // namespace Game
